// Whether a text is one JSON value (RFC 8259), written out by its grammar:
// what the explanation's JSON must be for any script to read it.

#ifndef RELSEMA_JSONELLENOR_H_
#define RELSEMA_JSONELLENOR_H_

#include <cstddef>
#include <string_view>

// Recursive descent with one shared cursor p_: each method reads at p_, moves past what it accepts
// and returns false at the first byte outside the grammar; only ervenyes_e makes an instance.
class jsonEllenor {
 public:
  // Returns true when s is one JSON value with blanks around it.
  static bool ervenyes_e(std::string_view s) {
    jsonEllenor e(s);
    e.ures();
    if (!e.ertek(0)) return false;
    e.ures();
    // Requiring p_ to reach the end rejects text after a complete value, such as "1 2".
    return e.p_ == s.size();
  }

 private:
  explicit jsonEllenor(std::string_view s) : s_(s) {}

  bool van_e() const { return p_ < s_.size(); }
  char c() const { return s_[p_]; }
  void ures() {
    while (van_e() && (c() == ' ' || c() == '\t' || c() == '\n' || c() == '\r')) ++p_;
  }
  bool szo(std::string_view w) {
    if (s_.substr(p_, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }
  bool szoveg() {
    if (!van_e() || c() != '"') return false;
    for (++p_; van_e(); ++p_) {
      const auto b = static_cast<unsigned char>(c());
      // Raw bytes below 0x20 are refused inside a string; bytes from 0x80 up pass unchecked.
      if (b < 0x20) return false;
      if (c() == '"') return ++p_, true;
      if (c() != '\\') continue;
      if (++p_ == s_.size()) return false;
      if (c() == 'u') {
        for (int i = 0; i < 4; ++i) {
          if (++p_ == s_.size() || !hexa_e(c())) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(c()) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  static bool hexa_e(char h) {
    return (h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F');
  }
  bool jegyek() {
    const std::size_t eleje = p_;
    while (van_e() && c() >= '0' && c() <= '9') ++p_;
    return p_ > eleje;
  }
  bool szam() {
    if (van_e() && c() == '-') ++p_;
    // A leading 0 stands alone, so in "01" the number ends after 0 and the leftover "1" fails in
    // the caller.
    if (van_e() && c() == '0') {
      ++p_;
    } else if (!jegyek()) {
      return false;
    }
    // A dot needs at least one digit after it: "1." fails, "1.5" passes.
    if (van_e() && c() == '.' && (++p_, !jegyek())) return false;
    if (van_e() && (c() == 'e' || c() == 'E')) {
      ++p_;
      if (van_e() && (c() == '+' || c() == '-')) ++p_;
      if (!jegyek()) return false;
    }
    return true;
  }
  // A list of values (or of members, in an object) up to zaro.
  bool sorozat(char zaro, bool objektum, int melyseg) {
    // Steps over the opening bracket that ertek has already seen.
    ++p_;
    ures();
    // Only an empty container may close right away; "[1,]" fails because after a comma the loop
    // requires a value.
    if (van_e() && c() == zaro) return ++p_, true;
    for (;;) {
      ures();
      if (objektum) {
        if (!szoveg()) return false;
        ures();
        if (!szo(":")) return false;
        ures();
      }
      if (!ertek(melyseg + 1)) return false;
      ures();
      if (!van_e()) return false;
      if (c() == zaro) return ++p_, true;
      if (c() != ',') return false;
      ++p_;
    }
  }
  bool ertek(int melyseg) {
    // A value nested more than 256 containers deep is rejected, which bounds the recursion.
    if (!van_e() || melyseg > 256) return false;
    switch (c()) {
      case '{':
        return sorozat('}', true, melyseg);
      case '[':
        return sorozat(']', false, melyseg);
      case '"':
        return szoveg();
      case 't':
        // szo checks only the literal; in "trueX" the caller fails on X, where a comma, bracket or
        // end is required.
        return szo("true");
      case 'f':
        return szo("false");
      case 'n':
        return szo("null");
      default:
        // Any other byte, such as a stray '}' or a letter, goes to szam, which fails with no
        // digit.
        return szam();
    }
  }

  std::string_view s_;
  std::size_t p_ = 0;
};

#endif  // RELSEMA_JSONELLENOR_H_
