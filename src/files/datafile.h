// The crystal data file (extension vxm): one crystal data set with its twin laws or
// epitaxial crystals and the display settings kept with it, in the standard or the
// Cartesian variant.
#pragma once

#include <string>

namespace vx {

// Reads a data file: append 0 replaces the data set, non-zero adds the file's crystal
// as a further (epitaxial) crystal. status 0 on success; 1 when the file cannot be
// read or the user declines the mode switch, and the model and settings are then as
// they were before the call. Why the file could not be read (it does not open, ends
// too early, holds no unit cell) is shown as a notice (msgbox), as the developer tools
// print it.
void readcryst(int append, const char* path, int& status);

// The same, giving back why the file could not be read instead of showing it, for the
// user's commands to show as a refusal (openchosen); why is empty after success, after
// a declined mode switch and after a limit warning (shown by the reader).
void readcryst(int append, const char* path, int& status, std::string& why);

// Writes the whole data set (version 5.83). status 0 on success; 1 when the file could
// not be written, in which case any former file at path is left as it was.
void writecryst(const char* path, int& status);

}  // namespace vx
