// The verdict's memory, counted: this program replaces operator new and
// delete, so that the bytes held at once are known exactly, and runs the
// verdict as relsema does (the text split into its sections, the first
// dependency looked at, the integer form, the text freed once its copy is
// written, the test) on the shapes of the benchmark.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "alakzatok.h"
#include "egeszleiras.h"
#include "gyorsitelet.h"
#include "megorzes.h"
#include "nevtar.h"
#include "olvaso.h"

namespace {

// The bytes held now, and the most held since the last reset. Each block
// keeps its size in front of it.
std::size_t tartott = 0, legtobb = 0;
constexpr std::size_t kFej = alignof(std::max_align_t);

void* lefoglal(std::size_t n) {
  void* p = std::malloc(n + kFej);
  if (p == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  tartott += n;
  legtobb = std::max(legtobb, tartott);
  return static_cast<char*>(p) + kFej;
}

void felszabadit(void* p) {
  if (p == nullptr) return;
  void* blokk = static_cast<char*>(p) - kFej;
  tartott -= *static_cast<std::size_t*>(blokk);
  std::free(blokk);
}

}  // namespace

void* operator new(std::size_t n) { return lefoglal(n); }
void* operator new[](std::size_t n) { return lefoglal(n); }
void operator delete(void* p) noexcept { felszabadit(p); }
void operator delete[](void* p) noexcept { felszabadit(p); }
void operator delete(void* p, std::size_t) noexcept { felszabadit(p); }
void operator delete[](void* p, std::size_t) noexcept { felszabadit(p); }

namespace {

std::string lista(const attributumHalmaz& a) {
  std::string s;
  for (std::size_t i = 0; i < a.size(); ++i) s += (i > 0 ? "," : "") + a[i];
  return s;
}

// The text of a shape, as the benchmark's generator writes it.
std::string szovegbe(const alakzat::leiras& l) {
  std::string s;
  for (const attributumHalmaz& R : l.first) s += lista(R) + "\n";
  s += "\n";
  for (const fuggoseg& f : l.second) s += lista(f.first) + "->" + lista(f.second) + "\n";
  return s;
}

// The chain (Ai, Ai+1) with Ai -> Ai+1 and An -> A1, the benchmark's lanc.
alakzat::leiras lanc(long n) {
  alakzat::leiras l;
  for (long i = 1; i < n; ++i) {
    l.first.push_back({alakzat::N("A", i), alakzat::N("A", i + 1)});
    l.second.push_back({{alakzat::N("A", i)}, {alakzat::N("A", i + 1)}});
  }
  l.second.push_back({{alakzat::N("A", n)}, {alakzat::N("A", 1)}});
  return l;
}

// n random dependencies of one or two attributes a side among n, a
// component for each, and n/4 implied ones, shuffled: the benchmark's
// szintetizalt, from a generator of its own.
alakzat::leiras szintetizalt(long n) {
  std::mt19937 gen(12345);
  auto szam = [&gen](long tol, long ig) { return tol + static_cast<long>(gen() % (ig - tol + 1)); };
  auto oldal = [&] {
    attributumHalmaz l{alakzat::N("A", szam(1, n))};
    if (szam(0, 1)) l.push_back(alakzat::N("A", szam(1, n)));
    return l;
  };
  alakzat::leiras l;
  for (long i = 0; i < n; ++i) {
    fuggoseg f{oldal(), oldal()};
    attributumHalmaz R = f.first;
    R.insert(R.end(), f.second.begin(), f.second.end());
    l.first.push_back(R);
    l.second.push_back(f);
  }
  // X -> W from X -> Y and Y -> W, where Y is one attribute.
  std::vector<fuggoseg> kovetkezmenyek;
  for (long probak = 0; static_cast<long>(kovetkezmenyek.size()) < n / 4 && probak < 100 * n;
       ++probak) {
    const fuggoseg& elso = l.second[szam(0, n - 1)];
    const std::string& y = elso.second[szam(0, static_cast<long>(elso.second.size()) - 1)];
    for (const fuggoseg& g : l.second) {
      if (g.first.size() == 1 && g.first[0] == y) {
        kovetkezmenyek.push_back({elso.first, g.second});
        break;
      }
    }
  }
  l.second.insert(l.second.end(), kovetkezmenyek.begin(), kovetkezmenyek.end());
  std::shuffle(l.first.begin(), l.first.end(), gen);
  std::shuffle(l.second.begin(), l.second.end(), gen);
  return l;
}

// Returns the most bytes held at once by the verdict on the text, the text
// itself among them, over its size.
double csucsPerFajl(std::string szoveg) {
  szoveg.shrink_to_fit();  // as relsema reads it: its size, not the room it grew to
  const double meret = static_cast<double>(szoveg.size());
  const std::size_t elotte = tartott - szoveg.capacity();
  legtobb = tartott;
  {
    // As relsema writing a new file: the copy written, the text goes
    // before the test is set up.
    tagoltSzoveg t = tagol(std::move(szoveg));
    if (!elsoAzonnalElveszik_e(t)) {
      egeszForma e = egeszFormaba(t, egeszForma::szamozas::fuggosegekben);
      e.tar = nevTar();
      std::string().swap(t.szoveg);
      megorzi_e(std::move(e));
    }
  }
  return static_cast<double>(legtobb - elotte) / meret;
}

}  // namespace

// Every budget follows the input and the tables are made as they are needed,
// so the verdict holds at most eight times the file, the text included, on
// the shapes of the benchmark: from a 20 KB chain, where fixed bases of a few
// hundred KB once were most of it, to the hub whose tests the known
// dependencies answer before the core makes its tables. (Blocks are counted
// at their size; the allocator's own words and the process's floor come on
// top.) The hub with its 2-5 byte names, kozpont, and the reversed chain with
// a fan, forditottLegyezo, still hold 8.7 to 10.5 times theirs: the engine's
// dozen words per attribute.
TEST(Memoria, VerdiktNyolcszorosonBelul) {
  struct eset {
    const char* nev;
    alakzat::leiras l;
  };
  const eset esetek[] = {
      {"lanc 1000", lanc(1000)},
      {"lanc 10000", lanc(10000)},
      {"kullok 30000", alakzat::kullok(30000)},
      {"kozpontTavol 1024", alakzat::kozpont(1024, true)},
      {"szeles 1024", alakzat::szeles(1024)},
      {"ketbal 1024", alakzat::ketbal(1024)},
      {"mergezett 2048", alakzat::mergezett(2048, false)},
      {"mergezettTavol 2048", alakzat::mergezett(2048, true)},
      {"mergezettKor 4096", alakzat::mergezettKor(4096)},
      {"ciklusTavol 2048", alakzat::ciklusTavol(2048)},
      {"nagy 1024", alakzat::nagy(1024)},
      {"hosszuBal 500", alakzat::hosszuBal(500)},
      {"legyezoLanc 500", alakzat::legyezoLanc(500)},
      {"kozpont 1024", alakzat::kozpont(1024, false)},
      {"kozpont 2048", alakzat::kozpont(2048, false)},
      {"szintetizalt 1000", szintetizalt(1000)},
  };
  for (const eset& e : esetek) {
    const double arany = csucsPerFajl(szovegbe(e.l));
    EXPECT_LE(arany, 8.0) << e.nev;
  }
}
