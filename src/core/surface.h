// The calculated crystal as the drawing shows it: each crystal or individual is the
// solid its own faces, corners and edges bound, and the whole crystal is the union of
// them. A face shows on the outside what no other individual covers; where two faces
// lie in one plane and look the same way, the lower-numbered individual's shows. A
// composition plane is a face like the others: what another individual presses against
// it is covered, and what lies outside every other individual (where the individuals'
// sections of the plane differ) shows, as the drawing shades and outlines it and the
// report lists it under "Composition planes".
//
//   const Surface s = surface();
//   s.area[f]      // what of face f shows, in the model's length units squared
//   s.total        // the area of the whole crystal's surface
//   s.volume       // the volume of the whole solid, each part counted once
#pragma once

#include <vector>

namespace vx {

struct Surface {
  std::vector<double> area;    // slots 1..nface (slot 0 unused): the area of face f on the
                               // outside; 0 for a face without an outline or covered whole
  std::vector<double> height;  // slots 1..nface: the distance of face f's plane from the
                               // centre along its outward normal, as its corners lie (a
                               // scaled or placed individual's face lies elsewhere than
                               // its form's central distance); 0 without an outline
  double total = 0.0;          // the sum of area[]
  double volume = 0.0;         // the sum of pyramid(f): the solid, each part counted once

  // The pyramid from the centre over what shows of face f: area[f] height[f] / 3.
  double pyramid(int f) const { return area[static_cast<std::size_t>(f)] * height[static_cast<std::size_t>(f)] / 3.0; }
};

// The surface of the last calculation.
Surface surface();

// The corners of face f in order around its outline, traced over the given edges (the
// edges that lie on face f, in any order); empty when they do not close a polygon of at
// least three corners.
std::vector<int> traceoutline(int f, const std::vector<int>& edges);

}  // namespace vx
