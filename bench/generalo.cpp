// Writes a benchmark description to standard output.
//
//   generalo lanc N          components (Ai, Ai+1), Ai->Ai+1 and An->A1
//   generalo forditott N     the same, components listed in reverse
//   generalo torott N        the chain without its middle component and its
//                            dependency: fails on the last dependency
//   generalo lancElveszett N the chain without An->A1, components from the
//                            end, then (A1, B); one lost dependency A(0.8N+1)->B
//   generalo szintetizalt N  N random dependencies, a component for each,
//                            shuffled, and N/4 implied ones
//   generalo lapos N         N component lines of 8 attributes, nothing else
//   generalo sor N           one component line of N attributes
//   generalo parok N         one component (A1, B1, ..., An, Bn), Ai->Bi and
//                            Bi->Ai: 2^N keys
//   generalo komponensek N   N components of 5 attributes from a pool of 2N,
//                            each with two random dependencies inside it and
//                            one towards the next
//   generalo kozpont N       components (Pt, H) and (H, J1..Jn); H->J1,...,Jn,
//                            Pt->H, then the tests Pt->Jt
//   generalo kozpontTavol N  the same, but H reaches the Js only through M,
//                            an attribute of no component, and decoy
//                            components (Pt, H, Dt) with H,Dt->Pt; H->M and
//                            M->J1..Jn come last and are lost
//   generalo szeles N        components (Pi, Pi+1), (Pi, Ai) and (A1..An);
//                            Pi->Pi+1, Pi->Ai, then N copies of P1->An
//   generalo mergezett N     components (Ai, Ai+1, Qi), Ai->Ai+1, the tests
//                            Aj->An
//   generalo mergezettTavol N the same with Qi->Qi, the tests Aj->An, the
//                            failing An->Q1, then Ai->Mi, Mi->Ai+1 (Mi in no
//                            component)
//   generalo mergezettKor N  the same closed into a cycle: (An, A1, Qn), An->A1
//   generalo legyezoLanc N   (G, B1..B33) with G->B1..B33, then components
//                            (B1..B33, Ai, Ai+1) in order, Ai->Mi, Mi->Ai+1;
//                            the tests G,H,Aj->An (every 8th j) come first,
//                            H->F1..F20N (a fan in no component) last
//   generalo legyezoLancRitka N  the same with every 64th j and a fan of 40N
//   generalo ketbal N        components (Ai, Ai+1, A1), Ai,A1->Ai+1, the
//                            tests Aj,A1->An
//   generalo ciklusTavol N   components (Ai, Ai+1); the tests Aj->Aj-1, then
//                            the cycle Ai->Mi, Mi->Ai+1, An->A1 (Mi in no
//                            component, so these are lost)
//   generalo nagy N          one component (A1..An, C1..Cn) that every step
//                            of a chain must pass through: K,Ci->Ai+1 in
//                            (K, Ci, Ai+1), the tests Aj,K->Cn, then Ai->Mi,
//                            Mi->Ci (Mi in no component)
//   generalo nagy40 N        the same with 40 big components
//   generalo feladat N       a task to mark against: one component A1..An,
//                            the chain Ai->Ai+1
//   generalo valasz N I      answer I to that task, one of five kinds by I
//                            mod 5 (right, with claims; a 2NF component; a
//                            component left out; an attribute outside the
//                            task; its dependencies given, one component
//                            inside another), at a place that moves with I
//   generalo egysor N        one component line of N names, A0->A(N-1)
//   generalo egysorUres N    the same line without dependencies
//   generalo forditottLegyezo N  components (Ai, Ai+1, H) in reverse order,
//                            Ai,H->Ai+1, H->F1..Fn (a fan in no component)
//   generalo hosszuBal N     the reverse chain with 40 more attributes in
//                            every component and left side
//   generalo legyezo N       components (Xi, Yi), Xi->H, Xi->Yi, and
//                            H->F1..F50N
//   generalo --ellenfelek    the families above, made to hurt the engine's
//                            accelerators; --meret FAMILY their size
//   generalo kullok N        the hub: components (A, Bi), A->Bi
//   generalo hezagos N       components (Ai, Ai+1) without the middle one,
//                            Ai->Ai+1 for every i < N: a lossy join
//   generalo parosLanc N     components {A0} and (Ai, Ai+1), A(i+1)->Ai in
//                            ascending order (parosLancCsokkeno: descending)
//   generalo csillagLanc N   components (H, Ai), H->A1 and Ai->Ai+1
//   generalo parokKore N     N/2 pairs of rows (Pj, S2j), (Pj, S2j+1) and a
//                            row Q1..QN; Pj->Q1, Qi->Qi+1, QN->every S and P
//   generalo veletlenTablo N 2N random components of three of N attributes
//                            and 2N random dependencies: many small classes
//                            (veletlenTablo1: one attribute on every left;
//                            veletlenTabloKetK: K in two components;
//                            veletlenTabloFedett: that, and every attribute
//                            on the right of A(random)->Ai, so that no
//                            quick test refutes it)
//   generalo parSorok N      N components of two of 40 attributes, drawn,
//                            and the cycle A0->A1->...->A39->A0
//   generalo szelesSorok N   200 components (K, n / 200 attributes of their
//                            own), K->B0, B1->B2: 200 rows, n + 1 columns
//   generalo FAMILYForditva N  a family written through kiir with its
//                            dependencies in reverse order (hezagosForditva:
//                            the chain with a gap given from its end)
//   generalo utkozo N        N names of 240 bytes, one per component line,
//                            whose std::hash values are all equal, and one
//                            dependency that names them all
//   generalo nemUtkozo N     the same with names that do not collide
//   generalo ismeteltKomponens N  N copies of the component (A1..A8), the
//                            lost A1->B (B in no component), then Ai->Ai+1
//   generalo sokFuggoseg N   components (Ai, Ai+1) for i < 1000, the lost
//                            B->A1 (B in no component), then Ai->Ai+1 for
//                            i <= N
//   generalo egybajtos N     one component line of N one-byte names, a..z and
//                            A..Z over and over, and the lost a->0

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "alakzatok.h"

