/*
 * Implements the attribute-set operations as nested linear scans: each result is built by walking
 * the first operand and asking eleme_e about the other, so sets of sizes a and b cost up to a·b
 * string comparisons.
 */
#include "adatszerk.h"

#include <algorithm>

bool eleme_e(const attributumHalmaz& S, const std::string& a) {
  return std::find(S.begin(), S.end(), a) != S.end();
}

attributumHalmaz metszet(const attributumHalmaz& A, const attributumHalmaz& B) {
  attributumHalmaz eredmeny;
  for (const std::string& x : A) {
    if (eleme_e(B, x)) eredmeny.push_back(x);
  }
  return eredmeny;
}

attributumHalmaz unio(const attributumHalmaz& A, const attributumHalmaz& B) {
  attributumHalmaz eredmeny = A;
  for (const std::string& y : B) {
    if (!eleme_e(A, y)) eredmeny.push_back(y);
  }
  return eredmeny;
}

attributumHalmaz minusz(const attributumHalmaz& A, const attributumHalmaz& B) {
  attributumHalmaz eredmeny;
  for (const std::string& x : A) {
    if (!eleme_e(B, x)) eredmeny.push_back(x);
  }
  return eredmeny;
}

bool reszhalmaz_e(const attributumHalmaz& A, const attributumHalmaz& B) {
  for (const std::string& x : A) {
    if (!eleme_e(B, x)) return false;
  }
  return true;
}

// Inclusion is tested both ways, so {A,A,B} equals {B,A}: order and repetitions are ignored.
bool egyenlo_e(const attributumHalmaz& A, const attributumHalmaz& B) {
  return reszhalmaz_e(A, B) && reszhalmaz_e(B, A);
}
