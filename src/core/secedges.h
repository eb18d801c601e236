// "Add Section Edges to Whole Crystal": the section last drawn in the section-zoning
// mode becomes extra corners and edges of the crystal (after corner ncorn and edge
// nedge, counted by naddcorn and naddedge), drawn with the crystal until it is next
// recalculated or section zoning is drawn again.
#pragma once

namespace vx {

inline constexpr const char* kNoSectionEdges = "Valid section corners and/or edges not found";
inline constexpr const char* kSectionEdgesAdded =
    "Section edges have been added and display mode set to normal - they will be present only until crystal is "
    "recalculated - Replot to see section edges";

enum class SecEdgesResult {
  Added,         // appended, model mode standard, the message shown
  AlreadyAdded,  // a section is appended already: nothing done, nothing shown
  NotFound,      // no usable single section in the tables: kNoSectionEdges shown
  TooMany,       // the crystal's corner or edge table cannot take it: limit warning shown
};

// Appends the section of the section tables (current zone) at x = sechgt: corners
// ncorn + 1 .. ncorn + nseccorn, and the section edges not hidden inside another
// crystal as edges nedge + 1 .. nedge + naddedge without gaps (second face 0 for an
// edge on one face); then sets the standard model mode. Only a single section drawn
// in the section-zoning mode is taken: after growth zones the tables hold a zone, not
// the crystal's section. Nothing is appended unless all of it fits.
SecEdgesResult addsectionedges();

}  // namespace vx