namespace {

using lista = std::vector<std::string>;

std::string nev(long i) { return "A" + std::to_string(i); }

std::string osszefuz(const lista& l) {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i) s += (i ? "," : "") + l[i];
  return s;
}

// Set by a family named with "Forditva" at its end: the dependencies are
// written in reverse order.
bool forditva = false;

void kiir(const std::vector<lista>& semak, const std::vector<std::pair<lista, lista>>& fuggosegek) {
  std::string s;
  for (const lista& R : semak) s += osszefuz(R) + "\n";
  s += "\n";
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    const auto& f = fuggosegek[forditva ? fuggosegek.size() - 1 - i : i];
    s += osszefuz(f.first) + "->" + osszefuz(f.second) + "\n";
  }
  std::fwrite(s.data(), 1, s.size(), stdout);
}

void kiirja(const alakzat::leiras& l) { kiir(l.first, l.second); }

void lanc(long n, bool forditott, bool torott) {
  std::vector<lista> semak;
  std::vector<std::pair<lista, lista>> fuggosegek;
  const long kozep = n / 2;
  for (long i = 1; i < n; ++i) {
    if (torott && i == kozep) continue;
    semak.push_back({nev(i), nev(i + 1)});
    fuggosegek.push_back({{nev(i)}, {nev(i + 1)}});
  }
  fuggosegek.push_back({{nev(n)}, {nev(1)}});
  if (forditott) std::reverse(semak.begin(), semak.end());
  kiir(semak, fuggosegek);
}

// The chain without An->A1, its components listed from the end, then one
// more component (A1, B) and, as the (0.8n+1)th dependency, A(0.8n+1)->B,
// which is lost. Each row's closure holds the one before, and only the last
// reaches B: closing row after row would take n steps each.
void lancElveszett(long n) {
  std::vector<lista> semak;
  std::vector<std::pair<lista, lista>> fuggosegek;
  const long hely = n * 8 / 10 + 1;
  for (long i = 1; i < n; ++i) {
    semak.push_back({nev(i), nev(i + 1)});
    if (i == hely) fuggosegek.push_back({{nev(hely)}, {"B"}});
    fuggosegek.push_back({{nev(i)}, {nev(i + 1)}});
  }
  std::reverse(semak.begin(), semak.end());
  semak.push_back({nev(1), "B"});
  kiir(semak, fuggosegek);
}

