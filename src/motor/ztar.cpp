#include "ztar.h"

#include <algorithm>
#include <random>

std::uint64_t zTar::hasit(sorTabla::tartomany X) const {
  std::uint64_t h = mag_ ^ X.size();
  for (std::uint32_t x : X) {
    h = (h ^ x) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  return h;
}

zTar::zTar(std::uint32_t n, std::size_t bemenet, const megorzesHangolas& h)
    : mag_((std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()),
      n_(n),
      memoriaKeret_(static_cast<std::size_t>(std::min<double>(
          UINT32_MAX / 2,
          h.megosztasMemoriaAlap + h.megosztasMemoriaSzorzo * static_cast<double>(bemenet)))),
      keret_(h.megosztasAlap, h.megosztasHanyad) {}

void zTar::halad(zHalmaz& z, std::uint64_t magMunka) {
  if (tar_.empty() || kurzor_ >= z.lista().size() || z.hianyzik() == 0) return;
  const std::uint64_t maradek = keret_.maradek(magMunka, megtakaritva_);
  std::uint64_t lepes = 0;
  while (kurzor_ < z.lista().size() && z.hianyzik() > 0) {
    if (lepes >= maradek) {
      ++munka_.megosztasKimerult;
      break;
    }
    const std::uint32_t a = z.lista()[kurzor_++];
    ++lepes;
    // The entries watching a move to an attribute of their left side that Z
    // lacks, or, where there is none, give their Z.
    std::uint32_t* elozo = &figyelo_[a];
    for (std::uint32_t e = *elozo; e != kNincs && z.hianyzik() > 0 && lepes < maradek;) {
      bejegyzes& b = tar_[e];
      const std::uint32_t kov = b.kovetkezo;
      std::uint32_t w = kNincs;
      for (const std::uint32_t *x = X(b), *vege = x + b.xHossz; x < vege; ++x) {
        ++lepes;
        if (!z.benne_e(*x)) {
          w = *x;
          break;
        }
      }
      if (w == kNincs) {
        lepes += ad(z, b, maradek - std::min(maradek, lepes));
        elozo = &b.kovetkezo;
      } else {
        *elozo = kov;
        b.kovetkezo = figyelo_[w];
        figyelo_[w] = e;
      }
      e = kov;
    }
  }
  kolt(lepes);
}

std::uint64_t zTar::ad(zHalmaz& z, const bejegyzes& e, std::uint64_t maradek) {
  std::uint64_t lepes = 0;
  // Where the stored Z holds what Z lacks of Y, that alone.
  const std::uint32_t *eleje = Z(e), *vege = eleje + e.zHossz;
  std::size_t yben = 0;
  for (const std::uint32_t* b = eleje; b < vege; ++b) {
    ++lepes;
    yben += !z.benne_e(*b) && z.yben_e(*b);
  }
  const bool yBenne = yben == z.hianyzik();
  const std::size_t elotte = z.lista().size();
  if (yBenne) {
    for (const std::uint32_t* b = eleje; b < vege; ++b) {
      if (!z.benne_e(*b) && z.yben_e(*b)) z.betesz(*b, zHalmaz::kMegosztott);
    }
    ++munka_.megosztasValasz;
    if (e.ara > lepes) {
      megtakaritva_ += e.ara - lepes;
      kapott_ += e.ara - lepes;
    }
  } else if (lepes + e.zHossz > maradek) {
    ++munka_.megosztasKimerult;
  } else {
    for (const std::uint32_t* b = eleje; b < vege; ++b) {
      ++lepes;
      if (!z.benne_e(*b)) z.betesz(*b, zHalmaz::kMegosztott);
    }
  }
  hasznalt_ = hasznalt_ || z.lista().size() > elotte;
  return lepes;
}

void zTar::eltesz(sorTabla::tartomany X, const zHalmaz& z, std::uint64_t magMunka,
                  std::uint64_t ara) {
  const auto& Z = z.lista();
  // A Z of X and Y alone says no more than the dependency tested, which
  // some known dependency or closure gave at once.
  if (X.empty() || Z.size() <= X.size() + y_.size()) return;
  const std::size_t meret = X.size() + Z.size() + 8;
  if (4 * meret > 4 * memoriaKeret_) return;
  const std::uint64_t tarolas = meret;
  if (keret_.maradek(magMunka, megtakaritva_) < tarolas) {
    ++munka_.megosztasKimerult;
    return;
  }
  kolt(tarolas);
  ara += kapott_;
  const std::uint64_t kulcs = hasit(X);
  const auto it = xSzerint_.find(kulcs);
  // Z is added to the end of elemek_.
  auto zTesz = [&](bejegyzes& b) {
    b.zEleje = static_cast<std::uint32_t>(elemek_.size());
    b.zHossz = static_cast<std::uint32_t>(Z.size());
    elemek_.insert(elemek_.end(), Z.begin(), Z.end());
  };
  if (it != xSzerint_.end()) {
    bejegyzes& b = tar_[it->second];
    if (std::equal(X.begin(), X.end(), this->X(b), this->X(b) + b.xHossz)) {
      // The larger Z stays; the smaller one's room is not used again.
      if (b.zHossz >= Z.size() || bajtok(Z.size(), false) > 4 * memoriaKeret_) return;
      b.ara = ara;
      zTesz(b);
      return;
    }
  }
  if (bajtok(X.size() + Z.size(), true) > 4 * memoriaKeret_) torol();
  // A word per attribute, made when first needed, as the other tables of
  // the set-up are.
  if (figyelo_.empty()) figyelo_.assign(n_, kNincs);
  const std::uint32_t e = static_cast<std::uint32_t>(tar_.size());
  const std::uint32_t w = X[X.size() - 1];
  tar_.push_back({static_cast<std::uint32_t>(elemek_.size()), static_cast<std::uint32_t>(X.size()),
                  0, 0, figyelo_[w], ara});
  elemek_.insert(elemek_.end(), X.begin(), X.end());
  zTesz(tar_.back());
  figyelo_[w] = e;
  xSzerint_.emplace(kulcs, e);
}

std::size_t zTar::bajtok(std::size_t elemek, bool bejegyzessel) const {
  // A vector about to grow holds twice its capacity.
  auto kapacitas = [](std::size_t meret, std::size_t kap, std::size_t uj) {
    return meret + uj > kap ? std::max(2 * kap, meret + uj) : kap;
  };
  const std::size_t b = bejegyzessel ? 1 : 0;
  return 4 * kapacitas(elemek_.size(), elemek_.capacity(), elemek) +
         sizeof(bejegyzes) * kapacitas(tar_.size(), tar_.capacity(), b) +
         sizeof(void*) * xSzerint_.bucket_count() + kHashCsomopont * (xSzerint_.size() + b);
}

void zTar::torol() {
  kolt(tar_.size());
  // Freed, not only emptied: the budget counts what is held. (Assigning {}
  // would take the initializer-list overload, which keeps the capacity.)
  tar_ = decltype(tar_)();
  elemek_ = decltype(elemek_)();
  xSzerint_ = decltype(xSzerint_)();
  std::fill(figyelo_.begin(), figyelo_.end(), kNincs);
  ++munka_.megosztasTorles;
}
