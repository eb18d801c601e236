// The window-free half of the font dialog: which face and size entry a font record
// opens on, and the record a confirmed dialog writes back.
#pragma once

#include <string>
#include <vector>

#include "core/state_block.h"

namespace vx {

// Sizes of the size choice, points, in its order; the entry after them, "other",
// takes the Other field.
inline constexpr int kFontSizes[] = {8, 9, 10, 12, 16, 24, 36, 48};
inline constexpr int kOtherEntry = 8;
// The Other size accepted, points.
inline constexpr int kMinOtherSize = 6;
inline constexpr int kMaxOtherSize = 92;

// What the dialog shows and the user changes.
struct FontChoice {
  int faceentry = 0;    // index into the offered faces
  int sizeentry = 0;    // index into kFontSizes, or kOtherEntry
  int othersize = 11;   // the Other field, points
  bool bold = false;
  bool italic = false;
};

// Copy in: the last offered face named like the record's face, else like the family
// the font map draws it with ("Monaco": "DejaVu Sans Mono"), else the first; the
// size's entry (else "other" holding the size), bold for a weight above 50, italic
// for a positive italic value. The record's size counts as its magnitude.
FontChoice fontchoicein(const FontRec& rec, const std::vector<std::string>& faces);

// The size a choice stands for, points.
int choicesize(const FontChoice& c);

// Copy back: face, size, weight (70 bold, 40 normal) and italic (1 or 0).
void fontchoiceout(const FontChoice& c, const std::vector<std::string>& faces, FontRec& rec);

}  // namespace vx
