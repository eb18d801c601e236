// The data file's text for the data set as it is now, kept in memory: what a save
// would write. It also decides whether the data set has unsaved changes: the data set
// is changed exactly when that text differs from the writer's text when the data set
// was read or last saved. Every command that edits the data set is covered by this
// one comparison, and one that leaves it as it was (a Cancel, a setting the file does
// not hold) is not. Both texts come from the writer, so what a save derives (the
// file's version) is the same in both; the fields each drawing derives afresh are
// left out of the comparison.
#pragma once

#include <optional>
#include <string>

namespace vx {

// Whether a text of the data set holds the fields every drawing derives afresh: the
// centre of a drawing centred automatically (from the picture's extent) and the length
// of the crystal axes (from the crystal's size). Left out, they are written as zeros.
enum class DerivedFields { kWritten, kLeftOut };

// The text writecryst would write now (with the derived fields left out, if asked);
// the data set is only read. Empty (no value) when the text could not be gathered.
std::optional<std::string> datafiletext(DerivedFields derived = DerivedFields::kWritten);

// The data file now holds the data set as it is: it was just read or saved (or there
// is no data set, and nothing to save).
void markunchanged();
// The data set has no data file holding it (entered with New, imported): it counts as
// changed until it is saved.
void markunsaved();
// Whether the data set differs from what its data file holds; never while no data set
// is present (calcstate 0). A text that cannot be gathered counts as a difference.
bool datasetchanged();

}  // namespace vx
