#include "dialogs/crystal/symct_data.h"

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine_classes.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/symfile.h"

namespace vx {

std::string symctcrystal(int xtl)
{
  return xtl == 1 ? std::string("Main crystal") : strformat("Epitaxial crystal number %d", xtl);
}

std::string symctinfo(int xtl)
{
  int nmat = xtl >= 1 && xtl <= kSymMatXtl ? cb.nsymmat(xtl) : 0;
  return strformat("Symbol: %s - %s  - matrices: %d", classdisplay(cb.xtlpgsym(xtl).c_str()).c_str(),
                   cb.acentric(xtl) ? "acentric" : "centric", nmat);
}

Refusal symctread(const std::string& path, int xtl)
{
  if (path.empty()) return Refusal("No file selected - enter File name or hit Browse");
  if (std::string why = pathrefusaltext(path, cb.symfile(xtl).capacity()); !why.empty()) return Refusal(why);
  if (std::string why; !readsymfile(path, xtl, why)) return Refusal(why);
  cb.symfile(xtl) = path.c_str();
  return {};
}

Refusal symctconfirm(const std::string& name, bool read, int xtl)
{
  if (read && cb.symfile(xtl) == name.c_str()) return {};
  return symctread(name, xtl);
}

}  // namespace vx
