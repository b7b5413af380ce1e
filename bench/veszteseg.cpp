// veszteseg [--gyorsNelkul] DESCRIPTION: runs the lossless-join test alone
// and prints its answer ("lossless", "lossy" or "not decided") and the row
// that became all distinguished, and the steps it took. With --gyorsNelkul,
// without the quick tests before the chase.

#include <cstdio>
#include <cstring>

#include "egeszleiras.h"
#include "olvaso.h"
#include "vesztesegmentes.h"

int main(int argc, char* argv[]) {
  vesztesegmentesHangolas h;
  int i = 1;
  if (argc > 2 && std::strcmp(argv[1], "--gyorsNelkul") == 0) h.gyorsTesztek = false, ++i;
  if (i >= argc) return 2;
  // Read as relsema reads it: the names numbered where they stand, with no
  // list of strings.
  const tagoltSzoveg t = fajlbolTagol(argv[i]);
  if (t.allapot != olvasasAllapot::rendben) return 1;
  const vesztesegmentesEredmeny v =
      vesztesegmentesVizsgal(egeszFormaba(t, egeszForma::szamozas::mind), h);
  if (!v.eldontve) {
    std::printf("not decided %llu of %llu\n", (unsigned long long)v.nemEldontve.mennyi,
                (unsigned long long)v.nemEldontve.hatar);
  } else {
    std::printf("%s %zu, %llu steps\n", v.igen ? "lossless" : "lossy",
                v.igen ? v.komponensHely + 1 : 0, (unsigned long long)v.munka);
  }
  return 0;
}
