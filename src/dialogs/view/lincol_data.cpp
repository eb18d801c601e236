/*
 * Ties each row of the line colour dialog to a colour setting through a table of member pointers,
 * so that copying in and storing are the same loop run in opposite directions.
 */
#include "dialogs/view/lincol_data.h"

#include "core/crystal_block.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

const LineKind kLineKindRows[kLineKinds] = {
    {"Edges - back", "back edges", &DisplayFields::colback},
    {"Edges - front", "front edges", &DisplayFields::colfront},
    {"Striations", "striations", &DisplayFields::colstri},
    {"Crystal Axes", "crystal axes", &DisplayFields::colaxes},
    {"Stereonet outlines", "stereonet outlines", &DisplayFields::colnet},
    {"Stereonet symbols - lower hem.", "lower hemisphere symbols", &DisplayFields::collower},
    {"Stereonet symbols - upper hem.", "upper hemisphere symbols", &DisplayFields::colupper},
    {"Edges - imaginary", "imaginary edges", &DisplayFields::colimag},
};

LincolFields lincol_copyin()
{
  LincolFields f;
  // The .* operator binds more loosely than [] and the dot, so this reads the setting of cb that
  // the row's member pointer names.
  for (int row = 0; row < kLineKinds; row++) f.colours[row] = rgbof(cb.*kLineKindRows[row].colour);
  return f;
}

void lincol_ok(const LincolFields& f)
{
  for (int row = 0; row < kLineKinds; row++) cb.*kLineKindRows[row].colour = rgbpack(f.colours[row]);
}

}  // namespace vx
