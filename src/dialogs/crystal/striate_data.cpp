/*
 * Tells the record navigator where the striation table ends at present and words the title from
 * its verb and number.
 */
#include "dialogs/crystal/striate_data.h"

#include <cstdio>

#include "core/crystal_block.h"

namespace vx {

int StriationAdapter::last() const { return cb.nstri; }

std::string striationtitle(const RecordNavigator& nav)
{
  char line[64];
  std::snprintf(line, sizeof line, "%s striation number %d", nav.verb(), nav.shown());
  return line;
}

}  // namespace vx