void szintetizalt(long n) {
  std::mt19937 gen(12345);
  auto szam = [&gen](long tol, long ig) {
    return std::uniform_int_distribution<long>(tol, ig)(gen);
  };
  auto oldal = [&] {
    lista l{nev(szam(1, n))};
    if (szam(0, 1)) l.push_back(nev(szam(1, n)));
    return l;
  };
  std::vector<std::pair<lista, lista>> fuggosegek;
  std::vector<lista> semak;
  for (long i = 0; i < n; ++i) {
    auto f = std::make_pair(oldal(), oldal());
    lista R = f.first;
    R.insert(R.end(), f.second.begin(), f.second.end());
    semak.push_back(R);
    fuggosegek.push_back(f);
  }
  // X -> W from X -> Y and y -> W with y in Y.
  std::vector<std::vector<long>> balOldalon(n + 1);
  for (long i = 0; i < n; ++i) {
    if (fuggosegek[i].first.size() == 1)
      balOldalon[std::stol(fuggosegek[i].first[0].substr(1))].push_back(i);
  }
  std::vector<std::pair<lista, lista>> kovetkezmenyek;
  for (long probak = 0; long(kovetkezmenyek.size()) < n / 4 && probak < 100 * n; ++probak) {
    const auto& elso = fuggosegek[szam(0, n - 1)];
    const std::string& y = elso.second[szam(0, elso.second.size() - 1)];
    const auto& jeloltek = balOldalon[std::stol(y.substr(1))];
    if (jeloltek.empty()) continue;
    kovetkezmenyek.push_back(
        {elso.first, fuggosegek[jeloltek[szam(0, jeloltek.size() - 1)]].second});
  }
  fuggosegek.insert(fuggosegek.end(), kovetkezmenyek.begin(), kovetkezmenyek.end());
  std::shuffle(semak.begin(), semak.end(), gen);
  std::shuffle(fuggosegek.begin(), fuggosegek.end(), gen);
  kiir(semak, fuggosegek);
}

void parok(long n) {
  lista R;
  std::vector<std::pair<lista, lista>> fuggosegek;
  for (long i = 1; i <= n; ++i) {
    const std::string a = nev(i), b = "B" + std::to_string(i);
    R.push_back(a), R.push_back(b);
    fuggosegek.push_back({{a}, {b}});
    fuggosegek.push_back({{b}, {a}});
  }
  kiir({R}, fuggosegek);
}

void komponensek(long n) {
  std::mt19937 gen(2026);
  auto szam = [&gen](long tol, long ig) {
    return std::uniform_int_distribution<long>(tol, ig)(gen);
  };
  std::vector<lista> semak;
  std::vector<std::pair<lista, lista>> fuggosegek;
  for (long i = 0; i < n; ++i) {
    lista R;
    for (int j = 0; j < 5; ++j) R.push_back(nev(szam(1, 2 * n)));
    auto resz = [&](int db) {
      lista l;
      for (int j = 0; j < db; ++j) l.push_back(R[szam(0, 4)]);
      return l;
    };
    fuggosegek.push_back({resz(2), resz(1)});
    fuggosegek.push_back({resz(1), resz(1)});
    fuggosegek.push_back({resz(1), {nev(szam(1, 2 * n))}});
    semak.push_back(R);
  }
  kiir(semak, fuggosegek);
}

void lapos(long n) {
  std::string s;
  for (long i = 0; i < n; ++i) {
    for (long j = 0; j < 8; ++j) s += (j ? "," : "") + nev(8 * i + j);
    s += "\n";
    if (s.size() > (1 << 20)) {
      std::fwrite(s.data(), 1, s.size(), stdout);
      s.clear();
    }
  }
  std::fwrite(s.data(), 1, s.size(), stdout);
}

