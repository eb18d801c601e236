#include "files/datafiletext.h"

#include "core/state_block.h"

namespace vx {

namespace {

// The text the data file held when the data set was read or last saved, as compared;
// no value while the data set has no data file holding it.
std::optional<std::string> filed;

// The data file's text without the fields every drawing derives afresh: turning the
// crystal or resizing the window changes them, and neither is an edit.
std::optional<std::string> comparedtext() { return datafiletext(DerivedFields::kLeftOut); }

}  // namespace

void markunchanged() { filed = comparedtext(); }

void markunsaved() { filed.reset(); }

bool datasetchanged()
{
  if (sb.calcstate == 0) return false;  // no data set: nothing to save
  if (!filed) return true;
  const std::optional<std::string> now = comparedtext();
  return !now || *now != *filed;
}

}  // namespace vx
