// File > "Z-matrix Molecule..." of the start-up and the graphics window: the Z-matrix
// dialog, and the text window its Show fills with the listing ZMAT.KBD.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace vx {

// Title of the listing's text window showing the file at path, named as it is on
// disk: "Z-matrix and Cartesian Coordinates (File: ZMAT.KBD)".
wxString ZmatListingTitle(const wxString& path);

// Runs the Z-matrix dialog over parent.
void ZmatrixCommand(wxWindow* parent);

// Shows the listing file at path: loaded into the listing window when it is open,
// otherwise in a new one over parent (the dialog), from where the last one was
// (ListingPlace), which takes clicks and keys while the dialog stays open. A window
// narrower than the listing's longest line widens to it (ListingPlace again). A new
// window is placed again once the window manager has framed it, when its frame came
// out larger than reckoned.
void ShowZmatListing(wxWindow* parent, const wxString& path);

// Where a listing window opens that the record puts at r: moved and where it must
// shrunk into area (the display's client area), and moved beside the dialog when it
// would cover any of it: right of it, left of it, below or above it, the first side
// with room for the whole window, else the side with room for its whole width (every
// column of a listing), the tallest, else the side with the most room (the window
// shrunk to it). Where no side has room for a window at least 100 pixels wide and
// high, the window stays where area put it.
wxRect ListingPlace(const wxRect& r, const wxRect& dialog, const wxRect& area);

}  // namespace vx
