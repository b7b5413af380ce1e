/*
 * Interns names: nevTar gives each distinct name a dense id in order of first sight, using an
 * open-addressing table of 64-bit slots keyed by a SipHash-2-4 of the name under a per-instance
 * random key.
 */
#include "nevtar.h"

#include <chrono>
#include <cstring>
#include <random>

namespace {

inline std::uint64_t forgat(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline void kor(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1;
  v1 = forgat(v1, 13);
  v1 ^= v0;
  v0 = forgat(v0, 32);
  v2 += v3;
  v3 = forgat(v3, 16);
  v3 ^= v2;
  v0 += v3;
  v3 = forgat(v3, 21);
  v3 ^= v0;
  v2 += v1;
  v1 = forgat(v1, 17);
  v1 ^= v2;
  v2 = forgat(v2, 32);
}

std::uint64_t sipHash24(const std::uint64_t k[2], std::string_view s) {
  std::uint64_t v0 = k[0] ^ 0x736f6d6570736575ull, v1 = k[1] ^ 0x646f72616e646f6dull,
                v2 = k[0] ^ 0x6c7967656e657261ull, v3 = k[1] ^ 0x7465646279746573ull;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  // Bytes are read in 8-byte little-endian words on any host; the remainder, with the length mod
  // 256 in the top byte, forms the last word, so an 11-byte name gives one full word and a last
  // word holding 3 bytes and 11.
  const std::size_t teljes = s.size() & ~std::size_t{7};
  for (std::size_t i = 0; i < teljes; i += 8) {
    std::uint64_t m = 0;
    for (int j = 7; j >= 0; --j) m = (m << 8) | p[i + j];
    v3 ^= m;
    kor(v0, v1, v2, v3);
    kor(v0, v1, v2, v3);
    v0 ^= m;
  }
  std::uint64_t b = static_cast<std::uint64_t>(s.size()) << 56;
  for (std::size_t j = s.size() - teljes; j-- > 0;) b |= std::uint64_t{p[teljes + j]} << (8 * j);
  v3 ^= b;
  kor(v0, v1, v2, v3);
  kor(v0, v1, v2, v3);
  v0 ^= b;
  v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) kor(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace

veletlenHasito::veletlenHasito() {
  // The clock and an address only back up a random_device that gives
  // nothing on some systems.
  std::uint64_t tartalek =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  tartalek ^= reinterpret_cast<std::uintptr_t>(this);
  kulcs_[0] = tartalek;
  kulcs_[1] = ~tartalek * 0x9e3779b97f4a7c15ull;
  // If random_device throws, the key built from the clock and the address stays in use.
  try {
    std::random_device veletlen;
    for (std::uint64_t& k : kulcs_) {
      k ^= (std::uint64_t{veletlen()} << 32) ^ veletlen();
    }
  } catch (const std::exception&) {
  }
}

std::uint64_t veletlenHasito::operator()(std::string_view bajtok) const {
  return sipHash24(kulcs_, bajtok);
}

nevTar::nevTar() : helyek_(16, 0) {}

std::uint32_t nevTar::hasit(std::string_view nev) const {
  // Only the high 32 bits are kept; they are also stored in the slot, so a probe compares hashes
  // before names.
  return static_cast<std::uint32_t>(hasito_(nev) >> 32);
}

std::vector<std::string_view> nevTar::nevekAtad() {
  std::vector<std::string_view> nevek;
  nevek.swap(nevek_);
  // The names leave in id order (index = id) and the table starts again at 16 empty slots, so
  // later ids count from 0 again.
  std::vector<std::uint64_t>(16, 0).swap(helyek_);
  return nevek;
}

std::size_t nevTar::hely(std::string_view nev, std::uint32_t h) const {
  const std::size_t maszk = helyek_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    const std::uint64_t t = helyek_[i];
    // A slot holds the hash in its high half and the id plus one in its low half, so zero marks an
    // empty slot and the probe stops there.
    if (t == 0) return i;
    if (t >> 32 == h && nevek_[static_cast<std::uint32_t>(t) - 1] == nev) return i;
  }
}

void nevTar::novel() {
  std::vector<std::uint64_t> regi(2 * helyek_.size(), 0);
  regi.swap(helyek_);
  const std::size_t maszk = helyek_.size() - 1;
  for (const std::uint64_t t : regi) {
    if (t == 0) continue;
    // Slots are placed again from their stored hash alone, with no name read; the size stays a
    // power of two, so the mask still works.
    std::size_t i = (t >> 32) & maszk;
    while (helyek_[i] != 0) i = (i + 1) & maszk;
    helyek_[i] = t;
  }
}

std::uint32_t nevTar::azonosit(std::string_view nev) {
  const std::uint32_t h = hasit(nev);
  std::size_t i = hely(nev, h);
  if (helyek_[i] != 0) return static_cast<std::uint32_t>(helyek_[i]) - 1;
  // At most three quarters of the slots are taken: a slot holds the hash,
  // so a probe seldom reads a name, and eight slots share a cache line.
  if (4 * (nevek_.size() + 1) > 3 * helyek_.size()) {
    // With 16 slots, a thirteenth name gives 4·13 = 52 > 48 and doubles the table to 32; the free
    // slot must then be found again.
    novel();
    i = hely(nev, h);
  }
  nevek_.push_back(nev);
  helyek_[i] = (std::uint64_t{h} << 32) | nevek_.size();
  return static_cast<std::uint32_t>(nevek_.size() - 1);
}

std::uint32_t nevTar::keres(std::string_view nev) const {
  const std::uint64_t t = helyek_[hely(nev, hasit(nev))];
  return t == 0 ? kNincs : static_cast<std::uint32_t>(t) - 1;
}
