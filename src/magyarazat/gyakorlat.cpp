/*
 * Makes exercises from a seed: a veletlenSzam stream seeded with k.mag draws dependencies and a
 * decomposition as bitmasks, shaped toward the property asked for. Each candidate is written as a
 * description, read back with szovegbolOlvas and analysed with magyaraz, and it is kept only when
 * tulajdonsagotMutat_e confirms it. The names come from a second stream seeded with k.mag ^
 * kNevekMagja, so the names' mode does not move the main stream. The rest turns property and
 * naming modes into option names and back, and reads decimal seeds.
 */
#include "gyakorlat.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "olvaso.h"
#include "veletlenszam.h"

namespace {

using maszk = std::uint32_t;  // attributes 0..k-1 as bits
// A dependency as masks: its left side and its right side.
struct fuggosegMaszk {
  maszk bal, jobb;
};

// A candidate exercise: its components and its dependencies, both as masks.
struct jelolt {
  std::vector<maszk> komponensek;
  std::vector<fuggosegMaszk> fuggosegek;
};

// Three themes, each ten names; the Hungarian and the English list name the
// same things in the same order. No two names of a theme differ only in
// letter case or accents, which the reader would warn about.
constexpr const char* kTemak[3][2][kGyakorlatLegtobb] = {
    {{"Olvasójegy", "Olvasó", "Lakcím", "Leltárszám", "Cím", "Szerző", "Kiadó", "Év", "Kölcsönözve",
      "Határidő"},
     {"CardNo", "Reader", "Address", "CopyNo", "Title", "Author", "Publisher", "Year", "LoanDate",
      "DueDate"}},
    {{"Hallgató", "Szak", "Kurzus", "Kurzusnév", "Oktató", "Tanszék", "Terem", "Időpont", "Félév",
      "Jegy"},
     {"Student", "Major", "Course", "CourseName", "Lecturer", "Department", "Room", "Slot", "Term",
      "Grade"}},
    {{"Rendelés", "Vevő", "Város", "Dátum", "Termék", "Ár", "Mennyiség", "Raktár", "Futár",
      "Kedvezmény"},
     {"OrderNo", "Customer", "City", "Date", "Product", "Price", "Quantity", "Warehouse", "Courier",
      "Discount"}},
};

// A seed of its own for the names, so that the names do not change which
// exercise a seed gives.
constexpr std::uint64_t kNevekMagja = 0x6e6576656b6e6576u;

// Closure by repeated passes. A dependency whose left side lies in X and whose right side adds
// something is applied, until a pass changes nothing; with A->B, B->C and X = {A}, one pass gives
// ABC and a second confirms it.
maszk lezaras(const std::vector<fuggosegMaszk>& F, maszk X) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& f : F) {
      if ((f.bal & ~X) == 0 && (f.jobb & ~X) != 0) X |= f.jobb, valtozott = true;
    }
  }
  return X;
}

// Returns a random member of m. Requires: m != 0.
std::uint32_t egyet(veletlenSzam& v, maszk m) {
  // db counts m's set bits by clearing the lowest each turn; the loop below then returns the
  // hanyadik-th set bit from bit 0, so m = 0b1010 with hanyadik 1 gives 3.
  std::uint64_t db = 0;
  for (maszk r = m; r != 0; r &= r - 1) ++db;
  std::uint64_t hanyadik = v.kisebb(db);
  for (std::uint32_t i = 0;; ++i) {
    if ((m >> i & 1) != 0 && hanyadik-- == 0) return i;
  }
}

// Picks db distinct members, or fewer when m runs out first.
maszk reszhalmaz(veletlenSzam& v, maszk m, std::size_t db) {
  maszk r = 0;
  for (std::size_t i = 0; i < db && m != 0; ++i) {
    const maszk b = maszk{1} << egyet(v, m);
    r |= b;
    m &= ~b;
  }
  return r;
}

