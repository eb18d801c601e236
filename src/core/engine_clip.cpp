// The solid of the active faces by incremental clipping: a box that holds the crystal
// is cut by one face plane after another. The solid is kept as its corners, the planes
// through each corner and the corner graph (its edges), so a plane that cuts nothing is
// found by walking the graph up to the corner farthest along its normal, and a plane
// that cuts visits only the corners it removes and their neighbours. The cost follows
// the solid, not the number of plane triples.
//
// Incidence is decided once, when a plane is applied: a corner within a rounding margin
// of the plane lies on it (it is neither cut off nor split into new corners). A corner
// keeps its planes while later planes cut around it, and a corner made on an edge takes
// the edge's planes, so every corner carries exactly the planes it lies on: the clip
// gives the true solid, small faces and short edges included.
//
// Two corners closer than the merge distance of the triple search stay two: a face
// that cuts a corner off by a little leaves a small face, and a face that passes close
// by a corner leaves a short edge.
//
// Planes applied with a wider touch distance than the faces (the composition planes of
// a contact twin) take the corners of the crystal's small features near them as on
// them; the two ends of a short edge across such a plane then become one corner.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine_search.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Planes through one corner, and corners next to one corner. A corner beyond either is
// left to the triple search (the corner table holds at most kMaxFpc faces per corner).
constexpr int kCap = 32;
// The box stands this many times the largest central distance out. A closed crystal
// whose faces leave a corner beyond it is rare enough to go to the triple search.
constexpr double kBoxScale = 1000.0;
// More corners than this while clipping means something went wrong.
constexpr int kMaxWork = 200000;

struct Vtx {
  double x[3];
  double s;       // distance outside the plane being applied (valid when seen == stamp)
  int seen = 0;   // stamp of the last evaluation
  int visit = 0;  // stamp of the last region search
  int np = 0, nn = 0;
  int pl[kCap];  // planes through the corner (1..n active positions, n+1..n+6 the box)
  int nb[kCap];  // neighbouring corners
  bool alive = false;
};

// A number that grows with the angle of (x, y) from the x axis, over [0, 4).
double turn(double x, double y)
{
  double t = std::fabs(x) + std::fabs(y);
  if (t == 0.0) return 0.0;
  double p = y / t;  // -1..1 along the diamond
  return x >= 0.0 ? (y >= 0.0 ? p : 4.0 + p) : 2.0 - p;
}

struct Halfspace {
  double n[3];
  double d;
};

class Clipper {
public:
  bool run(int nplanes, double touch, int last, double lasttouch, std::vector<int>& flat, std::vector<int>& start);

private:
  std::vector<Vtx> v_;
  std::vector<int> free_;
  std::vector<Halfspace> h_;
  std::vector<int> out_, on_, face_, queue_;
  std::vector<std::pair<double, int>> ring_;
  int stamp_ = 0;
  int hint_ = 0;
  int octant_[8];  // the corner last found highest along a normal of each octant
  int n_ = 0;
  bool fail_ = false;

  double dist(int i)
  {
    Vtx& a = v_[i];
    if (a.seen != stamp_) {
      const Halfspace& p = h_[cur_];
      a.seen = stamp_;
      a.s = dot3(p.n, a.x) - p.d;
    }
    return a.s;
  }
  int cur_ = 0;
  double touch_ = 0.0;  // a corner this close to a plane lies on it
  double join_ = 0.0;   // corners on the plane this close along an edge become one

  int newvtx();
  void box(double b);
  void clip(int p);
  int climb();
  void link(int a, int b);
  void unlink(int a, int b);
  bool addplane(Vtx& a, int p);
  void place(Vtx& x, int u, int w, int p);
  void join();
};

int Clipper::newvtx()
{
  int i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<int>(v_.size());
    v_.emplace_back();
  }
  Vtx& a = v_[i];
  a.np = a.nn = 0;
  a.seen = a.visit = 0;
  a.alive = true;
  return i;
}

bool Clipper::addplane(Vtx& a, int p)
{
  for (int k = 0; k < a.np; k++)
    if (a.pl[k] == p) return true;
  if (a.np == kCap) {
    fail_ = true;
    return false;
  }
  a.pl[a.np++] = p;
  return true;
}

