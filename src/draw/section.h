// The section of the calculated model by the plane x = sechgt (perpendicular to the
// viewing direction): its corners with the faces through each, and its edges with
// their common faces, in the section tables of the crystal block (column 1 of each
// corner slot; column 2 keeps the previous zone).
#pragma once

namespace vx {

// Computes the section of the current model into nseccorn/secy/secz/secnface/secface
// and nsecedge/secedgecorn/secedgenf/secedgeface. A corner or edge beyond the table
// warns "Limit reached for ..." and sets iabort. Nothing happens while iabort is set.
void sectpoly();

// Collinear overlapping section edges of different crystals: the candidate edge from
// section corner a to section corner b with its ncomm (1 or 2) common faces comm[]
// against every edge found so far that shares one of those faces. An existing edge
// lying within the candidate makes the candidate redundant; an existing edge that
// contains a shorter candidate, or shrank to a point at one of its ends, is removed
// and the test goes on; a partial overlap removes the existing edge and drops the
// candidate. Returns true when the candidate is to be skipped.
bool secoverlap(int a, int b, int ncomm, const int* comm);

// Whether the point (y, z) of the section plane lies inside the section outline of
// any crystal, the section edge `exclude` left out (-9 none).
bool sectinside(int exclude, double y, double z);

// Hiding between crystals (more than one crystal, interpenetration twins with
// intercrystal edges): marks sechide for corners inside another crystal's section and
// secedgehide for edges with a hidden corner or a hidden midpoint. Clears them otherwise.
void sectionhiding();

}  // namespace vx
