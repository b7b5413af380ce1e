// mero PROGRAM ARGS...: runs the program, its standard output thrown away, and
// prints its wall time in milliseconds and its peak resident memory in KiB,
// then its exit status.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // What the program prints is not the figures.
    const int semmi = open("/dev/null", O_WRONLY);
    if (semmi >= 0) dup2(semmi, 1);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int allapot = 0;
  rusage hasznalat{};
  wait4(pid, &allapot, 0, &hasznalat);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kezdet).count();
  std::printf("%.1f %ld %d\n", ms, hasznalat.ru_maxrss,
              WIFEXITED(allapot) ? WEXITSTATUS(allapot) : -1);
  return 0;
}
