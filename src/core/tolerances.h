// Tolerances of the morphology engine, each defined once, in model units (a crystal's
// central distances are of order 1) unless a line says otherwise. The corner search,
// the sector corners and the twin edges must agree on them: a point one stage keeps
// and another drops gives an open crystal.
#pragma once

#include <cmath>

namespace vx {

// A point lies inside face f when n(f) . p - d(f) <= kCut.
inline constexpr double kCut = 1e-5;

// The clip of the corner search: a corner within kTouch of a plane, relative to the
// largest central distance (at least 1), lies on the plane. Well above the rounding of
// the corners, so faces that touch a corner exactly meet there; far below kCut, so a
// face that cuts a corner off by a little leaves a small face of its own.
inline constexpr double kTouch = 1e-9;

// The clip of the composition-plane cut: a corner within kCutTouch of a plane, relative
// to the largest central distance (at least 1), lies on it. Above what the turn of a
// twin law moves a plane that holds an edge or a corner by its law (the turns are made
// with the program's seven-digit pi, 4.6e-8 radians off at 180 degrees: 8e-8 of the
// crystal's size at a corner sqrt(3) times its central distances out), so that such a
// plane still holds them; below the corners and edges that a typed distance or a saved
// vector leaves next to a plane (5e-7 and more), which the cut keeps as the single
// crystal does. Whatever the distance, each corner carries every plane within it, so
// the cut solid closes.
inline constexpr double kCutTouch = 2e-7;

// Two points found by the triple search (twins, composition planes, open crystals) are
// one corner when each of x, y, z agrees within kMerge.
inline constexpr double kMerge = 1e-4;

// Whether the points a and b are one corner.
inline bool samepoint(const double* a, const double* b)
{
  return std::fabs(a[0] - b[0]) <= kMerge && std::fabs(a[1] - b[1]) <= kMerge &&
         std::fabs(a[2] - b[2]) <= kMerge;
}

// sqrt(3): the largest |n|_1 of a unit normal, which bounds n . (X - C) when every
// coordinate of X - C is at most kMerge.
inline constexpr double kRoot3 = 1.7320508075688772;

// A point cut off by more than kFar can neither merge with a corner (every corner lies
// within kCut of the inside of every face, and a corner within kMerge per coordinate is
// at most kRoot3 * kMerge further along any unit normal) nor become a new corner. So an
// edge whose two end corners lie farther than this on one side of a face cannot meet it.
inline constexpr double kFar = kCut + kRoot3 * kMerge;

// Two unit directions (generated face normals, symmetry-element directions) are one
// when every component agrees within this: class tables and symmetry files give them
// with a few decimals.
inline constexpr double kSameDir = 2e-4;

// A composition plane turned by a twin law stays in place when every component of its
// unit normal agrees with the plane's own within this (the turns of the laws are good to
// some 1e-7): the individual then lies on the far side of that plane.
inline constexpr double kSameTurnedDir = 1e-5;

// An alignment turn is left out when the face normal has no x-z part longer than this
// (length of a unit vector's part).
inline constexpr double kAlignSkip = 1e-4;

// Degrees to radians in full precision, for the cell angles and the 3D view's turns.
// The axes must carry the crystal's symmetry as exactly as the replication of the
// sector corners by exact operators expects: with the program's 7-digit pi
// (sb.degrad, which the printed angles use), 90 degrees has a cosine of -3e-9 and the
// copies of a corner 1000 units out miss each other by more than the merge distance.
inline constexpr double kRadPerDeg = 0.017453292519943295;

// A cell is flat (no volume) when the squared volume of its cell with unit edges,
// 1 + 2 cos(alpha) cos(beta) cos(gamma) - cos2(alpha) - cos2(beta) - cos2(gamma),
// is at most this.
inline constexpr double kMinCellVolume2 = 1e-12;

// The same bound for a cell read from a structure file: a cell of less than 0.001 a b c
// is taken for no cell, and the crystal gets Cartesian axes instead.
inline constexpr double kMinImportVolume2 = 1e-6;

// Below this |det| of three unit normals a triple of planes is too badly conditioned
// for the corner search's short cuts: it always goes through iloop's own solve.
inline constexpr double kSteepDet = 1e-4;

// Shade levels 0..31 of the black-and-white depth patterns: level =
// trunc((1 - shade) kDepthLevels) for a shade 0..1, just short of 32 so that shade 0
// still gives level 31.
inline constexpr double kDepthLevels = 31.9999;

}  // namespace vx
