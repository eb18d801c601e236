// The data file's text for the data set as it is now, kept in memory: what a save
// would write, to tell whether a command changed what the file holds.
#pragma once

#include <optional>
#include <string>

namespace vx {

// The text writecryst would write now; the data set is left exactly as it was. Empty
// (no value) when the text could not be gathered.
std::optional<std::string> datafiletext();

}  // namespace vx
