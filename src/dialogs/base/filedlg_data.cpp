#include "dialogs/base/filedlg_data.h"

#include <cctype>

#include "core/cstrings.h"
#include "core/packedcolour.h"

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
  return strformat("%s (*.%s)", desc.c_str(), ext.c_str());
}

std::string openfilter(const std::string& label, const std::string& ext)
{
  return strformat("%s|*.%s;*.%s|All TEXT files|*|All files|*", label.c_str(), ext.c_str(), upper(ext).c_str());
}

}  // namespace vx
