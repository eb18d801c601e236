// The paths the program keeps in its fixed path records.
#pragma once

#include <cstdio>
#include <string>

namespace vx {

// True when path fits whole into a path record of capacity bytes (Str<capacity>:
// capacity - 1 characters). A longer path is refused with a message box titled
// "Error" naming it (pathrefusal), since a cut path names another file. Every path
// the program keeps passes here.
bool pathfits(const std::string& path, int capacity);
// The message refusing a path longer than a record of capacity bytes holds, empty
// when it fits; nothing is shown.
std::string pathrefusal(const std::string& path, int capacity);
// The same against the data-set path records (datapath, dataname, lastdir, workdir).
bool pathfits(const std::string& path);

// Opens path for reading only when it is a regular file. The open does not wait, so a
// FIFO or a device named by an outside file cannot block the program; null (errno
// set) when the file cannot be opened or is no regular file.
std::FILE* openregular(const char* path, const char* mode = "r");

}  // namespace vx
