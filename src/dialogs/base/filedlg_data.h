// The window-free half of the file dialogs: file filters and default names, and the
// bounded storing of the paths the dialogs return.
#pragma once

#include <string>

#include "core/table.h"
#include "dialogs/base/validators_data.h"

namespace vx {

// Save dialogs: "EPS files (*.eps)|*.eps;*.EPS". The upper-case pattern is there
// because the GTK file chooser matches case-sensitively.
std::string savefilter(const std::string& ext, const std::string& desc);
// "untitled.eps"
std::string savename(const std::string& ext);
// Label of the open dialog's own kind: "VORIX files (*.vxm)".
std::string openlabel(const std::string& ext, const std::string& desc);
// Filter of the open dialog, three items in the order of navfilter: the caller's
// kind under its label, all TEXT files, all files. Linux files carry no type code,
// so "All TEXT files" lists every file as "All files" does. ext may name several
// extensions separated by ';' ("ins;res"): the first item shows them all.
std::string openfilter(const std::string& label, const std::string& ext);

// pathrefusaltext (core/paths.h) as the window half shows it (ShowRefusal): titled
// kRefusalTitle, with the sign that title calls for; empty when the path fits a
// record of capacity bytes, or without capacity the data-set path records.
Refusal pathrefusalbox(const std::string& path, int capacity);
Refusal pathrefusalbox(const std::string& path);

// Stores a path into a fixed buffer only when it fits whole: a cut path names another
// file. A path too long is refused (pathrefusalbox), for the caller to show, and the
// buffer keeps its old value.
template <int N>
Refusal storepath(Str<N>& dest, const std::string& path)
{
  Refusal why = pathrefusalbox(path, N);
  if (!why) dest.set(path.c_str());
  return why;
}

}  // namespace vx
