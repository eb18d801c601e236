// The plotter description file PPLOT of the start-up directory: one entry of five
// lines for each built-in plotter, in the order HPGL plotter, Apple 410, Comrex.
//
//   line 1  plotter name (one word, at most 20 characters)            plname
//   line 2  x and y of the plotter's centre, plotter units per inch   plmax, plunits
//   line 3  x and y where the pen is left at the end of a plot        plfinish
//   line 4  pen type (1 single, 2 multiple pens), then the words for
//           pen up, pen down, terminator, raise pen, pen speed,
//           change pen (at most 6, 6, 2, 6, 6, 6 characters)          pltype, hpup .. hppen
//   line 5  the words for start and end of plot (at most 12 each)     hpstart, hpend
//
// Lines end at CR, LF, CR LF or LF CR and hold at most 126 characters; fields are
// separated by blanks. Nothing after the third entry is read.
#pragma once

#include <cstdio>

namespace vx {

inline constexpr int kPplotEntries = 3;     // HPGL plotter, Apple 410, Comrex
inline constexpr int kPplotEntryLines = 5;  // lines of one entry
inline constexpr int kPplotLineBytes = 128;  // line buffer: 126 characters, the line end, the NUL

// Reads entry (0 HPGL plotter, 1 Apple 410, 2 Comrex) of the open file f into the
// plotter settings: the lines of the earlier entries are skipped, then each line of
// the entry is one group of fields. A group stores the fields its line holds, in
// order, up to the first that is missing or no number; the settings of the fields it
// does not reach keep their values. Shows nothing.
// Returns false ("Error reading PPLOT") when the file ends before a line of the entry,
// a line is longer than 126 characters, a line yields not even its first field, or a
// word is longer than its setting holds; that group stores nothing, the groups before
// it stay stored, and the rest of the entry is not read.
bool readpplotentry(std::FILE* f, int entry);

}  // namespace vx
