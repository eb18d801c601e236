// The text report RESULTS.VXO of the calculated crystal: title, symmetry, cell and
// orientation, twin laws, composition planes, striations, forms, fills, epitaxial
// crystals, optionally the face, corner and edge tables and the angles between the
// edges of each face, and the area and volume of every form.
//
// The report reads the model as the last calculation left it and changes nothing in it.
#pragma once

#include <vector>

namespace vx {

class AtomicFile;

// Writes RESULTS.VXO in the start-up directory, replacing an older report only when
// the new one is complete. A file that cannot be created shows "Error opening
// RESULTS.VXO file" (titled "Message"), a failed write "Error writing RESULTS.VXO
// file"; either way the old report stays as it was.
void writeresults();

// The face table (unless cornersonly), the corner table and the edge table of the
// given ranges (1-based, inclusive; an empty range writes the heading alone).
void listfaces(AtomicFile& out, int cornersonly, int face1, int face2, int corn1, int corn2, int edge1,
               int edge2);

// The faces of each form k (slot k, 1..nform; slot 0 unused) among the faces face1..face2.
std::vector<int> formfacecounts(int face1, int face2);

// The two sections at the end of the report: the angles between the edges in each face
// of crystal 1, and the areas and volumes of the forms.
void writeangles(AtomicFile& out);
void writeareas(AtomicFile& out);

}  // namespace vx
