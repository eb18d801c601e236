// What the two roads of the composition-plane cut share (cutcrystal,
// engine_twins_cut.cpp): the clip road of a crystal that its faces close
// (engine_twins_cut_clip.cpp) and the triple search of an open one
// (engine_twins_cut.cpp).
#pragma once

namespace vx {

// The clip road: the current crystal, its last nplane faces composition planes, cut by
// the clip of the corner search (the steps at the top of engine_twins_cut_clip.cpp).
// False, with the tables as they were, when the crystal's faces leave the solid open
// (or it is too degenerate to clip): the triple search must then cut it. True when cut, or when a limit stopped the cut
// (iabort set).
bool cutbyclip(int nplane);

// Takes off the corners of crystal x each face that does not bound the cut solid with
// an area of its own: a face that only touches the solid along an edge or at a corner
// (where a plane runs through an edge, the faces beyond it meet the kept part along
// that edge), and a face in the plane of a cut plane (a contact plane placed in a face
// of the crystal), whose corners the plane's face lists. Its corners would otherwise
// share three faces, and findedges could take the wrong two. tol: the distance within
// which the corners of such a face lie on one line (that at which the corners were told
// apart).
//
// onplane: the corners carry the planes they lie on (the clip of the cut), so a face
// that only touches the solid where a plane runs has every corner on that plane. Its
// corners are then told apart as the plane was (at the cut's touch distance), which a
// line test cannot do: a small face of the crystal, as wide as that distance, would
// pass for one. tol then only takes off the faces left with corners on one line as
// the single crystal's corners were told apart.
void dropgrazing(int x, double tol, bool onplane = false);

// Takes off every corner of crystal x when they span no volume: they lie within the
// cut's touch distance of one plane (a sheet), of one line (a needle) or of one point.
void dropflat(int x);

}  // namespace vx
