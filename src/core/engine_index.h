// Look-up tables of the face and corner stages: Miller indices to the first face that
// carries them, points to the first corner within the merge distance, normals to the
// first face within a tolerance. They answer exactly what a scan of the table in order
// would answer, in constant time per query: small open-addressing hash tables that
// double when half full.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/tolerances.h"

namespace vx {

namespace indexdetail {

inline std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
  std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full ^ c * 0x165667B19E3779F9ull;
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9ull;
  return x ^ (x >> 32);
}

// A power of two of at least 64 and twice n.
inline std::size_t tablesize(int n)
{
  std::size_t size = 64;
  while (size < 2 * static_cast<std::size_t>(n > 0 ? n : 0)) size *= 2;
  return size;
}

}  // namespace indexdetail

// (h k l) -> the smallest face number entered with those indices.
class HklIndex {
public:
  // Forgets every entry; room for about `expected` entries before the table grows.
  void clear(int expected = 0)
  {
    slots_.assign(indexdetail::tablesize(expected), Slot{});
    used_ = 0;
  }

  // Enters face f (>= 1) with indices h; a face already entered with h and a smaller
  // number stays.
  void add(const int h[3], int f)
  {
    if (slots_.empty()) clear();
    if (2 * (used_ + 1) > static_cast<int>(slots_.size())) grow();
    Slot& s = slots_[probe(slots_, h)];
    if (s.face != 0) {
      if (f < s.face) s.face = f;
      return;
    }
    s = {h[0], h[1], h[2], f};
    used_++;
  }

  // The face entered with h; 0 when none.
  int find(const int h[3]) const { return slots_.empty() ? 0 : slots_[probe(slots_, h)].face; }

private:
  struct Slot {
    int h = 0, k = 0, l = 0;
    int face = 0;  // 0: empty
  };
  std::vector<Slot> slots_;
  std::vector<Slot> spare_;  // the next table while growing (kept for its storage)
  int used_ = 0;

  // The slot of h, or the empty slot where h would go.
  static std::size_t probe(const std::vector<Slot>& slots, const int h[3])
  {
    std::size_t mask = slots.size() - 1;
    std::size_t i = indexdetail::mix(static_cast<std::uint32_t>(h[0]), static_cast<std::uint32_t>(h[1]),
                                     static_cast<std::uint32_t>(h[2])) & mask;
    for (;; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (s.face == 0 || (s.h == h[0] && s.k == h[1] && s.l == h[2])) return i;
    }
  }

  void grow()
  {
    spare_.assign(slots_.size() * 2, Slot{});
    for (const Slot& s : slots_)
      if (s.face != 0) {
        const int h[3] = {s.h, s.k, s.l};
        spare_[probe(spare_, h)] = s;
      }
    slots_.swap(spare_);
  }
};

// Points numbered in increasing order -> the smallest number of a point that lies
// within a tolerance of a query point in every coordinate. The tolerance of the index
// (at least 1e-5) sets its grid; a query may ask for that tolerance or a smaller one.
class PointIndex {
public:
  explicit PointIndex(double tol) : tol_(tol), cell_(kCells * tol) {}

  // Forgets every point; room for about `expected` points before the grid grows.
  void clear(int expected = 0)
  {
    cells_.assign(indexdetail::tablesize(expected), Cell{});
    used_ = 0;
    next_.clear();
    xyz_.clear();
  }

  // Enters point n: the first point entered after clear() may have any number, each
  // later one the number after the last.
  void add(const double p[3], int n)
  {
    if (cells_.empty()) clear();
    if (xyz_.empty()) base_ = n;
    int i = static_cast<int>(next_.size());
    xyz_.insert(xyz_.end(), p, p + 3);
    next_.push_back(-1);
    if (!near(p, kNear)) return;
    long long key[3];
    for (int k = 0; k < 3; k++) key[k] = floorll(p[k] / cell_);
    if (2 * (used_ + 1) > static_cast<int>(cells_.size())) grow();
    Cell& c = cells_[probe(cells_, key)];
    if (c.first < 0) {
      c = {{key[0], key[1], key[2]}, i, i};
      used_++;
    } else {
      next_[c.last] = i;
      c.last = i;
    }
  }

