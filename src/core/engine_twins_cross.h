// The stages of the intercrystal corners and edges (interpen, engine_twins_cross.cpp),
// each in a file of its own: the corners where a face of one crystal crosses an edge of
// another (engine_twins_cross_corners.cpp), the edges between them
// (engine_twins_cross_edges.cpp), and with three or more crystals what lies inside a
// further crystal cut away (engine_twins_cross_third.cpp). What they share: the keys
// of face and corner numbers, the edge record, and when two corners are one point.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"

namespace vx {

// A key of up to three face or corner numbers, kKeyBits bits each, the first in the
// highest bits: keys sort by their first number, then the second, then the third. Face
// and corner numbers stay below 2^kKeyBits.
inline constexpr int kKeyBits = 20;
inline constexpr std::uint64_t kKeyField = (std::uint64_t{1} << kKeyBits) - 1;
static_assert(kMaxFace <= static_cast<int>(kKeyField) && kMaxCorn <= static_cast<int>(kKeyField),
              "face and corner numbers fit in a key's field");

inline std::uint64_t packkey(int a, int b, int c)
{
  return (static_cast<std::uint64_t>(a) & kKeyField) << (2 * kKeyBits) |
         (static_cast<std::uint64_t>(b) & kKeyField) << kKeyBits | (static_cast<std::uint64_t>(c) & kKeyField);
}

// Number i (0 the first .. 2 the third) of a key.
inline int keyfield(std::uint64_t key, int i) { return static_cast<int>(key >> (kKeyBits * (2 - i)) & kKeyField); }

// The key of an unordered pair of faces: the smaller, the larger, 0.
inline std::uint64_t facepair(int a, int b) { return packkey(std::min(a, b), std::max(a, b), 0); }

// Edge e of the table := from corner c1 to corner c2, on faces f1 and f2.
inline void putedge(int e, int c1, int c2, int f1, int f2)
{
  cb.edgecf(1, e) = c1;
  cb.edgecf(2, e) = c2;
  cb.edgecf(3, e) = f1;
  cb.edgecf(4, e) = f2;
}

// Whether corners h and u lie at one point (each coordinate within eps).
bool coincident(int h, int u);

// The plane of each face 0..nface (index f): the first face in one plane with it (the
// outward normals and the distances within eps), faces of two crystals in one plane
// being one plane of the whole crystal's surface; the face itself for none.
std::vector<int> faceplanes();

// Phase 1: the corners where a face of one crystal crosses an edge of another.
void meetingcorners();

// Phase 2: the intercrystal edges between those corners, collinear overlapping edges
// joined into one.
void meetingedges();

// Phase 3, with three or more crystals: the intercrystal edges from firstedge on cut
// where they run inside a further crystal, each cut end a corner of three crystals;
// the intercrystal corners from firstcorner on strictly inside a crystal dropped.
void cutatthird(int firstcorner, int firstedge);

}  // namespace vx