std::vector<fuggosegMaszk> fuggosegeket(veletlenSzam& v, std::size_t k) {
  const maszk U = (maszk{1} << k) - 1;
  // The target count comes from kozott with bounds max(2, k-2) and k.
  const std::size_t db = v.kozott(std::max<std::size_t>(2, k - 2), k);
  std::vector<fuggosegMaszk> F;
  for (std::size_t proba = 0; F.size() < db && proba < 4 * db; ++proba) {
    const std::uint64_t r = v.kisebb(8);
    // A left side has one attribute when r < 4, two when r < 7 or k < 5, and three otherwise.
    const std::size_t balDb = r < 4 ? 1 : r < 7 || k < 5 ? 2 : 3;
    const maszk bal = reszhalmaz(v, U, balDb);
    // The right side is drawn from the attributes off the left side, so no dependency is trivial.
    const maszk jobb = reszhalmaz(v, U & ~bal, v.esely(3, 4) ? 1 : 2);
    // One already implied would only say the same again.
    if ((jobb & ~lezaras(F, bal)) == 0) continue;
    F.push_back({bal, jobb});
  }
  return F;
}

// A key of U under F: U shrunk one attribute at a time, in a random order.
maszk kulcs(veletlenSzam& v, const std::vector<fuggosegMaszk>& F, maszk U) {
  // Each attribute is tried once, in a random order.
  maszk K = U, hatra = U;
  while (hatra != 0) {
    const maszk b = maszk{1} << egyet(v, hatra);
    hatra &= ~b;
    // b is dropped when what stays still determines all of U.
    if ((U & ~lezaras(F, K & ~b)) == 0) K &= ~b;
  }
  return K;
}

// Draws one candidate: dependencies, then components made mostly of their
// sides, so that the property asked for is often met.
jelolt jeloltet(veletlenSzam& v, std::size_t k, gyakorlatTulajdonsag t) {
  const maszk U = (maszk{1} << k) - 1;
  jelolt j;
  j.fuggosegek = fuggosegeket(v, k);
  const std::size_t n = j.fuggosegek.size();
  std::vector<maszk>& R = j.komponensek;
  // The dependency whose sides egyElveszett keeps from every component.
  const std::size_t kimarad = v.kisebb(n);
  // megorzo and harmadikNemBcnf keep each dependency's sides with a 3/4 chance, egyElveszett keeps
  // all but kimarad, and veszteseges keeps each with a 1/2 chance.
  for (std::size_t i = 0; i < n; ++i) {
    const maszk oldalak = j.fuggosegek[i].bal | j.fuggosegek[i].jobb;
    switch (t) {
      case gyakorlatTulajdonsag::megorzo:
      case gyakorlatTulajdonsag::harmadikNemBcnf:
        if (v.esely(3, 4)) R.push_back(oldalak);
        break;
      case gyakorlatTulajdonsag::egyElveszett:
        if (i != kimarad) R.push_back(oldalak);
        break;
      case gyakorlatTulajdonsag::veszteseges:
        if (v.esely(1, 2)) R.push_back(oldalak);
        break;
    }
  }
  // With a 1/3 chance two components merge; when a == b nothing happens.
  if (R.size() >= 2 && v.esely(1, 3)) {
    const std::size_t a = v.kisebb(R.size()), b = v.kisebb(R.size());
    if (a != b) R[a] |= R[b], R.erase(R.begin() + static_cast<std::ptrdiff_t>(b));
  }
  // A component holding a key of U is added with a 7/8 chance for megorzo, never for veszteseges,
  // and with a 1/2 chance otherwise.
  const bool kulccsal = t == gyakorlatTulajdonsag::megorzo       ? v.esely(7, 8)
                        : t == gyakorlatTulajdonsag::veszteseges ? false
                                                                 : v.esely(1, 2);
  if (kulccsal) R.push_back(kulcs(v, j.fuggosegek, U));
  // Every attribute in some component: alone with one other, or added to one.
  for (std::uint32_t a = 0; a < k; ++a) {
    const maszk b = maszk{1} << a;
    bool fedett = false;
    for (maszk r : R) fedett = fedett || (r & b) != 0;
    if (fedett) continue;
    if (R.empty() || v.esely(1, 2)) {
      R.push_back(b | maszk{1} << egyet(v, U & ~b));
    } else {
      R[v.kisebb(R.size())] |= b;
    }
  }
  // A component within another says nothing more.
  std::vector<maszk> maradt;
  // A component lying within another is dropped. Of two equal ones only the earlier is kept, since
  // m < i marks just the later one; {AB, AB} keeps index 0.
  for (std::size_t i = 0; i < R.size(); ++i) {
    bool benne = false;
    for (std::size_t m = 0; m < R.size() && !benne; ++m) {
      benne = m != i && (R[i] & ~R[m]) == 0 && (R[i] != R[m] || m < i);
    }
    if (!benne) maradt.push_back(R[i]);
  }
  // a & (~a + 1) isolates the lowest set bit, so AC (0b101) sorts before B (0b010); the fixed
  // order makes the same draws give the same text.
  std::sort(maradt.begin(), maradt.end(), [](maszk a, maszk b) {
    const maszk ea = a & (~a + 1), eb = b & (~b + 1);  // the first attribute
    return ea != eb ? ea < eb : a < b;
  });
  R = std::move(maradt);
  return j;
}

