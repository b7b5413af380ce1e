// A stream of pseudo-random numbers that is the same on every platform and
// with every compiler: xoshiro256** (Blackman and Vigna), its state filled by
// splitmix64 from one 64-bit seed. Integer arithmetic only, so that whatever
// is made from a seed is made alike everywhere; the standard library's
// distributions are implementation-defined and are not used with it.

#ifndef RELSEMA_VELETLENSZAM_H_
#define RELSEMA_VELETLENSZAM_H_

#include <cstdint>

// Returns the next output of splitmix64 and advances allapot.
inline std::uint64_t splitmix64(std::uint64_t& allapot) {
  std::uint64_t z = (allapot += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

class veletlenSzam {
 public:
  explicit veletlenSzam(std::uint64_t mag) {
    for (std::uint64_t& s : s_) s = splitmix64(mag);
  }

  // Returns the next 64 bits of the stream.
  std::uint64_t kovetkezo() {
    const std::uint64_t eredmeny = forgat(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = forgat(s_[3], 45);
    return eredmeny;
  }

  // Returns a number in [0, n), each equally likely (outputs past the last
  // whole multiple of n are drawn again). Requires: n > 0.
  std::uint64_t kisebb(std::uint64_t n) {
    const std::uint64_t hatar = UINT64_MAX - UINT64_MAX % n;
    for (;;) {
      const std::uint64_t x = kovetkezo();
      if (x < hatar) return x % n;
    }
  }

  // Returns a number in [also, felso]. Requires: also <= felso < UINT64_MAX.
  std::uint64_t kozott(std::uint64_t also, std::uint64_t felso) {
    return also + kisebb(felso - also + 1);
  }

  // Returns true with the chance szamlalo/nevezo. Requires: nevezo > 0.
  bool esely(std::uint64_t szamlalo, std::uint64_t nevezo) { return kisebb(nevezo) < szamlalo; }

 private:
  static std::uint64_t forgat(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t s_[4];
};

#endif  // RELSEMA_VELETLENSZAM_H_
