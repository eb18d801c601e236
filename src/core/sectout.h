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

// The first header lines of the text reports (RESULTS.VXO and SECTOUT.VXO): version,
// version date, date and time of `now`, then the data file's name.
std::string reportheader(const std::tm& now);

// The clock of the reports: fixedclock (core/timedate.h) when set, else local time.
std::tm reportclock();

}  // namespace vx
