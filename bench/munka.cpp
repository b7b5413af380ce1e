// munka DESCRIPTION [mag|apro|bal SHARE] [sorban|mind]: runs the
// preservation test as relsema does and prints the engine's work counters;
// with "mag" the core alone, with "apro" every limit tiny, with "bal" the
// closure of X given SHARE of the core's work (balLezarasHanyad); with
// "sorban" the tests one by one in the order of the file, sharing nothing,
// and with "mind" too, every test; with "mindet" every test decided together,
// as the explanation decides them.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "megorzes.h"
#include "olvaso.h"

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  const olvasas o = fajlbolOlvas(argv[1]);
  if (o.allapot != olvasasAllapot::rendben) return 1;
  const leiras& r = o.l;
  bool sorban = false, mind = false, mindet = false;
  for (int k = 2; k < argc; ++k) {
    mindet = mindet || std::strcmp(argv[k], "mindet") == 0;
    sorban = sorban || std::strcmp(argv[k], "sorban") == 0;
    mind = mind || std::strcmp(argv[k], "mind") == 0;
  }
  // One by one as the explanation tests, or together as relsema does.
  megorzesHangolas h = sorban || mindet ? megorzesHangolas() : megorzesHangolas::verdikt();
  if (argc > 2 && std::strcmp(argv[2], "mag") == 0) h = megorzesHangolas::csakMag();
  if (argc > 2 && std::strcmp(argv[2], "apro") == 0) h = megorzesHangolas::apro();
  if (argc > 3 && std::strcmp(argv[2], "bal") == 0) h.balLezarasHanyad = std::atof(argv[3]);
  megorzesVizsgalo v(r.semak, r.fuggosegek, h);
  bool orzo = true;
  if (mindet) {
    orzo = r.fuggosegek.empty() || v.mindetEldont() == r.fuggosegek.size();
  } else if (sorban) {
    for (std::size_t i = 0; (orzo || mind) && i < r.fuggosegek.size(); ++i)
      orzo = v.orzi_e(i) && orzo;
  } else {
    orzo = r.fuggosegek.empty() || v.mindOrzi_e();
  }
  const megorzesMunka m = v.munka();
  std::printf(
      "%s all %llu core %llu leftclosure %llu knownsearch %llu known %llu memo %llu visits %llu "
      "kept %llu/%llu refused memo hit/miss/clear %llu/%llu/%llu spent left/search/known/memo "
      "%llu/%llu/%llu/%llu wraps %llu learned %llu full %llu classes %llu shared %llu "
      "answered/spent/clear "
      "%llu/%llu/%llu\n",
      orzo ? "preserved" : "lost", (unsigned long long)m.osszes(), (unsigned long long)m.mag,
      (unsigned long long)m.balLezarasLepes, (unsigned long long)m.ismertKereses,
      (unsigned long long)m.ismert, (unsigned long long)m.memo,
      (unsigned long long)m.komponensLatogatas, (unsigned long long)m.tartosKiosztas,
      (unsigned long long)m.tartosElutasitas, (unsigned long long)m.memoTalalat,
      (unsigned long long)m.memoHiany, (unsigned long long)m.memoTorles,
      (unsigned long long)m.balLezarasKimerult, (unsigned long long)m.ismertKeresesKimerult,
      (unsigned long long)m.ismertKimerult, (unsigned long long)m.memoKimerult,
      (unsigned long long)m.belyegKorbeeres, (unsigned long long)m.tanult,
      (unsigned long long)m.tanultTele, (unsigned long long)m.osztalyValasz,
      (unsigned long long)m.megosztas, (unsigned long long)m.megosztasValasz,
      (unsigned long long)m.megosztasKimerult, (unsigned long long)m.megosztasTorles);
  return 0;
}
