/*
 * Keeps one table that serves both the layout of the action rows and the translation of their
 * button ids into end codes, so the two stay in step.
 */
#include "dialogs/view/fullscrn_data.h"

#include <iterator>

namespace vx {

namespace {

// The key texts keep their blanks: they line up under each other in the dialog.
constexpr FullScreenRow kRows[] = {
    {kFullRotateXId, "Rotate on x", "SHIFT-X", kFullRotateX},
    {kFullRotateYId, "Rotate on y", "SHIFT-Y", kFullRotateY},
    {kFullRotateZId, "Rotate on z", "SHIFT-Z", kFullRotateZ},
    {kFullScaleUpId, "Scale Up", "SHIFT+    Rescale factor", kFullScaleUp},
    {kFullScaleDownId, "Scale Down", "SHIFT-", kFullScaleDown},
    {kFullCloserId, "Closer", "SHIFT-P    Perspective distance", kFullCloser},
    {kFullFurtherId, "Further", "SHIFT-[", kFullFurther},
    {kFullMoreStereoId, "More Stereo", "SHIFT-A    Stereo rotation angle", kFullMoreStereo},
    {kFullLessStereoId, "Less Stereo", "SHIFT-S", kFullLessStereo},
    {0, "   Faster", "SHIFT-F    Rotation increment", kFullNone},
    {0, "   Slower", "SHIFT-G    or frames/cycle", kFullNone},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it; its
// order is the order on screen.
std::span<const FullScreenRow> fullscreenrows() { return kRows; }

int fullscreencode(int id)
{
  // Quit stands in the top line and has no row in the table, so it is tested apart.
  if (id == kFullQuitId) return kFullQuit;
  for (const FullScreenRow& r : kRows)
    if (r.id != 0 && r.id == id) return r.code;
  return kFullNone;
}

}  // namespace vx
