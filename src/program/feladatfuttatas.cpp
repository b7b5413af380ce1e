/*
 * Turns what the reader gave into a checked task or a marked answer. Any failed read becomes a
 * message through olvasasHibaja. Only a task that feladatHibasSora passes is moved into the
 * caller's leiras, which valasztErtekel then marks answers against.
 */
#include "feladatfuttatas.h"

#include <utility>

#include "allitasok.h"
#include "kodolas.h"
#include "uzenetek.h"

namespace {

// An unreadable file gets the fixed two-part message, and any other failed state gets the message
// naming o.hibasSor; both go through win1250bol.
std::string olvasasHibaja(const olvasas& o) {
  return win1250bol(o.allapot == olvasasAllapot::olvashatatlan
                        ? std::string(kHibasFile) + std::string(kHibasFajl)
                        : hibasFuggosegUzenet(o.hibasSor));
}

}  // namespace

bool feladatBeolvas(olvasas o, leiras& feladat, std::string& hiba, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  if (o.allapot != olvasasAllapot::rendben) {
    hiba = olvasasHibaja(o);
    return false;
  }
  const std::size_t sor = feladatHibasSora(o.l);
  // A nonzero line means the task cannot be marked. With no components at all, no line is named in
  // the message.
  if (sor != 0) {
    hiba = o.l.semak.empty()
               ? (hu ? "a feladatnak nincs komponense" : "the task has no component")
               : (hu ? "a feladat " + std::to_string(sor) +
                           ". sora olyan attribútumot nevez meg, amely egyik komponensében sincs"
                     : "line " + std::to_string(sor) +
                           " of the task names an attribute in none of its components");
    return false;
  }
  feladat = std::move(o.l);
  return true;
}

valaszErtekeles valasztErtekel(std::string fajl, olvasas o, const leiras& feladat, normalForma cel,
                               const ertekelesHangolas& h) {
  valaszErtekeles v;
  v.fajl = std::move(fajl);
  if (o.allapot != olvasasAllapot::rendben) {
    v.allapot = 1;
    v.hiba = olvasasHibaja(o);
    return v;
  }
  // utf8 holds only when both the answer's text and the task's text pass utf8_e.
  v.utf8 = utf8_e(o.l.szoveg) && utf8_e(feladat.szoveg);
  v.e = ertekel(feladat, o.l, cel, allitasokOlvasasa(o.l.szoveg), h);
  return v;
}
