// The explanation as the JSON document of relsema-magyaraz --json.

#ifndef RELSEMA_JSONIRO_H_
#define RELSEMA_JSONIRO_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "magyarazat.h"

// Returns one JSON document: an array with an object per file. The warnings'
// texts are in the language; relsema-magyaraz always writes them in Hungarian.
std::string magyarazatJson(const std::vector<fajlMagyarazat>& mind, nyelv ny = nyelv::magyar);

// Gives the same document to kiad in pieces, in order: a piece once it
// passes some tens of kilobytes, at the latest after each dependency, so that
// the document is never held whole (nor, for a file explained with
// levezetesek::mindIrasnal, all its derivations).
void magyarazatJsonIr(const std::vector<fajlMagyarazat>& mind, nyelv ny,
                      const std::function<void(std::string_view)>& kiad);

// Appends s as a JSON string.
void jsonSzoveg(std::string& ki, std::string_view s);

#endif  // RELSEMA_JSONIRO_H_
