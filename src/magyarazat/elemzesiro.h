// The keys and normal forms of an explanation, as text lines and as JSON
// members, for szovegiro and jsoniro.

#ifndef RELSEMA_ELEMZESIRO_H_
#define RELSEMA_ELEMZESIRO_H_

#include <functional>
#include <string>
#include <string_view>

#include "magyarazat.h"
#include "nevalak.h"

// Returns the line of the keys of all the attributes, then a line for each
// component with its normal form, its keys and what breaks the next form;
// with minden, under each the cover of its projection.
std::string elemzesSorai(const fajlMagyarazat& m, const nevAlak& nev, nyelv ny,
                         bool minden = false);

// Appends ,"kulcsok":…,"elsodlegesek":…,"komponensElemzes":[…] to ki;
// szoveg appends one name as a JSON string.
void elemzesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
                 const std::function<void(std::string&, std::string_view)>& szoveg);

// The weakest normal form of the components ("-" for none, "?" when one is
// not decided).
std::string leggyengebbForma(const fajlMagyarazat& m);

#endif  // RELSEMA_ELEMZESIRO_H_
