// terv DESCRIPTION szintezis|bcnf: makes the 3NF synthesis, or the BCNF
// decomposition by the polynomial method with no budget, of every attribute
// the file names under its dependencies, with their checks, and prints what
// came out; exit status 1 when a check finds a fault.

#include <cstdio>
#include <cstring>

#include "bcnfbontas.h"
#include "egeszleiras.h"
#include "olvaso.h"
#include "szintezis.h"

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  const olvasas o = fajlbolOlvas(argv[1]);
  if (o.allapot != olvasasAllapot::rendben) return 1;
  const egeszForma f = egeszFormaba(o.l.semak, o.l.fuggosegek, egeszForma::szamozas::mind);
  if (std::strcmp(argv[2], "szintezis") == 0) {
    const szintezisEredmeny e = szintetizal(f.n, f.bal, f.jobb);
    std::printf("synthesis: %zu components, %zu steps, %zu lost, lossless %s\n",
                e.komponensek.size(), e.lepesek.size(), e.ellenorzes.elveszett.size(),
                e.ellenorzes.vesztesegmentes ? "yes" : "no");
    return e.ellenorzes.elveszett.empty() && e.ellenorzes.vesztesegmentes ? 0 : 1;
  }
  bontasHangolas h;
  h.reszhalmazHatar = 0;
  h.polinomKeret = UINT64_MAX;
  const bcnfEredmeny e = bcnfreBont(f.n, f.bal, f.jobb, h);
  std::printf(
      "BCNF (%s): %zu components, %zu steps, %zu lost, lossless %s, BCNF %zu, undecided %zu\n",
      modszerNeve(e.modszer), e.komponensek.size(), e.lepesek.size(), e.ellenorzes.elveszett.size(),
      !e.ellenorzes.vesztesegmentesEldontve ? "undecided"
      : e.ellenorzes.vesztesegmentes        ? "yes"
                                            : "no",
      e.bcnfIgazolt, e.bcnfEldontetlen);
  // A fault: a lossy join the chase decided, or a component below BCNF.
  const bool hiba = (e.ellenorzes.vesztesegmentesEldontve && !e.ellenorzes.vesztesegmentes) ||
                    e.bcnfIgazolt + e.bcnfEldontetlen != e.komponensek.size();
  return hiba ? 1 : 0;
}
