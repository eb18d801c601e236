// The striation table: striated faces whose drawing carries parallel lines, with the
// settings of random strokes. Adding, storing and deleting striations, and the list
// line of one striation, as the striation dialogs and vxedit run them.
#pragma once

#include <string>

namespace vx {

// One striation as the record dialog edits it. The defaults are those of a new one.
struct Striation {
  int hkl[3] = {1, 0, 0};  // striated face
  int dir[3] = {0, 0, 1};  // secondary face: the lines run along its intersection
  double space = 0.1;      // distance between lines (central-distance units)
  int xtl = 0;             // crystal or twin individual; 0 all individuals of a twin
};

// Crystal numbers the dialog's field takes; a striation names at most the crystals
// there are (xtlcount).
inline constexpr int kStriXtlMax = 100;

// Titles of the dialog's two index groups, which its messages name them by.
inline constexpr const char* kStriFaceTitle = "Face which is striated";
inline constexpr const char* kStriDirTitle = "Face defining direction";

Striation getstriation(int n);

// Appends a striation with the defaults. A full table (maxstri) warns "Limit reached
// for striated forms: <count>" and gives false, changing nothing.
bool addstriation();

// What refuses s as striation n, empty when nothing does: n outside 1..nstri, either
// face with indices all zero ("Face defining direction: Indices cannot all be zero"),
// a spacing not above 0, a crystal number outside 0 to the crystals there are
// (xtlcount, at most kStriXtlMax).
std::string striationrefusal(int n, const Striation& s);
// Stores s as striation n: an empty text. When refused, nothing is stored and
// striationrefusal's text is returned for the caller to show (titled kRefusalTitle).
std::string storestriation(int n, const Striation& s);

// Removes striation n; the later ones move down one place. False when there is no
// such striation.
bool dropstriation(int n);
// What refuses Delete of striation n, empty when nothing does: "There is no
// striation number <n>" for n outside 1..nstri, for the caller to show (titled
// kRefusalTitle).
std::string nostriation(int n);
// Asks "Delete striation number <n> ?" and removes it on Yes; true when removed.
// False, without a word, for a number nostriation refuses.
bool deletestriation(int n);

// The random-stroke settings: strirand (0 or 1), strilen and strigap.
void setstrirandom(bool on, double maxlength, double maxgap);

// " %2d %5d %5d %5d   %5d %5d %5d %8.4f": number, faces and spacing of striation n.
std::string striationline(int n);

// Whether s differs from striation n: the indices and the crystal exactly, the
// spacing by more than 5e-5.
bool striationdiffers(int n, const Striation& s);

}  // namespace vx
