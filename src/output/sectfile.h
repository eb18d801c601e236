// Writing SECTOUT.VXO: header and the listing of the current section, through the
// atomic file so that a failure leaves any older listing in place.
#pragma once

#include <ctime>
#include <string>

namespace vx {

enum class SectFile { Written, NoCorners, OpenFailed };

// Writes the listing to `path` with the clock reading `now`. Without section corners
// nothing is written (NoCorners); an uncreatable or unwritable file gives OpenFailed
// and leaves the old file. Messages are the caller's.
SectFile writesectfile(const std::string& path, const std::tm& now);

}  // namespace vx
