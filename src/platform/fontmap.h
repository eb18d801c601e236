// Mac font names of the program mapped to families installed on Linux.
#pragma once

namespace vx::qd {

// The installed family that stands in for a Mac font ("Monaco" -> "DejaVu Sans Mono",
// "Times" -> "DejaVu Serif"); names are compared without regard to case. A name not
// in the map is returned unchanged (the font system then picks its own fallback).
const char* mapfont(const char* macname);

}  // namespace vx::qd
