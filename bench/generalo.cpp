// Writes a benchmark description to standard output.
//
//   generalo lanc N          components (Ai, Ai+1), Ai->Ai+1 and An->A1
//   generalo forditott N     the same, components listed in reverse
//   generalo torott N        the chain without its middle component and its
//                            dependency: fails on the last dependency
//   generalo szintetizalt N  N random dependencies, a component for each,
//                            shuffled, and N/4 implied ones
//   generalo lapos N         N component lines of 8 attributes, nothing else
//   generalo sor N           one component line of N attributes

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using lista = std::vector<std::string>;

std::string nev(long i) { return "A" + std::to_string(i); }

std::string osszefuz(const lista& l) {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i) s += (i ? "," : "") + l[i];
  return s;
}

void kiir(const std::vector<lista>& semak, const std::vector<std::pair<lista, lista>>& fuggosegek) {
  std::string s;
  for (const lista& R : semak) s += osszefuz(R) + "\n";
  s += "\n";
  for (const auto& f : fuggosegek) s += osszefuz(f.first) + "->" + osszefuz(f.second) + "\n";
  std::fwrite(s.data(), 1, s.size(), stdout);
}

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

void sor(long n) {
  std::vector<lista> semak(1);
  for (long i = 1; i <= n; ++i) semak[0].push_back(nev(i));
  kiir(semak, {});
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: generalo lanc|forditott|torott|szintetizalt|lapos|sor N\n", stderr);
    return 2;
  }
  const std::string csalad = argv[1];
  const long n = std::atol(argv[2]);
  if (csalad == "lanc" || csalad == "forditott" || csalad == "torott") {
    lanc(n, csalad == "forditott", csalad == "torott");
  } else if (csalad == "szintetizalt") {
    szintetizalt(n);
  } else if (csalad == "lapos") {
    lapos(n);
  } else if (csalad == "sor") {
    sor(n);
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  return 0;
}
