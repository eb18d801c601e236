// Corner solves of the twin stages (the composition-plane cut, the intercrystal corners)
// through iloop with join 1, passing over the triples whose point is certain to leave
// the corner table as it is: the point is cut off and joins no corner, or the corners
// it would join have its faces already (or keep out those that a crystal's faces cut
// off). Most triples of the twin stages are of this kind: a face plane crosses the
// line of an edge outside the crystals, or at a corner found before. The test costs a
// 3 x 3 solve, a look-up in a grid of the corners and mostly one or two faces, against
// iloop's scan of all corners and all faces.
#pragma once

#include <cstdint>
#include <vector>

#include "core/tolerances.h"

namespace vx {

class TwinSolver {
public:
  TwinSolver() = default;
  TwinSolver(const TwinSolver&) = delete;
  TwinSolver& operator=(const TwinSolver&) = delete;
  // iloop's merge search goes back to its scan of the corner table.
  ~TwinSolver();

  // Takes the corners 1..ncorn, the faces 1..nactive and the faces' neighbours along
  // the edges 1..nedge as they are now. The corners may grow through solve() only, and
  // nactive must stay; a solve after any other change of these goes to iloop as it is.
  // While the solver lives, iloop finds the corner a point joins in its grid. With a
  // touch a point joins only a corner that lies within touch of its three planes; a face
  // more than cut outside it cuts it off.
  void begin(double touch = 0.0, double cut = kCut);

  // The corner of the faces i, j, k: loadtriple and iloop(filter, 1), with the registers
  // mwk and lwk as the caller set them, unless the solve is certain to change nothing.
  void solve(int i, int j, int k, int filter);

  // Solves passed over and solves run since begin().
  long skipped() const { return skipped_; }
  long solved() const { return solved_; }

private:
  struct Plane {
    double n[3], d;
    double n1;  // |n|_1
  };

  bool idle(int i, int j, int k, int filter);
  // iloop's merge search through the grid; -1 when the grid cannot tell.
  int firstnear(const double* x, int from, double touch) const;
  int bucket(std::int64_t a, std::int64_t b, std::int64_t c) const;
  template <class F>
  bool eachnear(const double* x, double r, F f) const;
  bool cutby(int xtl, int from, const double* x, double tol);
  bool cuts(int f, const double* x, double tol) const;
  void addcorner(int c);
  void catchup();

  // Corners by grid cell, hashed into buckets (a power of 2, at least twice the
  // corners): the last corner put in a bucket and, per corner, the one put in it
  // before (0 none).
  std::vector<int> head_;
  std::vector<int> next_;
  double touch_ = 0.0, cut_ = kCut;
  int ncorn_ = 0;     // corners in the grid
  int nactive_ = -1;  // nactive at begin()
  bool off_ = true;   // no filtering: a corner outside the grid's range, or no begin()
  std::vector<Plane> plane_;  // faces 1..nactive
  // Faces by crystal (of the faces 1..nactive those on an edge; crystal x from
  // xtlstart_[x]), for the cut-off tests; the faces next to face f along an edge (from
  // adjstart_[f]); the faces of the triple being tested.
  std::vector<int> byxtl_, xtlstart_;
  std::vector<int> adj_, adjstart_;
  int triple_[3] = {0, 0, 0};
  // Faces that cut the last points off: the next point is mostly cut off by one of them.
  int recent_[4] = {0, 0, 0, 0};
  long skipped_ = 0, solved_ = 0;
};

}  // namespace vx
