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

// The line of the group the symbols name, -1 when no line holds it. With a number, the
// lines of that number (its setting, when it has one, too; case aside), and of them the
// first whose Hermann-Mauguin or Hall symbol is the one given, else the first of them;
// without a number, or when no line has it, the first line whose Hermann-Mauguin or
// Hall symbol is the one given. Symbols compare with blanks and underscores as one
// (Hermann-Mauguin symbols without them).
int hallgroupline(const std::vector<std::string>& lines, const HallSymbols& group);

// The list of the dialog: HALL.DAT of the start-up directory, and the line of the group
// shown (hallgroupline; cb.curitem is set to it when there is one; -1 for none). Shows
// "Unable to find or open HALL.DAT file." when the file could not be opened; the list is
// then empty.
int hallgrouplist(const HallSymbols& shown, std::vector<std::string>& lines);

}  // namespace vx
