// The verdict's memory, counted: this program replaces operator new and
// delete, so that the bytes held at once are known exactly, and runs the
// verdict as relsema does (the text split into its sections, the first
// dependency looked at, the integer form, the test) on the shapes of the
// benchmark.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "alakzatok.h"
#include "egeszleiras.h"
#include "gyorsitelet.h"
#include "megorzes.h"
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

// Returns the most bytes held at once by the verdict on the text, the text
// itself among them, over its size.
double csucsPerFajl(std::string szoveg) {
  szoveg.shrink_to_fit();  // as relsema reads it: its size, not the room it grew to
  const double meret = static_cast<double>(szoveg.size());
  const std::size_t elotte = tartott - szoveg.capacity();
  legtobb = tartott;
  {
    const tagoltSzoveg t = tagol(std::move(szoveg));
    if (!elsoAzonnalElveszik_e(t)) {
      megorzi_e(egeszFormaba(t, egeszForma::szamozas::fuggosegekben));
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
  };
  for (const eset& e : esetek) {
    const double arany = csucsPerFajl(szovegbe(e.l));
    EXPECT_LE(arany, 8.0) << e.nev;
  }
}
