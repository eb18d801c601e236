// DEFAULTS, the crystal display defaults kept apart from any crystal, in its two
// copies: the text file "DEFAULTS" in the start-up directory and the "defaults/"
// section of the per-user configuration.
#pragma once

namespace vx {

// Writes the text file; "Error writing DEFAULTS file" on failure (the old file stays).
void writedefaults();
// Reads the text file; on failure "Error reading DEFAULTS file" and the file is
// written anew from the values now in memory.
void readdefaults();
// Writes the configuration section and the configuration's file at once; false after
// reporting an error.
bool cfgwritedef();
// Reads the configuration section; false, reading nothing, when there is none.
bool cfgreaddef();

}  // namespace vx
