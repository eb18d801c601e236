/*
 * Converts the PostScript settings between stored inches and the length unit shown: lengths are
 * multiplied by sb.unitfac, while the resolution, being per length, is divided by it.
 */
#include "dialogs/output/psset_data.h"

#include "core/lengthunit.h"
#include "core/state_block.h"

namespace vx {

PssetFields psset_copyin()
{
  PssetFields f;
  // At a factor of 2.54, 300 dots per inch show as about 118.1 per centimetre.
  f.res = sb.psres / sb.unitfac;
  for (int i = 0; i < 2; i++) {
    f.size[i] = sb.pspaper[i] * sb.unitfac;
    // pspaper holds the size in elements 0 and 1 and the margins in 2 and 3.
    f.margin[i] = sb.pspaper[2 + i] * sb.unitfac;
  }
  f.custom = sb.pscustom;
  f.preview = sb.pspvcolor;
  return f;
}

std::string psset_reslabel() { return std::string("Dots per ") + lengthunitname(); }

std::string psset_pagelabel() { return std::string("Page (") + lengthunitname() + ")"; }

void psset_ok(const PssetFields& f)
{
  sb.psres = f.res * sb.unitfac;
  for (int i = 0; i < 2; i++) {
    sb.pspaper[i] = f.size[i] / sb.unitfac;
    sb.pspaper[2 + i] = f.margin[i] / sb.unitfac;
  }
  sb.pscustom = f.custom;
  sb.pspvcolor = f.preview;
}

}  // namespace vx
