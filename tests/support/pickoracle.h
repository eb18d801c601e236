// Independent expectations for mouse picking, computed with numpy (/usr/bin/python3):
// the faces seen at a point along the line of sight through convex crystals, and the
// edges and corners of a turned cube near a point.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vx::test {

// A point of the drawing of the cube {100} at distance d, turned about z by az, then
// about y by ay and then about z by az2 degrees (right-handed), with what a press there
// must find.
struct CubePoint {
  std::string name;                      // face, edge, corner, miss
  double t = 0, v = 0;                   // drawing point: model y, z
  std::array<int, 3> front{};            // the face seen there (0, 0, 0 when none)
  std::vector<std::array<int, 3>> hits;  // faces of the edges within 0.03, each once
  std::array<int, 3> form{};             // their sum
  double dist = 0;                       // 0.96 x the edge line's or the corner's distance
};

// The four points: the centre of (1,0,0), the middle of the edge (1,0,0)/(0,1,0), the
// corner of (1,0,0), (0,1,0), (0,0,1), and a point beside the cube. A failing oracle
// fails the test and gives none.
std::vector<CubePoint> cubepoints(double az, double ay, double d, double az2 = 0.0);

// Convex crystals as planes n . p <= d in the view frame (x towards the viewer). For each
// point (t, v): the crystal (1-based) and plane (0-based) seen first along the line of
// sight, {0, -1} when the line misses every crystal.
struct Planes {
  std::vector<std::array<double, 4>> p;  // nx, ny, nz, d
};
std::vector<std::array<int, 2>> frontfaces(const std::vector<Planes>& crystals,
                                           const std::vector<std::array<double, 2>>& points);

// Whether text is the question pattern with the faces' indices, in some order, in place
// of its "%d,%d,%d" groups (the faces of a corner are listed in the order of the edges
// found, which the oracle does not know). Without such groups: text == pattern.
bool samequestion(const std::string& text, const std::string& pattern,
                  const std::vector<std::array<int, 3>>& faces);

}  // namespace vx::test
