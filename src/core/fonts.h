// Font records: the size rule and the default faces.
#pragma once

#include <climits>
#include <string>

#include "core/state_block.h"
#include "core/table.h"

namespace vx {

// Makes the size positive and at least 6 points; an empty face becomes "Monaco"
// (monaco set) or "Times".
void deffont(FontRec& font, int monaco);
// The face rule of deffont alone.
void deffontname(Str<256>& face, int monaco);
// A stored font size as points: a negative size counts as its magnitude (the most
// negative int, which has none, as the largest).
inline int fontpoints(int size) { return size >= 0 ? size : size == INT_MIN ? INT_MAX : -size; }

// The label font of face labels and axis labels, as every Font button that sets it
// writes it: the face cut to what labfontname holds, at a character boundary (a UTF-8
// sequence is never split), and the size as given.
void setlabelfont(const char* face, int size);
// The label font as its Font buttons show it: "%s - %d pt" with the face the drawing
// really uses (the installed family the font map gives for the stored name: "Monaco"
// shows as "DejaVu Sans Mono") and the size without its sign.
std::string labelfontlabel();

}  // namespace vx