void Clipper::link(int a, int b)
{
  Vtx& x = v_[a];
  Vtx& y = v_[b];
  for (int k = 0; k < x.nn; k++)
    if (x.nb[k] == b) return;
  if (x.nn == kCap || y.nn == kCap) {
    fail_ = true;
    return;
  }
  x.nb[x.nn++] = b;
  y.nb[y.nn++] = a;
}

void Clipper::unlink(int a, int b)
{
  Vtx& x = v_[a];
  for (int k = 0; k < x.nn; k++)
    if (x.nb[k] == b) {
      x.nb[k] = x.nb[--x.nn];
      return;
    }
}

// The box |x|, |y|, |z| <= b: planes n+1..n+6 are +x, -x, +y, -y, +z, -z.
void Clipper::box(double b)
{
  for (int k = 0; k < 6; k++) {
    Halfspace& p = h_[n_ + 1 + k];
    p.n[0] = p.n[1] = p.n[2] = 0.0;
    p.n[k / 2] = k % 2 == 0 ? 1.0 : -1.0;
    p.d = b;
  }
  int id[8];
  for (int c = 0; c < 8; c++) {
    id[c] = newvtx();
    Vtx& a = v_[id[c]];
    for (int k = 0; k < 3; k++) {
      bool neg = (c >> k) & 1;
      a.x[k] = neg ? -b : b;
      a.pl[a.np++] = n_ + 1 + 2 * k + (neg ? 1 : 0);
    }
  }
  for (int c = 0; c < 8; c++)
    for (int k = 0; k < 3; k++) {
      int d = c ^ (1 << k);
      if (d > c) link(id[c], id[d]);
    }
  hint_ = id[0];
  std::fill(octant_, octant_ + 8, -1);
}

// The corner farthest along the current plane's normal, by walking up the graph: on a
// convex solid a corner with no higher neighbour is the highest.
int Clipper::climb()
{
  const double* n = h_[cur_].n;
  int oct = (n[0] > 0.0 ? 1 : 0) | (n[1] > 0.0 ? 2 : 0) | (n[2] > 0.0 ? 4 : 0);
  int c = octant_[oct];
  if (c < 0 || !v_[c].alive) c = hint_;
  if (c < 0 || c >= static_cast<int>(v_.size()) || !v_[c].alive) {
    c = 0;
    while (!v_[c].alive) c++;
  }
  for (;;) {
    int best = c;
    double sb = dist(c);
    const Vtx& a = v_[c];
    for (int k = 0; k < a.nn; k++) {
      int w = a.nb[k];
      double s = dist(w);
      if (s > sb) {
        sb = s;
        best = w;
      }
    }
    if (best == c) {
      octant_[oct] = c;
      return c;
    }
    c = best;
  }
}

// Corner x where plane p cuts the edge from u (cut off) to w (kept): on the edge's
// planes and on p.
void Clipper::place(Vtx& x, int u, int w, int p)
{
  const Vtx& a = v_[u];
  const Vtx& b = v_[w];
  int common[kCap];
  int nc = 0;
  for (int i = 0; i < a.np; i++)
    for (int j = 0; j < b.np; j++)
      if (a.pl[i] == b.pl[j]) {
        common[nc++] = a.pl[i];
        break;
      }
  if (nc < 2) {
    fail_ = true;
    return;
  }
  for (int i = 0; i < nc; i++) x.pl[x.np++] = common[i];
  x.pl[x.np++] = p;
  // The best conditioned pair of the edge's planes with p.
  const double* np = h_[p].n;
  double best = 0.0;
  int bi = 0, bj = 1;
  for (int i = 0; i < nc; i++)
    for (int j = i + 1; j < nc; j++) {
      double c[3];
      cross3(h_[common[i]].n, h_[common[j]].n, c);
      double det = std::fabs(dot3(c, np));
      if (det > best) {
        best = det;
        bi = i;
        bj = j;
      }
    }
  double su = a.s, sw = b.s;
  if (best > 1e-9) {
    const Halfspace& hi = h_[common[bi]];
    const Halfspace& hj = h_[common[bj]];
    const Halfspace& hp = h_[p];
    meet3(hi.n, hi.d, hj.n, hj.d, hp.n, hp.d, x.x);
  } else {
    double t = sw / (sw - su);
    for (int k = 0; k < 3; k++) x.x[k] = b.x[k] + t * (a.x[k] - b.x[k]);
  }
}