  // Number of points entered, and the number the next one must have.
  int size() const { return static_cast<int>(next_.size()); }
  int nextnumber() const { return base_ + size(); }

  // The smallest number of an entered point within tol of q in every coordinate
  // (|p - q| <= tol as computed); 0 when none.
  int find(const double q[3], double tol) const
  {
    if (xyz_.empty()) return 0;
    if (!near(q, kNear - 1.0) || !(tol <= tol_)) {
      // Far out, not finite, or finer than the grid holds: a scan.
      for (int i = 0; i < size(); i++)
        if (within(&xyz_[3 * i], q, tol)) return base_ + i;
      return 0;
    }
    double window = tol + 0.5 * tol_;
    long long lo[3], hi[3];
    for (int k = 0; k < 3; k++) {
      lo[k] = floorll((q[k] - window) / cell_);
      hi[k] = floorll((q[k] + window) / cell_);
    }
    int best = -1;
    long long key[3];
    for (key[0] = lo[0]; key[0] <= hi[0]; key[0]++)
      for (key[1] = lo[1]; key[1] <= hi[1]; key[1]++)
        for (key[2] = lo[2]; key[2] <= hi[2]; key[2]++) {
          const Cell& c = cells_[probe(cells_, key)];
          for (int i = c.first; i >= 0 && (best < 0 || i < best); i = next_[i])
            if (within(&xyz_[3 * i], q, tol)) {
              best = i;
              break;
            }
        }
    return best < 0 ? 0 : base_ + best;
  }
  int find(const double q[3]) const { return find(q, tol_); }

private:
  // Grid cells of 32 tolerances; a query looks at the cells within its tolerance and
  // half the index's, which hold every point within the tolerance even after the
  // rounding of the coordinates' differences (below 1e-7 up to |x| = 1e9, against at
  // least 5e-6). Points beyond 1e9 in a coordinate (or not finite) stay out of the
  // grid: they are within the tolerance of no point inside 1e9 - 1, and a query beyond
  // that is answered by a scan.
  static constexpr double kCells = 32.0;
  static constexpr double kNear = 1e9;
  struct Cell {
    long long key[3] = {0, 0, 0};
    int first = -1, last = -1;  // first < 0: empty
  };
  double tol_, cell_;
  std::vector<Cell> cells_;
  std::vector<Cell> spare_;  // the next grid while growing (kept for its storage)
  std::vector<int> next_;    // next point in the same cell, -1 at the end
  std::vector<double> xyz_;  // coordinates of the points, 3 per point
  int used_ = 0;
  int base_ = 0;

  static bool within(const double* p, const double* q, double tol)
  {
    return std::fabs(p[0] - q[0]) <= tol && std::fabs(p[1] - q[1]) <= tol && std::fabs(p[2] - q[2]) <= tol;
  }

  static bool near(const double p[3], double limit)
  {
    return std::fabs(p[0]) <= limit && std::fabs(p[1]) <= limit && std::fabs(p[2]) <= limit;
  }

  // floor for |x| well inside the range of long long.
  static long long floorll(double x)
  {
    long long t = static_cast<long long>(x);
    return t - (x < static_cast<double>(t) ? 1 : 0);
  }

  static std::size_t probe(const std::vector<Cell>& cells, const long long k[3])
  {
    std::size_t mask = cells.size() - 1;
    std::size_t i = indexdetail::mix(static_cast<std::uint64_t>(k[0]), static_cast<std::uint64_t>(k[1]),
                                     static_cast<std::uint64_t>(k[2])) & mask;
    for (;; i = (i + 1) & mask) {
      const Cell& c = cells[i];
      if (c.first < 0 || (c.key[0] == k[0] && c.key[1] == k[1] && c.key[2] == k[2])) return i;
    }
  }

  void grow()
  {
    spare_.assign(cells_.size() * 2, Cell{});
    for (const Cell& c : cells_)
      if (c.first >= 0) spare_[probe(spare_, c.key)] = c;
    cells_.swap(spare_);
  }
};

}  // namespace vx
