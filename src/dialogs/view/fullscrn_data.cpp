#include "dialogs/view/fullscrn_data.h"

#include <iterator>

namespace vx {

namespace {

// The key texts keep their blanks: they line up under each other in the dialog.
constexpr FullScreenRow kRows[] = {
    {6209, "Rotate on x", "SHIFT-X", kFullRotateX},
    {6213, "Rotate on y", "SHIFT-y", kFullRotateY},
    {6217, "Rotate on z", "SHIFT-z", kFullRotateZ},
    {6221, "Scale Up", "SHIFT+    Rescale factor", kFullScaleUp},
    {6226, "Scale Down", "SHIFT-", kFullScaleDown},
    {6234, "Closer", "SHIFT-P    Perspective distance", kFullCloser},
    {6239, "Further", "SHIFT-[", kFullFurther},
    {6257, "More Stereo", "SHIFT-A    Stereo rotation angle", kFullMoreStereo},
    {6261, "Less Stereo", "SHIFT-S", kFullLessStereo},
    {0, "   Faster", "SHIFT-F    Rotation increment", kFullNone},
    {0, "   Slower", "SHIFT-G    or frames/cycle", kFullNone},
};

}  // namespace

std::span<const FullScreenRow> fullscreenrows() { return kRows; }

int fullscreencode(int id)
{
  if (id == kFullQuitId) return kFullQuit;
  for (const FullScreenRow& r : kRows)
    if (r.id != 0 && r.id == id) return r.code;
  return kFullNone;
}

}  // namespace vx
