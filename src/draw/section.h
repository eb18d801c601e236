// The section of the calculated model by the plane x = sechgt (perpendicular to the
// viewing direction): its corners with the faces through each, and its edges with
// their common faces, in the section tables of the crystal block (column 1 of each
// corner slot; column 2 keeps the previous zone).
#pragma once

namespace vx {

// Computes the section of the current model into nseccorn/secy/secz/secnface/secface
// and nsecedge/secedgecorn/secedgenf/secedgeface. A corner or edge beyond the table
// warns "Limit reached for ..." and sets iabort.
void sectpoly();

// Whether the point (y, z) of the section plane lies inside the section outline of
// any crystal, the section edge `exclude` left out (-9 none).
bool sectinside(int exclude, double y, double z);

// Hiding between crystals (more than one crystal, interpenetration twins with
// intercrystal edges): marks sechide for corners inside another crystal's section and
// secedgehide for edges with a hidden corner or a hidden midpoint. Clears them otherwise.
void sectionhiding();

}  // namespace vx
