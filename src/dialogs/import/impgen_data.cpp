/*
 * Copies the import options out of the shared state block and back; the extension belongs to the
 * running import type, the other two options to all types.
 */
#include "dialogs/import/impgen_data.h"

#include <algorithm>

#include "core/capacity.h"
#include "core/cstrings.h"
#include "core/state_block.h"

namespace vx {

namespace {

// The running import type, or -1 when none is set.
int runningtype() { return sb.imptype >= 0 && sb.imptype < kImpTypes ? sb.imptype : -1; }

}  // namespace

ImpGen impgenin()
{
  ImpGen g;
  int t = runningtype();
  if (t >= 0) g.ext = sb.impext[static_cast<std::size_t>(t)].c_str();
  g.defaults = sb.impdefaults != 0;
  // Brings a stored value outside 0 and 1 to the nearest radio position, so 5 shows as 1.
  g.sym = std::clamp(sb.impsym, 0, 1);
  return g;
}

std::string impgencaption()
{
  int t = runningtype();
  return strformat("Import %s file", t >= 0 ? sb.impname[static_cast<std::size_t>(t)].c_str() : "");
}

bool impgenshowsym(int type)
{
  switch (type) {
    case 2: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
      return false;
    default:
      return true;
  }
}

std::string impextslot(const std::string& text)
{
  // Empty text gets the dot as well and gives ".".
  std::string ext = !text.empty() && text[0] == '.' ? text : "." + text;
  if (ext.size() > static_cast<std::size_t>(kImpExtChars)) ext.resize(kImpExtChars);
  return ext;
}

void impgenapply(const ImpGen& g)
{
  sb.impdefaults = g.defaults ? 1 : 0;
  int t = runningtype();
  // Without a running type there is no slot for the extension, and only the other two options are
  // stored.
  if (t >= 0) sb.impext[static_cast<std::size_t>(t)] = impextslot(g.ext).c_str();
  sb.impsym = g.sym;
}

}  // namespace vx
