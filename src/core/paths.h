// The paths the program keeps in its fixed path records.
#pragma once

#include <cstdio>
#include <string>

namespace vx {

// The refusal of a path longer than a path record of capacity bytes (Str<capacity>:
// capacity - 1 characters) holds, naming it, since a cut path names another file;
// empty when it fits whole. Every path the program keeps passes here. Nothing is
// shown: the caller shows it (titled kRefusalTitle, core/ui.h).
std::string pathrefusaltext(const std::string& path, int capacity);
// The same against the data-set path records (datapath, dataname, lastdir, workdir).
std::string pathrefusaltext(const std::string& path);

// Opens path for reading only when it is a regular file. The open does not wait, so a
// FIFO or a device named by an outside file cannot block the program; null (errno
// set) when the file cannot be opened or is no regular file.
std::FILE* openregular(const char* path, const char* mode = "r");

// Makes a new, empty file in the temporary folder (TMPDIR, or /tmp when it is unset or
// empty), named stem, six characters that no other file's name there has, and suffix.
// With file, it is left open in *file in mode (fdopen); without, it is closed. Its
// path; empty, and nothing left behind, when it cannot be made or opened.
std::string maketempfile(const char* stem, const char* suffix = "", std::FILE** file = nullptr, const char* mode = "w");

}  // namespace vx
