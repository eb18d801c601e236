#include "dialogs/view/remrot_data.h"

#include "core/view.h"
#include "files/openfile.h"

namespace vx {

bool remrot_ok(const RemrotFields& f)
{
  if (f.action == kRemrotSave) {
    saveorient();
    return false;
  }
  resetorientation(f.action == kRemrotInitial ? 1 : 0);
  return f.replot;
}

}  // namespace vx
