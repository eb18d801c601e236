/*
 * Builds the texts that dialogs show or match files against: help page names, wildcard filters, a
 * default file name, and labels for file kinds and colours.
 */
#include "dialogs/base/dlgtext.h"

#include <cctype>
#include <cstdio>

#include "core/cstrings.h"
#include "core/packedcolour.h"

namespace vx {

namespace {

std::string upper(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string lower(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string helppagename(const std::string& titlekey)
{
  std::string page = titlekey;
  // Only the first STR_ is swapped, and a key without one just gains the extension:
  // STR_DISPLAY_CURSOR gives hidd_display_cursor.htm.
  std::size_t at = page.find("STR_");
  if (at != std::string::npos) page.replace(at, 4, "HIDD_");
  return lower(page + ".HTM");
}

std::string savefilter(const std::string& ext, const std::string& desc)
{
  return strformat("%s (*.%s)|*.%s;*.%s", desc.c_str(), ext.c_str(), ext.c_str(), upper(ext).c_str());
}

std::string savename(const std::string& ext) { return strformat("untitled.%s", ext.c_str()); }

std::string openlabel(const std::string& ext, const std::string& desc)
{
  return strformat("%s (*.%s)", desc.c_str(), ext.c_str());
}

std::string openfilter(const std::string& label, const std::string& ext)
{
  // The label goes in before the first bar, so it must hold no bar itself, or the pairs of text
  // and pattern after it would shift.
  return strformat("%s|*.%s;*.%s|All TEXT files|*|All files|*", label.c_str(), ext.c_str(), upper(ext).c_str());
}

std::string colorlabel(int color)
{
  return strformat("%3d %3d %3d", rgbcomp(color, 0), rgbcomp(color, 1), rgbcomp(color, 2));
}

}  // namespace vx
