#include "dialogs/output/print3d_data.h"

#include <cmath>

#include "core/crystal_block.h"
#include "core/ui.h"
#include "output/writers.h"

namespace vx {

Print3dFields print3d_copyin()
{
  Print3dFields f;
  f.apply = cb.p3dapply != 0;
  f.sepstl = cb.p3dsepstl != 0;
  f.sepobj = cb.p3dsepobj != 0;
  f.type = cb.p3dtype != 0 ? 1 : 0;
  f.scale = cb.p3dscale;
  return f;
}

std::string print3d_refusal(const Print3dFields& f)
{
  if (!(f.scale > 0) || !std::isfinite(f.scale)) return "The scale factor must be greater than 0";
  return {};
}

bool print3d_ok(const Print3dFields& f)
{
  if (std::string why = print3d_refusal(f); !why.empty()) {
    ui::message("Error", why);
    return false;
  }
  cb.p3dapply = f.apply ? 1 : 0;
  cb.p3dsepobj = f.sepobj ? 1 : 0;
  cb.p3dsepstl = f.sepstl ? 1 : 0;
  cb.p3dscale = f.scale;
  cb.p3dtype = f.type != 0 ? 1 : 0;
  auto& write = cb.p3dtype == 0 ? writers().stl : writers().obj;
  if (write) write();
  return true;
}

}  // namespace vx
