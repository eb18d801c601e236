// The window-free half of "Crystal Colors": the list of the crystals with their
// colours, the selected crystal's colour in the colour row, and where a pick or OK
// stores it.
#pragma once

#include <string>
#include <vector>

#include "dialogs/base/rgb_data.h"

namespace vx {

// The colour row: the components of the selected crystal's colour (curitem + 1).
using XtlcolsFields = Rgb;

// Copy in: crystal 1 selected (curitem 0) and its colour.
XtlcolsFields xtlcols_copyin();

// One list line per crystal 1 .. nxtl: " %3d  %4d %4d %4d", number, red, green, blue.
std::vector<std::string> xtlcols_lines();

// The line to select after the list was filled: curitem, set back to 0 when the list
// has no such line; -1 for an empty list.
int xtlcols_listselection();

// A list line chosen: it becomes curitem and its crystal's stored colour is returned.
// A line the list does not have (no selection, -1) changes nothing and gives nothing.
bool xtlcols_select(int line, XtlcolsFields& f);

// The colour stored in the selected crystal: at once after a pick, and by OK.
void xtlcols_store(const XtlcolsFields& f);

// Crystal 1's colour, for the main colour row of the dialogs that open this one.
Rgb xtlcols_maincolour();

}  // namespace vx
