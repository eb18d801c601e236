#include "files/datafiletext.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

namespace {

// The text the data file held when the data set was read or last saved, as compared;
// no value while the data set has no data file holding it.
std::optional<std::string> filed;

// The data file's text without the fields every drawing derives afresh: the centre of
// a drawing centred automatically (from the picture's extent), and the length of the
// crystal axes (from the crystal's size). Turning the crystal or resizing the window
// changes them, and neither is an edit.
std::optional<std::string> comparedtext()
{
  const double origin[2] = {sb.origin[0], sb.origin[1]};
  const double axislen = cb.axislen;
  if (sb.autocen) sb.origin[0] = sb.origin[1] = 0.0;
  cb.axislen = 0.0;
  std::optional<std::string> text = datafiletext();
  sb.origin[0] = origin[0];
  sb.origin[1] = origin[1];
  cb.axislen = axislen;
  return text;
}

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
