// Geometric glue between the engine and the drawing: the perspective projection of a
// point, the projected extents of the crystal, the fitting of perspective centre and
// scale to a device, the visibility class of an edge, the largest corner radius and
// the device dash lengths.
//
// The drawing looks along -x from a viewer on the +x side: model y is the picture's
// horizontal, z its vertical and x the depth towards the viewer.
#pragma once

#include <utility>
#include <vector>

namespace vx {

// Perspective projection of the model point (x depth, y, z) to (h, v).
void perspproj(double x, double y, double z, double& h, double& v);

// Fills sb.bbox (largest, smallest horizontal; largest, smallest vertical) and
// sb.maxdepth from the corners (and the crystal axes when they count).
void projbounds();

// Scale mode 2: the screen, printer and plotter scales from their fixed factors.
void fixedscales();

// Sets the centre of projection and the drawing scale for a frame of width x height
// device units. scale is written in scale modes 0 and 1 and left alone in mode 2
// (pass the device's own scale variable, which mode 2 has just set). The eye
// distance is corrected before anything is projected with it.
void perspset(double width, double height, double& scale);

// The scale (device units per central distance unit) at which Universal maximum
// (scale mode 0) draws the present crystal in a frame of width x height device units,
// as perspset sets it there; 0 when the crystal has no extent or the sphere fit is
// off. Changes nothing.
double universalscale(double width, double height);

// Visibility class of an edge seen from the viewer, at the edge's point (x, y, z):
// 0 visible, 1 hidden, 2 edge-on.
void edgevis(int edge, int& cls, double x, double y, double z);

// Whether edgevis hides the edge, seen from the model point p, because it lies on a
// composition-plane face turned to the viewer of a twin or intergrowth while such edges
// are not always shown. Where the individuals meet on sections of different shapes,
// part of such a face shows, and the parts of its edges that no other individual
// covers outline it.
bool cpedgeturned(int edge, const double* p);

// The parts of edge e that lie inside no other crystal or individual (by more than the
// cut tolerance), as fractions t0 < t1 along it from its first corner. Where the
// individuals meet on sections of different shapes, the parts of a composition plane's
// edges outside them outline what shows of the plane; where another individual covers
// the plane, its body in front hides them, and where it only touches the edge (the
// inner corner where two other individuals meet), they show. The part of an edge lying
// on another individual's composition plane, pressed against the edge's own plane, is
// covered: no outline runs across a translucent individual in front.
std::vector<std::pair<double, double>> cpedgeparts(int edge);

// cb.maxcornr = the largest distance of a corner from the origin.
void maxradius();

// Device dash periods (sb.scrdash, sb.devdash, cb.dashplt) from dashlength, with
// the defaults 0.2 inch and ratio 0.5 for zero values.
void dashlen();

}  // namespace vx
