// veszteseg DESCRIPTION: runs the lossless-join test alone and prints its
// answer ("lossless", "lossy" or "not decided") and the row that became
// all distinguished, and the steps it took.

#include <cstdio>

#include "olvaso.h"
#include "vesztesegmentes.h"

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  const olvasas o = fajlbolOlvas(argv[1]);
  if (o.allapot != olvasasAllapot::rendben) return 1;
  const vesztesegmentesEredmeny v = vesztesegmentesVizsgal(o.l.semak, o.l.fuggosegek);
  if (!v.eldontve) {
    std::printf("not decided %llu of %llu\n", (unsigned long long)v.nemEldontve.mennyi,
                (unsigned long long)v.nemEldontve.hatar);
  } else {
    std::printf("%s %zu, %llu steps\n", v.igen ? "lossless" : "lossy",
                v.igen ? v.komponensHely + 1 : 0, (unsigned long long)v.munka);
  }
  return 0;
}
