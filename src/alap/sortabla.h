// Rows of integers laid out flat: row r is elem[kezdet[r]] up to
// elem[kezdet[r + 1]], the layout of a sparse matrix stored by rows.

#ifndef RELSEMA_SORTABLA_H_
#define RELSEMA_SORTABLA_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class sorTabla {
 public:
  using parok = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

  // The integers of one row, to loop over.
  class tartomany {
   public:
    tartomany() = default;
    tartomany(const std::uint32_t* eleje, const std::uint32_t* vege) : eleje_(eleje), vege_(vege) {}
    const std::uint32_t* begin() const { return eleje_; }
    const std::uint32_t* end() const { return vege_; }
    std::size_t size() const { return static_cast<std::size_t>(vege_ - eleje_); }
    bool empty() const { return eleje_ == vege_; }
    std::uint32_t operator[](std::size_t i) const { return eleje_[i]; }

   private:
    const std::uint32_t* eleje_ = nullptr;
    const std::uint32_t* vege_ = nullptr;
  };

  sorTabla() = default;

  // Returns sorok rows holding the values of the (row, value) pairs, each
  // row in the order of the pairs. Requires: every row is below sorok.
  static sorTabla parokbol(std::size_t sorok, const parok& p) {
    sorTabla t;
    t.kezdet_.assign(sorok + 1, 0);
    for (const auto& x : p) ++t.kezdet_[x.first + 1];
    for (std::size_t r = 0; r < sorok; ++r) t.kezdet_[r + 1] += t.kezdet_[r];
    t.elem_.resize(p.size());
    std::vector<std::uint32_t> hely(t.kezdet_.begin(), t.kezdet_.end() - 1);
    for (const auto& x : p) t.elem_[hely[x.first]++] = x.second;
    return t;
  }

  // Returns, for each value below ertekek, the rows that hold it, by
  // increasing row. Requires: every value is below ertekek.
  sorTabla megfordit(std::size_t ertekek) const {
    sorTabla t;
    t.kezdet_.assign(ertekek + 1, 0);
    for (std::uint32_t x : elem_) ++t.kezdet_[x + 1];
    for (std::size_t v = 0; v < ertekek; ++v) t.kezdet_[v + 1] += t.kezdet_[v];
    t.elem_.resize(elem_.size());
    std::vector<std::uint32_t> hely(t.kezdet_.begin(), t.kezdet_.end() - 1);
    for (std::uint32_t r = 0; r < sorokSzama(); ++r) {
      for (std::uint32_t x : sor(r)) t.elem_[hely[x]++] = r;
    }
    return t;
  }

  // Makes room for sorok more rows of elemek more integers in all, so that
  // appending them copies nothing.
  void lefoglal(std::size_t sorok, std::size_t elemek) {
    kezdet_.reserve(kezdet_.size() + sorok);
    elem_.reserve(elem_.size() + elemek);
  }

  // Appends a row holding [eleje, vege).
  template <class It>
  void hozzaad(It eleje, It vege) {
    elem_.insert(elem_.end(), eleje, vege);
    kezdet_.push_back(static_cast<std::uint32_t>(elem_.size()));
  }

  // Returns the bytes it holds, by capacity, once sorok more rows of elemek
  // more integers in all are appended: a full vector grows to twice its
  // size, or to what it must hold when that is more.
  std::size_t bajtokUtana(std::size_t sorok, std::size_t elemek) const {
    return (kapacitasUtana(kezdet_, sorok) + kapacitasUtana(elem_, elemek)) * sizeof(std::uint32_t);
  }
  template <class T>
  static std::size_t kapacitasUtana(const std::vector<T>& v, std::size_t tobb) {
    if (v.size() + tobb <= v.capacity()) return v.capacity();
    return v.size() + std::max(v.size(), tobb);
  }

  tartomany sor(std::uint32_t r) const {
    return {elem_.data() + kezdet_[r], elem_.data() + kezdet_[r + 1]};
  }
  std::uint32_t hossz(std::uint32_t r) const { return kezdet_[r + 1] - kezdet_[r]; }
  std::uint32_t sorokSzama() const { return static_cast<std::uint32_t>(kezdet_.size() - 1); }
  std::size_t elemSzam() const { return elem_.size(); }

  void sorokatRendez() {
    for (std::uint32_t r = 0; r < sorokSzama(); ++r) {
      std::sort(elem_.begin() + kezdet_[r], elem_.begin() + kezdet_[r + 1]);
    }
  }

 private:
  friend class sorTablaEpito;
  std::vector<std::uint32_t> kezdet_{0}, elem_;
};

// Rows built in place in two passes over the same (row, value) pairs:
// first each is counted, then, after kitolt(), each is put, in the same
// order; no list of the pairs is made. kesz() returns the rows, each in
// the order its values were put.
class sorTablaEpito {
 public:
  explicit sorTablaEpito(std::size_t sorok) { t_.kezdet_.assign(sorok + 1, 0); }
  void szamol(std::uint32_t r) { ++t_.kezdet_[r + 1]; }
  void kitolt() {
    // kezdet_[r] becomes the start of row r and is moved on as row r is
    // put, so that it ends at the start of row r + 1.
    const std::size_t sorok = t_.kezdet_.size() - 1;
    std::uint32_t osszeg = 0;
    for (std::size_t r = 0; r < sorok; ++r) {
      const std::uint32_t db = t_.kezdet_[r + 1];
      t_.kezdet_[r] = osszeg;
      osszeg += db;
    }
    t_.kezdet_[sorok] = osszeg;
    t_.elem_.resize(osszeg);
  }
  void betesz(std::uint32_t r, std::uint32_t x) { t_.elem_[t_.kezdet_[r]++] = x; }
  sorTabla kesz() {
    std::copy_backward(t_.kezdet_.begin(), t_.kezdet_.end() - 1, t_.kezdet_.end());
    t_.kezdet_[0] = 0;
    return std::move(t_);
  }

 private:
  sorTabla t_;
};

#endif  // RELSEMA_SORTABLA_H_
