// The corner search over plane triples: every triple of active faces of the current
// crystal solved through iloop, in the order i < j < k of their active positions.
// Same contract as findcorners (cornfirst/cornlast of the current crystal, corners in
// the order of their first triple). It is the reference the faster search reproduces,
// the way open crystals are still searched, and a second oracle in the tests.
#pragma once

#include <vector>

namespace vx {

void triplesearch();

// The corners of the solid of the active faces of the current crystal by clipping,
// each as the sorted active positions of the planes through it: corner c has
// flat[start[c]] .. flat[start[c + 1] - 1]. A corner within touch of a plane, relative
// to the largest central distance (at least 1), lies on it (kTouch for a crystal's own
// faces). The planes are applied nearest first, but for the last `last` active
// positions, applied after all others in their order (composition planes, which then
// cut a solid that the crystal's faces have closed); lasttouch, when not negative, is
// their touch distance instead of touch. False when the faces do not close the solid
// (or it is too degenerate to clip): the triple search must then be used.
bool clipvertices(std::vector<int>& flat, std::vector<int>& start, double touch, int last, double lasttouch = -1.0);

// The corners of the solid of the active faces of the current crystal by clipping
// (clipvertices), entered from the next corner on as the triple search would make them
// (cornfirst and cornlast of the current crystal set; iabort when a limit stopped it).
// False, with the tables as they were, when the faces do not close the solid.
bool clipcorners(double touch, int last, double lasttouch = -1.0);

// Whether the last corner search of crystal x proved its faces (facefirst(x) up to at
// least the last face they had then) enclose a volume. Faces added later, such as
// composition planes, keep a closed crystal closed.
bool clipclosed(int x);

// The merge search of iloop: the first corner from `from` on (to ncorn) within kMerge
// of x in every coordinate, 0 when none. A stage that solves many triples puts in
// place a look-up that gives the same answer faster, and takes it out when done; a
// look-up that cannot tell for a point gives -1, and iloop scans the table.
// With a touch, the corner must also lie within touch of the planes of iwk, jwk and kwk
// (cornertouches).
using CornerLookup = int (*)(const void* owner, const double* x, int from, double touch);
void setcornerlookup(CornerLookup lookup, const void* owner);
// Whether corner c lies within touch of the planes of faces i, j and k (always for
// touch <= 0).
bool cornertouches(int c, int i, int j, int k, double touch);

}  // namespace vx
