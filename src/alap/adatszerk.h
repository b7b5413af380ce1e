// Attribute sets: ordered sequences of attribute names, used as sets.
//
// An attribute is a byte string; two attributes are the same only when their
// bytes are equal. The operations never sort or remove repetitions, and
// none of them modifies its operands. Each one is a plain linear scan.

#ifndef RELSEMA_ADATSZERK_H_
#define RELSEMA_ADATSZERK_H_

#include <string>
#include <utility>
#include <vector>

using attributumHalmaz = std::vector<std::string>;
// A functional dependency: the left side and the right side.
using fuggoseg = std::pair<attributumHalmaz, attributumHalmaz>;

// Returns true when a occurs in S.
bool eleme_e(const attributumHalmaz& S, const std::string& a);

// Returns the members of A that occur in B, in A's order and with A's
// repetitions.
attributumHalmaz metszet(const attributumHalmaz& A, const attributumHalmaz& B);

// Returns A followed by every member of B that does not occur in A, in B's
// order. Membership is tested against A alone, so a member missing from A is
// appended once for each time it stands in B.
attributumHalmaz unio(const attributumHalmaz& A, const attributumHalmaz& B);

// Returns the members of A that do not occur in B, in A's order.
attributumHalmaz minusz(const attributumHalmaz& A, const attributumHalmaz& B);

// Returns true when every member of A occurs in B (always for an empty A).
bool reszhalmaz_e(const attributumHalmaz& A, const attributumHalmaz& B);

// Returns true when A and B hold the same attributes, whatever their order
// and repetitions.
bool egyenlo_e(const attributumHalmaz& A, const attributumHalmaz& B);

#endif  // RELSEMA_ADATSZERK_H_
