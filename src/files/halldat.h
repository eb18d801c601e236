// HALL.DAT, the list of space-group settings in the start-up directory that the
// space-group morphology dialog offers: one setting a line, in fixed columns
// (tools/gen_hall.py writes it):
//   1-3 not read; 4 to the end the text shown; of that text, columns 1-8 the number
//   with its setting ("14:b1"), 12-24 the Hermann-Mauguin symbol, 26-43 the Hall symbol.
#pragma once

#include <string>
#include <vector>

namespace vx {

// The most characters of a line that are read; the rest of a longer line is skipped.
inline constexpr int kHallLineChars = 61;

// The shown text of every line of the file at path (columns 4 on of its first
// kHallLineChars characters), in order. Returns 0 when the file could not be opened,
// with lines empty; nothing is shown.
int readhalllines(const char* path, std::vector<std::string>& lines);

// The three symbols of a shown line, each without the blanks around it; a field the
// line does not reach is empty.
struct HallSymbols {
  std::string number, hm, hall;
};
HallSymbols hallsymbols(const std::string& text);

// The line to select for the number key: the first line whose text, after its leading
// blanks, begins with the key regardless of case ("14" finds "14:b1", "14:B2" finds
// "14:b2"); an empty key or one no line matches keeps current. A line beyond the list
// gives line 0; an empty list gives -1.
int hallfind(const std::vector<std::string>& lines, const std::string& key, int current);

// The list of the dialog: HALL.DAT of the start-up directory, and the line it opens
// on (hallfind with the number key and cb.curitem, which it sets; -1 for an empty
// list). Shows "Unable to find or open HALL.DAT file." when the file could not be
// opened; the list is then empty.
int hallgrouplist(const std::string& key, std::vector<std::string>& lines);

}  // namespace vx
