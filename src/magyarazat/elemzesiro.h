// The keys and normal forms of an explanation, as text lines and as JSON
// members, for szovegiro and jsoniro.

#ifndef RELSEMA_ELEMZESIRO_H_
#define RELSEMA_ELEMZESIRO_H_

#include <functional>
#include <string>
#include <string_view>

#include "magyarazat.h"
#include "nevalak.h"

// m's attributes as the text shows them, at most kLatszoNevek names and a
// count of the rest: a set "{A, B}", sets one after another "{A}, {B, C}",
// and a side of a dependency "A,B". Lista holds attribute numbers.
template <class Lista>
std::string halmazSzovege(const Lista& l, const fajlMagyarazat& m, const nevAlak& nev) {
  std::string s = "{";
  std::size_t i = 0;
  for (std::uint32_t a : l) {
    if (i == kLatszoNevek) {
      s += ", … (+" + std::to_string(l.size() - i) + ")";
      break;
    }
    s += (i++ ? ", " : "") + std::string(nev(m.nevek[a]));
  }
  return s + "}";
}
std::string halmazokSzovege(const std::vector<attributumLista>& k, const fajlMagyarazat& m,
                            const nevAlak& nev);
template <class Lista>
std::string oldalSzovege(const Lista& l, const fajlMagyarazat& m, const nevAlak& nev) {
  std::string s;
  std::size_t i = 0;
  for (std::uint32_t a : l) {
    if (i == kLatszoNevek) {
      s += ",… (+" + std::to_string(l.size() - i) + ")";
      break;
    }
    s += (i++ ? "," : "") + std::string(nev(m.nevek[a]));
  }
  return s;
}

// Returns the line of the keys of all the attributes, then a line for each
// component with its normal form, its keys and what breaks the next form;
// with minden, under each the cover of its projection.
std::string elemzesSorai(const fajlMagyarazat& m, const nevAlak& nev, nyelv ny,
                         bool minden = false);

// Appends ,"normalforma":…,"serto":… of k ("BCNF"…"1NF" or null, and the
// witness or null); lista appends a list of attributes as names.
void formaJson(std::string& ki, const komponensElemzes& k,
               const std::function<void(const attributumLista&)>& lista);

// Appends ,"kulcsok":…,"elsodlegesek":…,"komponensElemzes":[…] to ki;
// szoveg appends one name as a JSON string.
void elemzesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
                 const std::function<void(std::string&, std::string_view)>& szoveg);

// The weakest normal form of the components ("-" for none, "?" when one is
// not decided).
std::string leggyengebbForma(const fajlMagyarazat& m);

#endif  // RELSEMA_ELEMZESIRO_H_
