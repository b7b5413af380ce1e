/*
 * Reads a description through fajlbolOlvas, appends its components and dependencies to semak and
 * fuggosegek, and reports the reader's status on standard error. The free lezaras closes an
 * attribute list under a dependency list by repeated passes over a shrinking worklist; the member
 * lezaras applies it to fuggosegek. fuggosegOrzo_e reads first and then tests whatever the lists
 * hold.
 */
#include "relsema.h"

#include <cstdio>
#include <iterator>
#include <string_view>

#include "megorzes.h"
#include "olvaso.h"
#include "uzenetek.h"

namespace {

// Writes exactly szoveg.size() bytes, so the view need not end in a null byte, and flushes so the
// message goes out at once.
void uzen(std::string_view szoveg) {
  std::fwrite(szoveg.data(), 1, szoveg.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

relsema::relsema(const char* fileNev) : fileNev(fileNev) {}

attributumHalmaz relsema::semaStringbol(std::string sor) { return listaBont(sor); }

fuggoseg relsema::fuggosegStringbol(std::string sor) { return fuggosegBont(sor); }

bool relsema::fileFeldolgoz() {
  olvasas o = fajlbolOlvas(fileNev);
  // Both lists are moved in before the status is looked at, so a file stopped at a bad dependency
  // still leaves the lines before it appended.
  semak.insert(semak.end(), std::make_move_iterator(o.l.semak.begin()),
               std::make_move_iterator(o.l.semak.end()));
  fuggosegek.insert(fuggosegek.end(), std::make_move_iterator(o.l.fuggosegek.begin()),
                    std::make_move_iterator(o.l.fuggosegek.end()));
  switch (o.allapot) {
    case olvasasAllapot::rendben:
      return true;
    case olvasasAllapot::olvashatatlan:
      uzen(kHibasFile);
      return false;
    case olvasasAllapot::hibasFuggoseg:
      uzen(hibasFuggosegUzenet(o.hibasSor));
      return false;
  }
  // Reached only for a status value outside the three named cases.
  return false;
}

attributumHalmaz lezaras(const std::vector<fuggoseg>& F, const attributumHalmaz& X) {
  attributumHalmaz S = X;
  std::vector<const fuggoseg*> W;
  W.reserve(F.size());
  for (const fuggoseg& f : F) W.push_back(&f);
  for (;;) {
    // Left sides are tested against S as it stood when the pass began.
    attributumHalmaz uj = S;
    std::size_t megmarad = 0;
    for (const fuggoseg* f : W) {
      if (reszhalmaz_e(f->first, S)) {
        uj = unio(uj, f->second);
      } else {
        // Dependencies not yet applied are compacted to the front of W in their order.
        W[megmarad++] = f;
      }
    }
    W.resize(megmarad);
    const bool kesz = egyenlo_e(S, uj);
    S = std::move(uj);
    if (kesz) return S;
  }
}

attributumHalmaz relsema::lezaras(const attributumHalmaz& X) const {
  return ::lezaras(fuggosegek, X);
}

bool relsema::fuggosegOrzo_e() {
  fileFeldolgoz();
  return megorzi_e(semak, fuggosegek);
}
