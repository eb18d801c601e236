// Independent check of the corner search: the vertices of an intersection of
// half-spaces n . x <= d computed by qhull through scipy (/usr/bin/python3), and a
// loader that puts such planes into the face tables of crystal 1 by hand.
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

}  // namespace vx::test
