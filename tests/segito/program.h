// Runs the built program in a temporary folder: the fixture and helpers of
// the end-to-end tests.

#ifndef RELSEMA_PROGRAM_H_
#define RELSEMA_PROGRAM_H_

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

inline const std::string kOrzo = "f\xfcgg\xf5s\xe9g\xf6rz\xf5";
inline const std::string kNemOrzo = "nem " + kOrzo;
inline const std::string kKeves = "Kev\xe9s argumentum!";
inline const std::string kHibasBemenet = "Hib\xe1s file!Hib\xe1s f\xe1jl!";
inline const std::string kHibasKimenet = "Hib\xe1s kimeneti f\xe1jl!";
inline const std::string kHibasFuggoseg = "Hib\xe1s f\xfcgg\xf5s\xe9g (";

// The report of a copy made of these lines.
inline std::string jelentes(std::initializer_list<std::string> sorok, bool orzo) {
  std::string r;
  for (const std::string& s : sorok) r += s + "\r\n";
  return r + "\r\n" + (orzo ? kOrzo : kNemOrzo) + "\r\n";
}

inline std::string idezve(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

inline std::string beolvas(const std::string& utvonal) {
  std::ifstream f(utvonal, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void kiir(const std::string& utvonal, const std::string& bajtok) {
  std::ofstream(utvonal, std::ios::binary) << bajtok;
}

inline bool letezik(const std::string& utvonal) {
  struct stat st;
  return stat(utvonal.c_str(), &st) == 0;
}

// True when RELSEMA_WINDOWS is set: the program under test is the Windows
// build, run through Wine.
inline bool windows_e() { return std::getenv("RELSEMA_WINDOWS") != nullptr; }

struct Futas {
  int allapot;
  std::string hiba;
};

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    char minta[] = "/tmp/relsema_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(minta), nullptr);
    mappa_ = minta;
  }
  void TearDown() override { std::system(("rm -rf " + idezve(mappa_)).c_str()); }

  std::string ut(const std::string& nev) const { return mappa_ + "/" + nev; }

  // Runs the program with these operands; eleje and vege wrap the command
  // line for the shell (a pipe into it, a redirection).
  Futas futtat(const std::vector<std::string>& operandusok, const std::string& eleje = "",
               const std::string& vege = "") const {
    // RELSEMA_PROGRAM, when set, is a command line to run instead, such as
    // the program under valgrind.
    const char* sajat = std::getenv("RELSEMA_PROGRAM");
    std::string parancs = eleje + (sajat != nullptr ? sajat : idezve(RELSEMA_PROGRAM));
    for (const std::string& o : operandusok) parancs += " " + idezve(o);
    parancs += " " + vege + " 2>" + idezve(ut("stderr"));
    const int s = std::system(parancs.c_str());
    Futas f{WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(ut("stderr"))};
    std::remove(ut("stderr").c_str());
    return f;
  }

  std::string mappa_;
};

#endif  // RELSEMA_PROGRAM_H_