// The names of m's set bits, in index order, joined by commas.
std::string lista(maszk m, const std::vector<std::string>& nevek) {
  std::string s;
  for (std::uint32_t i = 0; i < nevek.size(); ++i) {
    if ((m >> i & 1) == 0) continue;
    if (!s.empty()) s += ',';
    s += nevek[i];
  }
  return s;
}

std::vector<std::string> nevsor(const gyakorlatKeres& k) {
  std::vector<std::string> nevek;
  if (k.nevek == gyakorlatNevek::betuk) {
    // Letters are 'A' + i, so the tenth attribute is J.
    for (std::size_t i = 0; i < k.attributumok; ++i)
      nevek.emplace_back(1, static_cast<char>('A' + i));
    return nevek;
  }
  veletlenSzam v(k.mag ^ kNevekMagja);
  // The theme and the names come from the name stream only.
  const std::size_t tema = v.kisebb(3), ny = k.nevek == gyakorlatNevek::magyar ? 0 : 1;
  // k of the ten, in the list's order.
  const maszk valasztott = reszhalmaz(v, (maszk{1} << kGyakorlatLegtobb) - 1, k.attributumok);
  for (std::size_t i = 0; i < kGyakorlatLegtobb; ++i) {
    if ((valasztott >> i & 1) != 0) nevek.emplace_back(kTemak[tema][ny][i]);
  }
  return nevek;
}

std::string szovege(const jelolt& j, const std::vector<std::string>& nevek,
                    const gyakorlatKeres& k) {
  std::string s;
  for (maszk r : j.komponensek) s += lista(r, nevek) + '\n';
  s += '\n';
  for (const auto& f : j.fuggosegek) s += lista(f.bal, nevek) + "->" + lista(f.jobb, nevek) + '\n';
  const std::string mag = std::to_string(k.mag), tul = tulajdonsagNeve(k.tulajdonsag);
  // The notes repeat the seed, the property and the command that makes the exercise again.
  s += "\nmag: " + mag + "\ntulajdonsag: " + tul + "\nrelsema-magyaraz --gyakorlat --mag " + mag +
       " --attributumok " + std::to_string(k.attributumok) + " --tulajdonsag " + tul + " --nevek " +
       nevekNeve(k.nevek) + '\n';
  return s;
}

}  // namespace

bool tulajdonsagotMutat_e(const fajlMagyarazat& m, gyakorlatTulajdonsag t) {
  // Refused files, warnings, no dependencies, fewer than two components, an undecided join and no
  // component analyses all fail the check before t is looked at.
  if (m.allapot != 0 || !m.figyelmeztetesek.empty() || m.l.fuggosegek.empty() ||
      m.l.semak.size() < 2 || !m.vesztesegmentes.eldontve || m.komponensElemzesek.empty()) {
    return false;
  }
  // Starts from BCNF and takes the smallest form by normalForma's order; any undecided or partial
  // component fails the whole check.
  normalForma leggyengebb = normalForma::BCNF;
  for (const komponensElemzes& e : m.komponensElemzesek) {
    if (!e.eldontve || !e.teljes) return false;
    leggyengebb = std::min(leggyengebb, e.forma);
  }
  switch (t) {
    case gyakorlatTulajdonsag::megorzo:
      return m.orzo && m.vesztesegmentes.igen;
    case gyakorlatTulajdonsag::egyElveszett:
      return m.elveszettSzam() == 1;
    case gyakorlatTulajdonsag::veszteseges:
      return !m.vesztesegmentes.igen;
    case gyakorlatTulajdonsag::harmadikNemBcnf:
      return leggyengebb == normalForma::haromNF;
  }
  return false;
}

