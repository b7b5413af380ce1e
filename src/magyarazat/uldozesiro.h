// The lossless join's chase step by step (uldozesnaplo.h) in an explanation:
// as the text --minden adds and as JSON. The page writes its steps in the
// same words.

#ifndef RELSEMA_ULDOZESIRO_H_
#define RELSEMA_ULDOZESIRO_H_

#include <string>

#include "magyarazat.h"
#include "nevalak.h"

// Returns the lines of m's chase: the starting tableau, its steps (the first
// kLatszoLepesek), the tableau at the end and the verdict; or a line saying
// why it is not shown. Empty when m has no chase (vanUldozes is false).
std::string uldozesSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu);

// Appends ,"uldozes":{...} when m has a chase: with mutatva true, the
// columns, the tableaux (0 for "a", r for the "b" row r started with), the
// steps and the all-distinguished row; with mutatva false, which budget it
// was past (ok), how much (mennyi) and the budget's figure (hatar).
void uldozesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev);

#endif  // RELSEMA_ULDOZESIRO_H_
