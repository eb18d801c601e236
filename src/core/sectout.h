// The section listing SECTOUT.VXO: the corners and edges of the current section with
// their faces, under the report header.
#pragma once

#include <ctime>
#include <string>

namespace vx {

// The block of the current section (numbered by izone): corners, then edges.
std::string sectout();

// The header lines: version, date and time of `now`, data file name, title of crystal 1.
std::string sectheader(const std::tm& now);

}  // namespace vx
