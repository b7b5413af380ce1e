// A table that numbers attribute names 0, 1, 2, ... in the order they are
// first given.
//
// The slots are found by SipHash-2-4 (Aumasson and Bernstein, SipHash: a fast
// short-input PRF, INDOCRYPT 2012) under a key drawn at random for each
// table, with linear probing. Without the key no input can make its names
// meet in one slot, so a lookup takes expected constant time whatever the
// names are.

#ifndef RELSEMA_NEVTAR_H_
#define RELSEMA_NEVTAR_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A hash of byte strings, SipHash-2-4 under a key drawn at random for each
// hasher: without the key no input can make its strings meet.
class veletlenHasito {
 public:
  veletlenHasito();
  std::uint64_t operator()(std::string_view bajtok) const;

 private:
  std::uint64_t kulcs_[2];
};

class nevTar {
 public:
  static constexpr std::uint32_t kNincs = UINT32_MAX;

  nevTar();

  // Returns the number of nev, giving it the next number when it is new.
  // Requires: the bytes of nev outlive the table.
  std::uint32_t azonosit(std::string_view nev);

  // Makes room for the names of up to nevek numbers, so that they are not
  // copied as they come; room not used is not touched.
  void lefoglal(std::size_t nevek) { nevek_.reserve(nevek); }

  // Returns the number of nev, or kNincs when it has none.
  std::uint32_t keres(std::string_view nev) const;

  std::uint32_t meret() const { return static_cast<std::uint32_t>(nevek_.size()); }

  // The names by number.
  const std::vector<std::string_view>& nevek() const { return nevek_; }

  // Returns the names by number and empties the table, so that they are not
  // copied and the slots are freed.
  std::vector<std::string_view> nevekAtad();

 private:
  std::uint32_t hasit(std::string_view nev) const;
  // Returns the slot that holds nev, or the empty slot where it belongs.
  std::size_t hely(std::string_view nev, std::uint32_t h) const;
  void novel();

  veletlenHasito hasito_;
  std::vector<std::string_view> nevek_;
  // A slot is 0 when empty, else the number plus one in the low half and
  // the name's hash in the high half, so that probing seldom reads a name.
  std::vector<std::uint64_t> helyek_;
};

#endif  // RELSEMA_NEVTAR_H_
