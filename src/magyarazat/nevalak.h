// Names as people and scripts see them: UTF-8 as they are when the whole
// description is valid UTF-8, otherwise read as Windows-1250. Each name is
// converted once, however often it is shown.

#ifndef RELSEMA_NEVALAK_H_
#define RELSEMA_NEVALAK_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "kodolas.h"

class nevAlak {
 public:
  explicit nevAlak(bool utf8) : utf8_(utf8) {}

  // Returns nev as UTF-8. Requires: nev's bytes outlive this object.
  std::string_view operator()(std::string_view nev) const {
    if (utf8_) return nev;
    auto it = atirt_.find(nev);
    if (it == atirt_.end()) it = atirt_.emplace(nev, win1250bol(nev)).first;
    return it->second;
  }

 private:
  bool utf8_;
  mutable std::unordered_map<std::string_view, std::string> atirt_;
};

#endif  // RELSEMA_NEVALAK_H_