// Corners on the current plane that a short edge across the plane links (see below)
// become one corner on all their planes: the one nearest the plane, linked to all
// their other neighbours. A plane that takes corners within a wide touch distance as
// on it otherwise leaves the ends of a short edge across it (a small face of the
// crystal that the plane passes) as two corners on the same three planes, and the
// faces of that edge on both.
void Clipper::join()
{
  std::vector<int> group(on_.size());
  for (std::size_t i = 0; i < on_.size(); i++) group[i] = static_cast<int>(i);
  auto root = [&group](int i) {
    while (group[static_cast<std::size_t>(i)] != i) i = group[static_cast<std::size_t>(i)];
    return i;
  };
  bool any = false;
  for (std::size_t i = 0; i < on_.size(); i++)
    for (std::size_t j = i + 1; j < on_.size(); j++) {
      const Vtx& a = v_[on_[i]];
      const Vtx& b = v_[on_[j]];
      bool linked = false;
      for (int k = 0; k < a.nn && !linked; k++) linked = a.nb[k] == on_[j];
      if (!linked) continue;
      double d[3];
      for (int k = 0; k < 3; k++) d[k] = a.x[k] - b.x[k];
      // Up to twice the touch distance any edge goes; an edge longer than that only
      // when it runs steeply across the plane. A longer edge along the plane (as the
      // planes of a crystal's mirror hold its edges) is an edge of the cut solid.
      const double len = std::sqrt(dot3(d, d));
      if (!(len <= join_ / 2.0 || (len <= join_ && std::fabs(dist(on_[i]) - dist(on_[j])) > len / 2.0))) continue;
      const int ri = root(static_cast<int>(i)), rj = root(static_cast<int>(j));
      if (ri == rj) continue;
      // The corner nearest the plane stands for the group.
      if (std::fabs(dist(on_[static_cast<std::size_t>(rj)])) < std::fabs(dist(on_[static_cast<std::size_t>(ri)])))
        group[static_cast<std::size_t>(ri)] = rj;
      else
        group[static_cast<std::size_t>(rj)] = ri;
      any = true;
    }
  if (!any) return;
  for (std::size_t i = 0; i < on_.size(); i++) {
    const int r = on_[static_cast<std::size_t>(root(static_cast<int>(i)))], m = on_[i];
    if (r == m) continue;
    for (int k = 0; k < v_[m].np; k++)
      if (!addplane(v_[r], v_[m].pl[k])) return;
    for (int k = 0; k < v_[m].nn; k++) {
      const int w = v_[m].nb[k];
      unlink(w, m);
      if (w != r) link(r, w);
      if (fail_) return;
    }
    v_[m].nn = 0;
    v_[m].alive = false;
    free_.push_back(m);
  }
  auto gone = [this](int u) { return !v_[u].alive; };
  on_.erase(std::remove_if(on_.begin(), on_.end(), gone), on_.end());
  face_.erase(std::remove_if(face_.begin(), face_.end(), gone), face_.end());
  // A corner linked to itself through the group goes off its own list.
  for (int u : on_) unlink(u, u);
}

