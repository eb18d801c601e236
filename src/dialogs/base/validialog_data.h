// The window-free half of the dialog base class: the name of a dialog's help page,
// and the list of every page the program opens.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Help page of a dialog from its title key: the first "STR_" becomes "HIDD_",
// ".HTM" is appended and the whole name lower-cased ("STR_COLORS" -> hidd_colors.htm).
std::string helppagename(const std::string& titlekey);

// Every page of the help book the program can open: the contents, the pages of the
// Help commands of the windows and bars, and the page of each dialog's title key. A
// new Help command or dialog adds its page or key to the lists in the .cpp file; the
// help-book test checks that the book has each, and the help viewer asserts on a
// page not listed.
std::vector<std::string> helppages();
bool ishelppage(const std::string& page);

// Black-and-white patterns, 0 white .. 15 black: entry n of a pattern choice is
// pattern n and reads "0 white", "1" .. "14", "15 black".
inline constexpr int kPatternEntries = 16;
std::string patternentry(int n);
// The entry a stored pattern opens on: a pattern outside 0..15 (a settings or data
// file may carry one) opens on the nearest entry, so that OK stores that entry.
int patternchoice(int stored);

}  // namespace vx
