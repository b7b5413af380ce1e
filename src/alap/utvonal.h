// Files by path, where a path is UTF-8 on every system. Windows gets it
// through its wide-character interface, so any name it can hold works,
// whatever the system's code page.

#ifndef RELSEMA_UTVONAL_H_
#define RELSEMA_UTVONAL_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Returns the file opened as std::fopen would, or null.
std::FILE* fajlMegnyit(const char* utvonal, const char* mod);

// Returns true when utvonal names a regular file; *meret gets its size.
bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret);

// Returns true when utvonal names a folder.
bool mappa_e(const char* utvonal);

// Puts into nevek the names of the regular files in the folder whose names
// end in ".txt" (in any letter case), sorted by their bytes; not those of
// its subfolders. Returns false when the folder cannot be read.
bool txtFajlok(const char* mappa, std::vector<std::string>& nevek);

#endif  // RELSEMA_UTVONAL_H_
