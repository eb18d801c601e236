// The paths the program keeps in its fixed path records.
#pragma once

#include <string>

namespace vx {

// True when path fits whole into a path record of capacity bytes (Str<capacity>:
// capacity - 1 characters). A longer path is refused with a message box naming it,
// since a cut path names another file. Every path the program keeps passes here.
bool pathfits(const std::string& path, int capacity);
// The same against the data-set path records (datapath, dataname, lastdir, workdir).
bool pathfits(const std::string& path);

}  // namespace vx
