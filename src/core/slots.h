// Taking the next slot of a model table. Each table has one routine that owns its
// limit: a full table shows "Limit reached for <what>: <capacity>", holds the count at
// the capacity, sets sb.iabort (the calculation stops) and gives false; otherwise the
// count grows by one and the result is true, the new slot being the count.
#pragma once

namespace vx {

// The count a full table's warning shows: its capacity, or the number of the entry
// that did not fit (the data file's form list and the section tables count on to it).
enum class Report { Capacity, Reached };

// Whether need more entries fit a table holding count of cap entries. A full table
// shows "Limit reached for <what>: <cap>" (count + need with Report::Reached) and
// gives false; nothing else changes.
bool haveroom(int count, int need, int cap, const char* what, Report report = Report::Capacity);

// The limit sequence itself, for a count of a table holding cap entries.
bool takeslot(int& count, int cap, const char* what, Report report = Report::Capacity);

// Room for need more forms in the form table (maxform). A crystal's forms stay
// together, so the caller opens the slots where its crystal's run ends; what names
// the table in the warning. Nothing else changes on a full table.
bool formroom(const char* what = "input forms", int need = 1, Report report = Report::Capacity);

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
