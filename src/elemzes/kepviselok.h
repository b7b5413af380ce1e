// Attributes that imply each other through dependencies with one attribute
// on the left: a strongly connected component of those, found by Tarjan's
// method without recursion, has one closure. A closure over the
// representatives crosses a cycle in one step, where it would otherwise
// walk all of it.

#ifndef RELSEMA_KEPVISELOK_H_
#define RELSEMA_KEPVISELOK_H_

#include <cstdint>
#include <vector>

#include "sortabla.h"

using attributumLista = std::vector<std::uint32_t>;

// Returns for each of the n attributes the first of its component, and in
// kBal, kJobb the dependencies (bal, jobb) over those representatives, each
// row sorted, those left with an empty right side dropped.
attributumLista kepviselok(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                           sorTabla& kBal, sorTabla& kJobb);

#endif  // RELSEMA_KEPVISELOK_H_