gyakorlat gyakorlatKeszit(const gyakorlatKeres& k, const gyakorlatHangolas& hangolas) {
  gyakorlat g;
  const std::vector<std::string> nevek = nevsor(k);
  veletlenSzam v(k.mag);
  // The names are drawn once. Every candidate continues the same stream v, so a seed always yields
  // the same sequence of candidates, and probak counts the rejected ones as well.
  while (g.probak < hangolas.probaKeret) {
    ++g.probak;
    const jelolt j = jeloltet(v, k.attributumok, k.tulajdonsag);
    std::string szoveg = szovege(j, nevek, k);
    olvasas o = szovegbolOlvas(szoveg);
    // A text the reader does not accept cleanly is skipped as a candidate.
    if (o.allapot != olvasasAllapot::rendben) continue;
    if (!tulajdonsagotMutat_e(
            magyaraz("", std::move(o.l), levezetesek::elveszettek, {}, tervek::nincs),
            k.tulajdonsag)) {
      continue;
    }
    g.van = true;
    g.szoveg = std::move(szoveg);
    break;
  }
  return g;
}

const char* tulajdonsagNeve(gyakorlatTulajdonsag t) {
  switch (t) {
    case gyakorlatTulajdonsag::megorzo:
      return "megorzo";
    case gyakorlatTulajdonsag::egyElveszett:
      return "egyElveszett";
    case gyakorlatTulajdonsag::veszteseges:
      return "veszteseges";
    case gyakorlatTulajdonsag::harmadikNemBcnf:
      return "harmadikNemBcnf";
  }
  return "";
}

const char* nevekNeve(gyakorlatNevek n) {
  switch (n) {
    case gyakorlatNevek::betuk:
      return "betuk";
    case gyakorlatNevek::magyar:
      return "magyar";
    case gyakorlatNevek::angol:
      return "angol";
  }
  return "";
}

bool tulajdonsagbol(std::string_view s, gyakorlatTulajdonsag& ide) {
  for (gyakorlatTulajdonsag t :
       {gyakorlatTulajdonsag::megorzo, gyakorlatTulajdonsag::egyElveszett,
        gyakorlatTulajdonsag::veszteseges, gyakorlatTulajdonsag::harmadikNemBcnf}) {
    // Only the Hungarian option names are taken here, unlike nevekbol.
    if (s == tulajdonsagNeve(t)) {
      ide = t;
      return true;
    }
  }
  return false;
}

bool nevekbol(std::string_view s, gyakorlatNevek& ide) {
  if (s == "betuk" || s == "letters") {
    ide = gyakorlatNevek::betuk;
  } else if (s == "magyar" || s == "hungarian") {
    ide = gyakorlatNevek::magyar;
  } else if (s == "angol" || s == "english") {
    ide = gyakorlatNevek::angol;
  } else {
    return false;
  }
  return true;
}

// Takes at most 20 digits with no sign. Before each step it checks that x*10 + j would stay within
// 64 bits: "18446744073709551615" is taken, but "18446744073709551616" fails because x =
// 1844674407370955161 exceeds (UINT64_MAX - 6)/10 = 1844674407370955160. ide changes only when the
// whole string is read.
bool szambol(std::string_view s, std::uint64_t& ide) {
  if (s.empty() || s.size() > 20) return false;
  std::uint64_t x = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t j = static_cast<std::uint64_t>(c - '0');
    if (x > (UINT64_MAX - j) / 10) return false;
    x = x * 10 + j;
  }
  ide = x;
  return true;
}