void Clipper::clip(int p)
{
  cur_ = p;
  stamp_++;
  int top = climb();
  if (dist(top) < -touch_) return;

  // Corners off the plane (out_) and on it (on_), connected through both.
  out_.clear();
  on_.clear();
  queue_.clear();
  queue_.push_back(top);
  v_[top].visit = stamp_;
  for (size_t q = 0; q < queue_.size(); q++) {
    int u = queue_[q];
    (dist(u) > touch_ ? out_ : on_).push_back(u);
    const Vtx& a = v_[u];
    for (int k = 0; k < a.nn; k++) {
      int w = a.nb[k];
      if (v_[w].visit != stamp_ && dist(w) >= -touch_) {
        v_[w].visit = stamp_;
        queue_.push_back(w);
      }
    }
  }
  for (int u : on_)
    if (!addplane(v_[u], p)) return;
  if (out_.empty()) return;

  // New corners where the plane cuts an edge from a corner off it to a kept one.
  face_ = on_;
  for (int u : out_) {
    for (int k = 0; k < v_[u].nn; k++) {
      int w = v_[u].nb[k];
      if (dist(w) >= -touch_) continue;
      int x = newvtx();  // may move v_: no references held across it
      place(v_[x], u, w, p);
      if (fail_) return;
      v_[x].seen = stamp_;
      v_[x].s = 0.0;
      v_[x].visit = stamp_;
      Vtx& b = v_[w];
      for (int j = 0; j < b.nn; j++)
        if (b.nb[j] == u) b.nb[j] = x;
      v_[x].nb[v_[x].nn++] = w;
      face_.push_back(x);
    }
  }
  for (int u : on_)
    for (int o : out_) unlink(u, o);
  for (int u : out_) {
    v_[u].alive = false;
    free_.push_back(u);
  }
  if (join_ > 0.0) join();
  if (fail_) return;
  if (face_.size() < 3) {
    fail_ = true;
    return;
  }

  // The new face: its corners in turn round their centre, joined one to the next.
  const double* n = h_[p].n;
  double c[3] = {0.0, 0.0, 0.0};
  for (int u : face_)
    for (int k = 0; k < 3; k++) c[k] += v_[u].x[k];
  for (int k = 0; k < 3; k++) c[k] /= static_cast<double>(face_.size());
  double e1[3], e2[3];
  double ax = std::fabs(n[0]), ay = std::fabs(n[1]), az = std::fabs(n[2]);
  double helper[3] = {0.0, 0.0, 0.0};
  helper[ax <= ay && ax <= az ? 0 : (ay <= az ? 1 : 2)] = 1.0;
  cross3(n, helper, e1);
  cross3(n, e1, e2);
  ring_.clear();
  for (int u : face_) {
    double r[3];
    for (int k = 0; k < 3; k++) r[k] = v_[u].x[k] - c[k];
    ring_.emplace_back(turn(dot3(r, e1), dot3(r, e2)), u);
  }
  std::sort(ring_.begin(), ring_.end());
  for (size_t i = 0; i < ring_.size() && !fail_; i++) link(ring_[i].second, ring_[(i + 1) % ring_.size()].second);
  hint_ = face_[0];
  if (static_cast<int>(v_.size()) > kMaxWork) fail_ = true;
}

bool Clipper::run(int nplanes, double touch, int last, double lasttouch, std::vector<int>& flat,
                  std::vector<int>& start)
{
  n_ = nplanes;
  v_.clear();
  free_.clear();
  fail_ = false;
  stamp_ = 0;
  h_.assign(n_ + 7, Halfspace{});
  double far = 0.0;
  std::vector<int> order(n_);
  for (int p = 1; p <= n_; p++) {
    int f = cb.iactive(p);
    for (int k = 0; k < 3; k++) h_[p].n[k] = cb.facenorm(k + 1, f);
    h_[p].d = cb.facedist(f);
    far = std::max(far, std::fabs(h_[p].d));
    order[p - 1] = p;
  }
  // Nearest planes first: they shape the solid soonest, and most later planes then
  // cut nothing. The last `last` planes come after all others, in their order.
  const int lead = std::clamp(n_ - last, 0, n_);
  std::stable_sort(order.begin(), order.begin() + lead, [this](int a, int b) { return h_[a].d < h_[b].d; });
  const double scale = std::max(far, 1.0);
  box(kBoxScale * (far + 1.0));
  for (int s = 0; s < n_; s++) {
    const int p = order[static_cast<std::size_t>(s)];
    const bool wide = s >= lead && lasttouch > touch;
    touch_ = (wide ? lasttouch : touch) * scale;
    join_ = wide ? 4.0 * touch_ : 0.0;
    clip(p);
    if (fail_) return false;
  }

  std::vector<int> alive;
  for (int i = 0; i < static_cast<int>(v_.size()); i++)
    if (v_[i].alive) {
      for (int k = 0; k < v_[i].np; k++)
        if (v_[i].pl[k] > n_) return false;  // a box plane: the faces leave the crystal open
      alive.push_back(i);
    }

  flat.clear();
  start.clear();
  for (int u : alive) {
    const Vtx& a = v_[u];
    start.push_back(static_cast<int>(flat.size()));
    flat.insert(flat.end(), a.pl, a.pl + a.np);
    std::sort(flat.begin() + start.back(), flat.end());
  }
  start.push_back(static_cast<int>(flat.size()));
  return true;
}

Clipper clipper;

}  // namespace

bool clipvertices(std::vector<int>& flat, std::vector<int>& start, double touch, int last, double lasttouch)
{
  return clipper.run(cb.nactive, touch, last, lasttouch, flat, start);
}

}  // namespace vx
