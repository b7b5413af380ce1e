// Files by path, where a path is UTF-8 on every system. Windows gets it
// through its wide-character interface, so any name it can hold works,
// whatever the system's code page.

#ifndef RELSEMA_UTVONAL_H_
#define RELSEMA_UTVONAL_H_

#include <cstdint>
#include <cstdio>
#include <string>

// Returns the file opened as std::fopen would, or null.
std::FILE* fajlMegnyit(const char* utvonal, const char* mod);

// Returns true when utvonal names a regular file; *meret gets its size.
bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret);

#endif  // RELSEMA_UTVONAL_H_
