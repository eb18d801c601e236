// Taking the next slot of a model table. Each table has one routine that owns its
// limit: a full table shows "Limit reached for <what>: <capacity>", holds the count at
// the capacity, sets sb.iabort (the calculation stops) and gives false; otherwise the
// count grows by one and the result is true, the new slot being the count.
#pragma once

namespace vx {

// The limit sequence itself, for a count of a table holding cap entries.
bool takeslot(int& count, int cap, const char* what);

// A face of the face table (maxface). count is nface, or the work count that runs
// ahead of it while forms are expanded (jwk); what names the table in the warning.
bool newface(int& count, const char* what = "faces");
bool newface();

// A corner of the corner table (maxcorn): ncorn, or the work count ncwk while the
// sector corners are replicated.
bool newcorner(int& count);
bool newcorner();

// An edge of the edge table (maxedge).
bool newedge();

// Appends face f to corner c (maxfpc faces on one corner).
bool addcornface(int c, int f);
// Whether face f is one of corner c's.
bool oncorner(int c, int f);

// A symmetry element while the standard-mode elements are built (jwk counts them).
bool newsymel();

// A slot of the composition-plane face list (ncpface).
bool newcpface();

}  // namespace vx