// n component lines of two of 40 attributes, drawn, and the cycle
// A0 -> A1 -> ... -> A39 -> A0: the tableau's set-up is most of the work.
void parSorok(long n) {
  std::mt19937_64 gen(3);
  std::string s;
  for (long i = 0; i < n; ++i) {
    const long a = static_cast<long>(gen() % 40), b = (a + 1 + static_cast<long>(gen() % 39)) % 40;
    s += "A" + std::to_string(a) + ",A" + std::to_string(b) + "\n";
    if (s.size() > (1 << 20)) {
      std::fwrite(s.data(), 1, s.size(), stdout);
      s.clear();
    }
  }
  s += "\n";
  for (long i = 0; i < 40; ++i)
    s += "A" + std::to_string(i) + "->A" + std::to_string((i + 1) % 40) + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

// 200 components of n / 200 attributes of their own and K each, with
// K->B0 and B1->B2: 200 rows by n + 1 columns.
void szelesSorok(long n) {
  std::string s;
  for (long r = 0; r < 200; ++r) {
    s += "K";
    for (long j = 0; j < n / 200; ++j) s += ",B" + std::to_string(r * (n / 200) + j);
    s += "\n";
  }
  s += "\nK->B0\nB1->B2\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

void sor(long n) {
  std::vector<lista> semak(1);
  for (long i = 1; i <= n; ++i) semak[0].push_back(nev(i));
  kiir(semak, {});
}

void egysor(long n, bool fuggoseggel) {
  std::string s;
  s.reserve(9 * n + 32);
  for (long i = 0; i < n; ++i) {
    if (i) s += ',';
    s += alakzat::N("A", i);
  }
  s += "\n\n";
  if (fuggoseggel) s += "A0->" + alakzat::N("A", n - 1) + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

// The three below are answered by their first test, which is lost at once:
// all that counts is the set-up.
void ismeteltKomponens(long n) {
  std::string s;
  for (long i = 0; i < n; ++i) {
    s += "A1,A2,A3,A4,A5,A6,A7,A8\n";
    if (s.size() > (1 << 20)) {
      std::fwrite(s.data(), 1, s.size(), stdout);
      s.clear();
    }
  }
  s += "\nA1->B\n";
  for (int i = 1; i < 8; ++i) s += nev(i) + "->" + nev(i + 1) + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

void sokFuggoseg(long n) {
  std::string s;
  for (long i = 1; i < 1000; ++i) s += nev(i) + "," + nev(i + 1) + "\n";
  s += "\nB->A1\n";
  for (long i = 1; i <= n; ++i) {
    s += nev(i) + "->" + nev(i + 1) + "\n";
    if (s.size() > (1 << 20)) {
      std::fwrite(s.data(), 1, s.size(), stdout);
      s.clear();
    }
  }
  std::fwrite(s.data(), 1, s.size(), stdout);
}

void egybajtos(long n) {
  std::string s;
  s.reserve(2 * n + 8);
  for (long i = 0; i < n; ++i) {
    if (i) s += ',';
    const long b = i % 52;
    s += static_cast<char>(b < 26 ? 'a' + b : 'A' + b - 26);
  }
  s += "\n\na->0\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

// A,B and B,C with n copies of the lost A->C: n repairs that ask for one
// component.
void ismeteltVesztes(long n) {
  std::string s = "A,B\nB,C\n\n";
  for (long i = 0; i < n; ++i) s += "A->C\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

// Names of 240 bytes that libstdc++'s std::hash sends to one value: a common
// prefix, a free block, and a block that brings the hash state back to one
// target (every step of the 64-bit hash can be undone).
void utkozo(long n, bool utkozzon) {
  const std::uint64_t mul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
  std::uint64_t inv = mul;
  for (int i = 0; i < 6; ++i) inv *= 2 - mul * inv;
  auto keveres = [](std::uint64_t v) { return v ^ (v >> 47); };
  auto blokk = [&](std::uint64_t k) { return keveres(k * mul) * mul; };
  auto vissza = [&](std::uint64_t d) { return keveres(d * inv) * inv; };
  const std::size_t hossz = 240;
  const std::string elotag(hossz - 16, 'x');
  std::uint64_t allapot = 0xc70f6907ull ^ (hossz * mul);
  for (std::size_t i = 0; i < elotag.size(); i += 8) {
    std::uint64_t k;
    std::memcpy(&k, elotag.data() + i, 8);
    allapot = (allapot ^ blokk(k)) * mul;
  }
  auto jo = [](std::uint64_t k) {
    for (int i = 0; i < 8; ++i) {
      const unsigned char c = static_cast<unsigned char>(k >> (8 * i));
      if (c < 0x21 || c == ',' || c == '-' || c == '>' || c == 0x7f) return false;
    }
    return true;
  };
  std::mt19937_64 gen(7);
  const std::uint64_t cel = 0x0123456789abcdefull;
  std::vector<std::string> nevek;
  std::size_t elso = 0;
  for (long i = 0; long(nevek.size()) < n; ++i) {
    std::uint64_t b1 = 0;
    for (long x = i, j = 0; j < 8; ++j, x /= 52) {
      const long d = x % 52;
      b1 |= std::uint64_t(d < 26 ? 'a' + d : 'A' + d - 26) << (8 * j);
    }
    const std::uint64_t h1 = (allapot ^ blokk(b1)) * mul;
    std::uint64_t b2 = utkozzon ? vissza((cel * inv) ^ h1) : gen() | 0x2121212121212121ull;
    if (!jo(b2)) continue;
    std::string nev = elotag;
    nev.append(reinterpret_cast<const char*>(&b1), 8);
    nev.append(reinterpret_cast<const char*>(&b2), 8);
    if (utkozzon) {
      const std::size_t h = std::hash<std::string>{}(nev);
      if (nevek.empty()) elso = h;
      if (h != elso) {
        std::fputs("the names do not collide\n", stderr);
        std::exit(1);
      }
    }
    nevek.push_back(nev);
  }
  std::vector<lista> semak;
  for (const std::string& nev : nevek) semak.push_back({nev});
  lista jobb(nevek.begin() + 1, nevek.end());
  kiir(semak, {{{nevek[0]}, jobb}});
}

void feladat(long n) {
  for (long i = 1; i <= n; ++i) std::printf(i < n ? "A%ld," : "A%ld\n", i);
  std::printf("\n");
  for (long i = 1; i < n; ++i) std::printf("A%ld->A%ld\n", i, i + 1);
}

void valasz(long n, long sorszam) {
  const long fajta = sorszam % 5, p = sorszam / 5 % (n - 2) + 1;
  for (long i = 1; i < n; ++i) {
    if (fajta == 1 && i == p) {
      std::printf("A%ld,A%ld,A%ld\n", i, i + 1, i + 2);
      ++i;
    } else if (fajta == 2 && i == p) {
      continue;
    } else {
      std::printf(fajta == 3 && i == n - 1 ? "A%ld,A%ld,Z\n" : "A%ld,A%ld\n", i, i + 1);
    }
  }
  if (fajta == 4) std::printf("A%ld\n", p);
  std::printf("\n");
  if (fajta == 4) {
    for (long i = 1; i < n; ++i) std::printf("A%ld->A%ld\n", i, i + 1);
    std::printf("A1->A3\n");
  }
  if (fajta != 0) return;
  std::printf("\nkulcs: A1\nkulcsok: A1\nfedes: ");
  for (long i = 1; i < n; ++i) std::printf(i > 1 ? "; A%ld->A%ld" : "A%ld->A%ld", i, i + 1);
  std::printf("\n");
}

// Two components, A1..An and B1..Bn, with the cycle Ai -> Bi -> A(i+1),
// each of its dependencies in a component of two: each large component's
// projection is a cycle of its own, found only by taking the other
// component's attributes out of the dependencies.
void kerulo(long n) {
  std::vector<lista> semak(2);
  std::vector<std::pair<lista, lista>> fuggosegek;
  for (long i = 1; i <= n; ++i) {
    const std::string a = nev(i), b = "B" + std::to_string(i), c = nev(i % n + 1);
    semak[0].push_back(a), semak[1].push_back(b);
    semak.push_back({a, b}), semak.push_back({b, c});
    fuggosegek.push_back({{a}, {b}});
    fuggosegek.push_back({{b}, {c}});
  }
  kiir(semak, fuggosegek);
}

// A component A1..An, B1..Bn, D whose projection needs 2^n dependencies:
// Ai -> Ci and Bi -> Ci, and C1..Cn -> D, each Ci outside it.
void robbano(long n) {
  lista R, C;
  std::vector<std::pair<lista, lista>> fuggosegek;
  for (long i = 1; i <= n; ++i) {
    const std::string a = nev(i), b = "B" + std::to_string(i), c = "C" + std::to_string(i);
    R.push_back(a), R.push_back(b), C.push_back(c);
    fuggosegek.push_back({{a}, {c}});
    fuggosegek.push_back({{b}, {c}});
  }
  R.push_back("D");
  fuggosegek.push_back({C, {"D"}});
  kiir({R, C}, fuggosegek);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::string(argv[1]) == "valasz") {
    valasz(std::atol(argv[2]), std::atol(argv[3]));
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--ellenfelek") {
    std::puts("forditottLegyezo hosszuBal legyezo");
    return 0;
  }
  if (argc != 3) {
    std::fputs("usage: generalo FAMILY N (see the source for the families)\n", stderr);
    return 2;
  }
  if (std::string(argv[1]) == "--meret") {
    const std::string c = argv[2];
    std::puts(c == "forditottLegyezo" ? "3000" : c == "hosszuBal" ? "2000" : "10000");
    return 0;
  }
  std::string csalad = argv[1];
  const long n = std::atol(argv[2]);
  const std::string utotag = "Forditva";
  if (csalad.size() > utotag.size() &&
      csalad.compare(csalad.size() - utotag.size(), utotag.size(), utotag) == 0) {
    forditva = true;
    csalad.resize(csalad.size() - utotag.size());
  }
  if (csalad == "lanc" || csalad == "forditott" || csalad == "torott") {
    lanc(n, csalad == "forditott", csalad == "torott");
  } else if (csalad == "lancElveszett") {
    lancElveszett(n);
  } else if (csalad == "szintetizalt") {
    szintetizalt(n);
  } else if (csalad == "lapos") {
    lapos(n);
  } else if (csalad == "sor") {
    sor(n);
  } else if (csalad == "parSorok") {
    parSorok(n);
  } else if (csalad == "szelesSorok") {
    szelesSorok(n);
  } else if (csalad == "parok") {
    parok(n);
  } else if (csalad == "kerulo") {
    kerulo(n);
  } else if (csalad == "robbano") {
    robbano(n);
  } else if (csalad == "komponensek") {
    komponensek(n);
  } else if (csalad == "kozpont" || csalad == "kozpontTavol") {
    kiirja(alakzat::kozpont(n, csalad == "kozpontTavol"));
  } else if (csalad == "szeles") {
    kiirja(alakzat::szeles(n));
  } else if (csalad == "mergezett" || csalad == "mergezettTavol") {
    kiirja(alakzat::mergezett(n, csalad == "mergezettTavol"));
  } else if (csalad == "mergezettKor") {
    kiirja(alakzat::mergezettKor(n));
  } else if (csalad == "legyezoLanc") {
    kiirja(alakzat::legyezoLanc(n));
  } else if (csalad == "legyezoLancRitka") {
    kiirja(alakzat::legyezoLanc(n, 33, 40 * n, 64));
  } else if (csalad == "ketbal") {
    kiirja(alakzat::ketbal(n));
  } else if (csalad == "ciklusTavol") {
    kiirja(alakzat::ciklusTavol(n));
  } else if (csalad == "nagy") {
    kiirja(alakzat::nagy(n));
  } else if (csalad == "nagy40") {
    kiirja(alakzat::nagy(n, 40));
  } else if (csalad == "egysor" || csalad == "egysorUres") {
    egysor(n, csalad == "egysor");
  } else if (csalad == "forditottLegyezo") {
    kiirja(alakzat::forditottLegyezo(n));
  } else if (csalad == "hosszuBal") {
    kiirja(alakzat::hosszuBal(n));
  } else if (csalad == "hezagos") {
    kiirja(alakzat::hezagos(n));
  } else if (csalad == "parosLanc" || csalad == "parosLancCsokkeno") {
    kiirja(alakzat::parosLanc(n, csalad == "parosLancCsokkeno"));
  } else if (csalad == "csillagLanc") {
    kiirja(alakzat::csillagLanc(n));
  } else if (csalad == "parokKore") {
    kiirja(alakzat::parokKore(n));
  } else if (csalad == "veletlenTablo" || csalad == "veletlenTablo1" ||
             csalad == "veletlenTabloKetK" || csalad == "veletlenTabloFedett") {
    kiirja(alakzat::veletlenTablo(n, csalad != "veletlenTablo1", 1,
                                  csalad == "veletlenTabloKetK" || csalad == "veletlenTabloFedett",
                                  csalad == "veletlenTabloFedett"));
  } else if (csalad == "kullok") {
    kiirja(alakzat::kullok(n));
  } else if (csalad == "ismeteltKomponens") {
    ismeteltKomponens(n);
  } else if (csalad == "sokFuggoseg") {
    sokFuggoseg(n);
  } else if (csalad == "egybajtos") {
    egybajtos(n);
  } else if (csalad == "ismeteltVesztes") {
    ismeteltVesztes(n);
  } else if (csalad == "legyezo") {
    kiirja(alakzat::legyezo(n));
  } else if (csalad == "feladat") {
    feladat(n);
  } else if (csalad == "utkozo" || csalad == "nemUtkozo") {
    utkozo(n, csalad == "utkozo");
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  return 0;
}
