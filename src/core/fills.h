// The fill table: faces, or all faces of a form, drawn filled with a colour and a
// black-and-white pattern. Adding, storing and deleting fills, one form fill for
// every form, and the list line of one fill, as the fill dialogs, the face-at-cursor
// dialog and vxedit run them. The table belongs to no single crystal.
#pragma once

#include <string>

#include "core/packedcolour.h"

namespace vx {

// One fill as the record dialog edits it.
struct Fill {
  int type = 0;             // 0 face fill, 1 form fill
  int hkl[3] = {0, 0, 0};   // indices (standard mode)
  double cart[3] = {0, 0, 0};  // normal (Cartesian mode)
  int xtl = 0;              // crystal number, 0 every crystal
  Rgb colour;
  int pattern = 0;          // 0 white .. 15 black
};

// Fill n as the table holds it (the colour split into its components).
Fill getfill(int n);

// Appends a fill after the last one without giving it values: it shows what the
// table holds at that place. A full table (maxfill) warns "Limit reached for
// face/form fills: <count>" and gives false, changing nothing.
bool appendfill();
// The Cartesian mode's new fill: appendfill, and the fill then starts as a face fill
// of the normal (1, 0, 0) on every crystal, colour 0 and pattern 0, rather than as a
// left-over row.
bool appendcartfill();
// Add of the fill list: appendfill (appendcartfill for the Cartesian mode), and fills
// are then drawn in their own colours (fillcolmode 2).
bool addfill(bool cartesian = false);

// What storefill did.
enum class FillStore {
  Refused,  // what fillrefusal refuses: nothing stored, nothing said
  Missing,  // stored, but its face or form is not on the calculated crystal (checkfill)
  Found,    // stored and found
};

// "There is no face/form fill number <n>" for n outside 1..nfill, empty for a fill
// there is: the refusal of Delete, for the caller to show (titled kRefusalTitle)
// before askdeletefill asks, and the first of fillrefusal's.
std::string nofill(int n);
// What refuses f as fill n, empty when nothing does: no such fill (nofill), a type
// other than 0 or 1, with several crystals a crystal number outside 0 to the crystals
// there are (xtlcount: "Crystal number 9 is outside 0 to 2"), a colour component
// outside 0..255, a pattern outside 0..15. The caller shows it (titled kRefusalTitle)
// before storefill, which may ask.
std::string fillrefusal(int n, const Fill& f);
// Stores f as fill n, with a single crystal the crystal number 1. The stored fill is
// looked for on the calculated crystal (checkfill), which may offer to delete it.
// Refused, without a word, as fillrefusal says.
FillStore storefill(int n, const Fill& f);

// Removes fill n; the later fills move down one place. Nothing when there is no such fill.
void deletefill(int n);
// Asks "Delete face/form fill number <n> ?" and removes it on Yes; true when removed.
// False, without a word, for a number nofill refuses.
bool askdeletefill(int n);

// Fill i becomes the form fill of form j on every crystal: the form's indices (or
// normal) and pattern, and its colour; a form without a colour (black) takes its
// crystal's colour (white when that is black too).
void setformfill(int i, int j);

// One form fill per form of the shared form table (setformfill) in place of the fills
// there were, and fills drawn in their own colours (fillcolmode 2). At maxfill fills
// the rest of the forms are left out with the limit warning "Limit reached for <what>:
// <count>", counting the fills made, or with countforms the forms there are. Fill All
// Forms and the reader of the older data files, whose fills are made from the forms,
// run it. Returns the number of fills made.
int makeformfills(const char* what, bool countforms);

// "Fill All Forms": when fills exist, asks whether to delete them (OK/Cancel); then
// makeformfills, warning "Limit reached for face/form fills: <maxfill>" as Add does.
// Returns the number of fills made, -1 when declined.
int fillallforms();

// The list line of fill n: number, indices (or normal), "Face"/"Form" and crystal.
std::string fillline(int n, bool cartesian);

// Whether fill i takes face f of the calculated model: its crystal (0 every crystal)
// and its form (form fill), its indices (face fill) or, in the Cartesian mode, its
// normal within eps.
bool filltakesface(int i, int f);

}  // namespace vx
