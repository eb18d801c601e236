// The window-free half of "Data Sets in Import File", the data-set chooser: the file
// line, the list items and the number a selection gives.
#pragma once

#include <string>
#include <vector>

namespace vx {

// "File: /path/name.cif" with imppath.
std::string ciflstfile();
// One item " %2d   %s" per data set 1..nimpset, each name cut to 31 characters.
std::vector<std::string> ciflstitems();
// The 1-based number of the data set at a list selection; 0 for no selection.
int ciflstresult(int selection);
// Why OK cannot take the selection of a list of count items: "" when an item is
// selected or the list is empty.
std::string ciflstrefusal(int selection, int count);

}  // namespace vx
