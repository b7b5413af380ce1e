// Names as UTF-8 for people and scripts: a description's bytes are shown as
// UTF-8 when the whole file is valid UTF-8, otherwise read as Windows-1250.

#ifndef RELSEMA_KODOLAS_H_
#define RELSEMA_KODOLAS_H_

#include <string>
#include <string_view>

// Returns true when s is valid UTF-8.
bool utf8_e(std::string_view s);

// Returns the UTF-8 form of Windows-1250 text; bytes that code page leaves
// undefined become U+FFFD.
std::string win1250bol(std::string_view s);

// Returns s as UTF-8: as it is when utf8 is set, else read as Windows-1250.
inline std::string utf8Kent(std::string_view s, bool utf8) {
  return utf8 ? std::string(s) : win1250bol(s);
}

#endif  // RELSEMA_KODOLAS_H_
