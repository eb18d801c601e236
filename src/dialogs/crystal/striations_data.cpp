/*
 * Makes the list lines for striations 1 to cb.nstri, none when the table is empty, and copies the
 * random-stroke settings in and out.
 */
#include "dialogs/crystal/striations_data.h"

#include "core/crystal_block.h"
#include "core/striations.h"

namespace vx {

std::vector<std::string> striationlines()
{
  std::vector<std::string> lines;
  for (int n = 1; n <= cb.nstri; n++) lines.push_back(striationline(n));
  return lines;
}

StriRandom strirandomin() { return {cb.strirand != 0, cb.strilen, cb.strigap}; }

void strirandomout(const StriRandom& r) { setstrirandom(r.randomize, r.maxlength, r.maxgap); }

}  // namespace vx
