// The strongly connected components of a directed graph given as a table of
// out-edges: Tarjan's algorithm (Tarjan, Depth-first search and linear graph
// algorithms, SIAM J. Comput. 1(2), 1972), without recursion, so that a path
// of millions of vertices needs no deep stack. Time and memory linear in the
// vertices and edges.

#ifndef RELSEMA_EROSRESZEK_H_
#define RELSEMA_EROSRESZEK_H_

#include <cstdint>
#include <vector>

#include "sortabla.h"

// Returns, for each vertex of g (row v holds v's out-neighbours), the number
// of its strongly connected component, 0..*darab-1, sinks first: an edge
// v -> w never leads to a component of a higher number. *darab gets their
// count.
std::vector<std::uint32_t> erosKomponensek(const sorTabla& g, std::uint32_t* darab);

// Returns, for each vertex of g, the least vertex of its strongly connected
// component.
std::vector<std::uint32_t> legkisebbTagok(const sorTabla& g);

#endif  // RELSEMA_EROSRESZEK_H_
