// Hidden-line removal between crystals: each edge that its own faces leave visible is
// split where the projections of other edges cross it, and each piece is drawn only
// when no face in front covers its midpoint. The same splitting draws striation
// strokes; the point-in-face test also serves the face pick and the face labels.
//
// Points are model points after the view rotation (x towards the viewer); the
// drawing shows (y, z), or their perspective projection when sb.persp is on.
#pragma once

#include <functional>

namespace vx {

// Hidden-line pass over the edges first..last (the crystal's edges, or the section
// edges appended after them). Edges of class 1 or 2 (edgevis) are not drawn at all.
void hiddenlines(int first, int last);

// Splits and draws the line a-b (model points) like an edge; used for striation
// strokes, which exclude no edge from their crossings.
void hidepieces(const double* a, const double* b);

// Splits and draws like an edge the parts of edge e, an edge of a composition plane
// turned to the viewer (cpedgeturned), that lie inside no other individual
// (cpedgeparts): the outline of what shows of the plane, hidden where the other
// individuals' bodies lie in front, whether or not the drawing hides the lines
// between the individuals otherwise.
void cpedgepieces(int e);

// Fills the crossing list (cb.lint*, count in cb.iface1) of the current line, set by
// hiddenlines or hidepieces.
void lineisect();

// The point of the model segment a-b whose perspective projection is the drawing
// point (yy, zz): out x (depth), y, z.
void bkproj(const double* a, const double* b, double yy, double zz, double& x, double& y,
            double& z);

// Draws the segment p1-p2 (model points) when its midpoint is not covered by a face
// in front; sets cb.onface.
void drawseg(const double* p1, const double* p2);

// inside = 1 when the drawing point (yy, zz) lies strictly inside the projected
// outline of face f (the outlines are convex).
void ptinface(int f, int& inside, double yy, double zz);

// Two unit directions across the plane of face f: u square to the normal and to the
// axis the normal leans least towards, v = n x u. False for a face without a normal.
bool faceplaneaxes(int f, double u[3], double v[3]);

// inside = 1 when the model point p, taken in the plane of face f, lies strictly
// inside f's outline seen square-on (along faceplaneaxes), whichever way the face turns.
void ptinplane(int f, int& inside, const double* p);

// Test hook: when set, called with the model ends of every piece drawseg draws.
extern std::function<void(const double* p1, const double* p2)> segdrawn;

}  // namespace vx
