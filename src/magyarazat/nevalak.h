// Names as people and scripts see them: UTF-8 as they are when the whole
// description is valid UTF-8, otherwise read as Windows-1250. Each name is
// converted once, however often it is shown.

#ifndef RELSEMA_NEVALAK_H_
#define RELSEMA_NEVALAK_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "kodolas.h"

// True when s holds a control byte, which a terminal would act on.
inline bool vezerlo_e(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return true;
  }
  return false;
}

// Returns s with each control byte written out: \t, \r, \n, else \xHH.
inline std::string lathatoAlak(std::string_view s) {
  static const char kJegyek[] = "0123456789abcdef";
  std::string k;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\t') {
      k += "\\t";
    } else if (c == '\r') {
      k += "\\r";
    } else if (c == '\n') {
      k += "\\n";
    } else if (b < 0x20 || b == 0x7f) {
      k += "\\x";
      k += kJegyek[b >> 4];
      k += kJegyek[b & 15];
    } else {
      k += c;
    }
  }
  return k;
}

class nevAlak {
 public:
  // With lathato, control bytes are written out, as text for people needs;
  // JSON escapes them itself.
  explicit nevAlak(bool utf8, bool lathato = false) : utf8_(utf8), lathato_(lathato) {}

  // Returns nev as UTF-8. Requires: nev's bytes outlive this object.
  std::string_view operator()(std::string_view nev) const {
    const bool kiirni = lathato_ && vezerlo_e(nev);
    if (utf8_ && !kiirni) return nev;
    auto it = atirt_.find(nev);
    if (it == atirt_.end()) {
      std::string a = utf8_ ? std::string(nev) : win1250bol(nev);
      it = atirt_.emplace(nev, kiirni ? lathatoAlak(a) : std::move(a)).first;
    }
    return it->second;
  }

 private:
  bool utf8_, lathato_;
  mutable std::unordered_map<std::string_view, std::string> atirt_;
};

#endif  // RELSEMA_NEVALAK_H_
