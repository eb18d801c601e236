// The cells of the corner grids of the twin stages (the corner solver's merge search
// and the corners of three crystals): cells of 2^-10 model units, wider than twice the
// merge distance, so that the corners within kMerge of a point lie in at most two
// cells along each axis; a cell hashed into one of a power-of-2 count of buckets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

inline constexpr double kCornerCells = 1024.0;  // cells per model unit
// Coordinates beyond this stay out of the grids (the cell numbers must stay exact).
inline constexpr double kCornerGridRange = 1e12;

// Cell number along one axis (floor, for |v| within kCornerGridRange).
inline std::int64_t cornercell(double v)
{
  const double s = v * kCornerCells;
  const auto t = static_cast<std::int64_t>(s);
  return t - (static_cast<double>(t) > s);
}

// Bucket of cell (a, b, c) among `buckets` buckets, a power of 2.
inline std::size_t cornerbucket(std::int64_t a, std::int64_t b, std::int64_t c, std::size_t buckets)
{
  const std::uint64_t h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                          static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full ^
                          static_cast<std::uint64_t>(c) * 0x165667B19E3779F9ull;
  return static_cast<std::size_t>((h ^ (h >> 29)) & (buckets - 1));
}

}  // namespace vx
