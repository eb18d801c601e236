// A polygon of several loops as single outlines, for formats and devices whose polygons
// have one outline each (the polygons of a PICT, the printer's DC of the toolkit).
#pragma once

#include <vector>

#include "platform/qd_port.h"

namespace vx::qd {

// The shape that the loops cover by the even-odd rule (their points one loop after
// the other in pts, counts[k] points in loop k), as outlines each of which is one
// polygon: every outer loop (one inside an even number of the others) with the holes
// directly inside it. A hole is joined to its outer loop by a bridge from its point
// farthest to the right straight across to the nearest edge on that side, run there
// and back, and is run the other way round from its outer loop, so that the outline
// covers the same pixels by the even-odd and by the winding rule. Nothing of such an
// outline runs outside the shape: even drawn with every pixel it touches, it paints
// only the shape's own pixels and its border. A loop whose last point repeats its
// first loses the repeat; loops of fewer than three points enclose nothing and are
// left out.
std::vector<std::vector<Point>> outlinesof(const Point* pts, const int* counts, int nloops);

}  // namespace vx::qd
