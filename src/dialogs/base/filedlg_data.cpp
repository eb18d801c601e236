/*
 * Prepares the filter strings and default names for file dialogs, and wraps the refusal text for a
 * path that is too long. An open filter may cover several extensions, a save filter takes one.
 */
#include "dialogs/base/filedlg_data.h"

#include <cctype>

#include "core/cstrings.h"
#include "core/packedcolour.h"
#include "core/paths.h"

namespace vx {

namespace {

std::string upper(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string savefilter(const std::string& ext, const std::string& desc)
{
  return strformat("%s (*.%s)|*.%s;*.%s", desc.c_str(), ext.c_str(), ext.c_str(), upper(ext).c_str());
}

std::string savename(const std::string& ext) { return strformat("untitled.%s", ext.c_str()); }

std::string openlabel(const std::string& ext, const std::string& desc)
{
  std::string shown;
  // Each separator also brings the next pattern's prefix: ins;res is shown as *.ins;*.res.
  for (char c : ext) shown += c == ';' ? std::string(";*.") : std::string(1, c);
  return strformat("%s (*.%s)", desc.c_str(), shown.c_str());
}

std::string openfilter(const std::string& label, const std::string& ext)
{
  std::string patterns;
  std::size_t from = 0;
  // For ins;res the start goes 0, 4, 8 and stops past the size of 7.
  while (from <= ext.size()) {
    std::size_t end = ext.find(';', from);
    if (end == std::string::npos) end = ext.size();
    const std::string one = ext.substr(from, end - from);
    // Empty pieces, as from a doubled separator, are dropped; the first is kept even when empty,
    // so the item always has a pattern.
    if (!one.empty() || from == 0) {
      if (!patterns.empty()) patterns += ';';
      patterns += strformat("*.%s;*.%s", one.c_str(), upper(one).c_str());
    }
    from = end + 1;
  }
  return strformat("%s|%s|All TEXT files|*|All files|*", label.c_str(), patterns.c_str());
}

Refusal pathrefusalbox(const std::string& path, int capacity)
{
  return Refusal(pathrefusaltext(path, capacity), kRefusalTitle, ui::Icon::ByTitle);
}

Refusal pathrefusalbox(const std::string& path)
{
  return Refusal(pathrefusaltext(path), kRefusalTitle, ui::Icon::ByTitle);
}

}  // namespace vx
