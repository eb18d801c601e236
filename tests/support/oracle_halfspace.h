// Independent check of the corner search: the vertices of an intersection of
// half-spaces n . x <= d computed by qhull through scipy (/usr/bin/python3) or by the
// tests' own clipper (support/polytope.h) with qhull checking it, and a loader that puts
// such planes into the face tables of crystal 1 by hand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "devsupport/crystal.h"

namespace vx::test {

struct Plane {
  std::array<double, 3> n;  // unit outward normal
  double d;                 // central distance
};

using Point = std::array<double, 3>;

// Vertices of every set of planes (each must enclose the origin strictly), one list per
// set, duplicates closer than 1e-7 merged. Returns false and sets err when python,
// scipy or qhull fails: a missing oracle is a failure, never a skip.
bool halfspaceVertices(const std::vector<std::vector<Plane>>& sets,
                       std::vector<std::vector<Point>>& out, std::string& err);

// Faces 1..n of crystal 1 := the planes (normals normalised), all active in this order;
// crystal 1 owns them; ixtl = 1. Face f belongs to form f.
void loadPlanes(const std::vector<Plane>& planes);

using Form = dev::Form;
using Cell = dev::Cell;

// Crystal 1 := class code cls with the cell and forms given (standard mode); nxtl = 1.
void loadCrystal(int cls, const Cell& cell, bool rhomb, const std::vector<Form>& forms);

// Faces first..last as planes (their unit normals and central distances).
std::vector<Plane> facePlanes(int first, int last);

// Corner c of the model.
Point corner(int c);

// Every coordinate of a within tol of the same coordinate of b.
bool near(const Point& a, const Point& b, double tol = 1e-6);

// Vertices of the planes around the interior point p, which need not be the origin
// (the origin may lie on a plane): the planes are moved so that p becomes the origin
// and the vertices are moved back. A failing oracle fails the test and gives none.
std::vector<Point> vertices(const std::vector<Plane>& planes, const Point& p);

// The same for many solids in one python process: the vertices of each set of planes
// around its interior point.
bool vertices(const std::vector<std::vector<Plane>>& sets, const std::vector<Point>& inside,
              std::vector<std::vector<Point>>& out, std::string& err);

// Corners a test took from the engine, with the planes they should close and a point
// inside those planes.
struct CornerSet {
  std::string what;  // named in a failure
  std::vector<Point> corners;
  std::vector<Plane> planes;
  Point inside;
};

// qhull's vertices of each set's planes, all the sets in one python process, against its
// corners: as many, each corner within tol of a vertex and each vertex of a corner.
void expectQhullCorners(const std::vector<CornerSet>& sets, double tol = 1e-6);

// The corners of the solid of the planes by the tests' own clipper (support/polytope.h),
// which shares nothing with the engine: points closer than tol merged (1e-7, as the qhull
// oracle merges them). None when the planes close no solid.
std::vector<Point> clippedCorners(const std::vector<Plane>& planes, double tol = 1e-7);

// Solids whose corners a test takes from the clipper, checked against qhull all at once
// (one python process) when the test calls check(): each corner the clipper gave is a
// vertex of qhull's, and each of qhull's vertices is a corner or lies on an edge between
// two (where a further plane holds an edge, qhull's solve of three planes through it can
// give a point anywhere along it).
class QhullCheck {
public:
  // Keeps the planes and the corners the clipper gave for them, under the name what.
  void add(const std::string& what, const std::vector<Plane>& planes, const std::vector<Point>& corners);
  // clippedCorners(planes, tol), kept.
  std::vector<Point> corners(const std::string& what, const std::vector<Plane>& planes, double tol = 1e-7);
  // qhull on every solid kept (from the mean of its corners, which lies inside): a
  // failure for each corner or vertex that the other does not have within tol. Where
  // four planes of a Cartesian crystal meet (normals kept to nine decimals), the corner
  // is a cluster some 1e-6 across, of which qhull gives one point and the clipper another.
  void check(double tol = 1e-5);
  std::size_t size() const { return kept_.size(); }

private:
  struct Kept {
    std::string what;
    std::vector<Plane> planes;
    std::vector<Point> corners;
  };
  std::vector<Kept> kept_;
};

}  // namespace vx::test
