#include "ismert.h"

ismertFuggosegek::ismertFuggosegek(const egeszLeiras& l, const megorzesHangolas& h)
    : fej_(l.n, kNincs),
      jobbFej_(l.n, kNincs),
      tanultBalHossz_(h.tanultBalHossz),
      memoriaKeret_(static_cast<std::size_t>(
          h.ismertMemoriaAlap + h.ismertMemoriaSzorzo * static_cast<double>(l.meret()))),
      keret_(h.ismertAlap, h.ismertHanyad) {
  idoKeret kereses(h.ismertKeresesAlap, h.ismertKeresesSzorzo);
  const std::uint64_t bemenet = l.meret();
  for (std::uint32_t f = 0; f < l.bal.sorokSzama(); ++f) {
    if (l.kepviselo[f] != f || l.jobb.hossz(f) == 0) continue;
    if (kereses.maradek(bemenet) == 0) {
      ++munka_.ismertKeresesKimerult;
      break;
    }
    const auto bal = l.bal.sor(f), jobb = l.jobb.sor(f);
    const std::uint64_t lepes = tartalmazoKomponensek(
        l.komp, l.attrKomp, bal, jobb, kereses.maradek(bemenet), [&](std::uint32_t R) {
          felvesz(bal, jobb, R);
          return true;
        });
    kereses.kolt(lepes);
    munka_.ismertKereses += lepes;
  }
  szamlalo_ = belyegSzamlalo<>(komponens_.size(), h.belyegHatar);
}

void ismertFuggosegek::felvesz(sorTabla::tartomany bal, sorTabla::tartomany jobb, std::uint32_t R) {
  const auto t = static_cast<std::uint32_t>(komponens_.size());
  for (std::uint32_t a : bal) {
    lanc_.emplace_back(fej_[a], t);
    fej_[a] = static_cast<std::uint32_t>(lanc_.size() - 1);
  }
  for (std::uint32_t b : jobb) {
    jobbLanc_.emplace_back(jobbFej_[b], t);
    jobbFej_[b] = static_cast<std::uint32_t>(jobbLanc_.size() - 1);
  }
  balSzam_.push_back(static_cast<std::uint32_t>(bal.size()));
  bal_.hozzaad(bal.begin(), bal.end());
  jobb_.hozzaad(jobb.begin(), jobb.end());
  komponens_.push_back(R);
  meret_ += 3 * bal.size() + 3 * jobb.size() + 3;
}

void ismertFuggosegek::tanul(const std::vector<std::uint32_t>& bal,
                             const std::vector<std::uint32_t>& jobb, std::uint32_t R) {
  if (meret_ + 3 * bal.size() + 3 * jobb.size() + 3 > memoriaKeret_) {
    ++munka_.tanultTele;
    return;
  }
  felvesz({bal.data(), bal.data() + bal.size()}, {jobb.data(), jobb.data() + jobb.size()}, R);
  szamlalo_.bovit(komponens_.size());
  ++munka_.tanult;
}
