// The window-free half of "Fullscreen Options": its rows (an action button, the key
// that does the same in the graphics window, the code the dialog ends with) and the
// end codes the opener acts on.
#pragma once

#include <span>

namespace vx {

// End codes of the dialog besides OK ("Continue", nothing to do).
enum FullScreenCode : int {
  kFullRotateX = 1,
  kFullRotateY = 2,
  kFullRotateZ = 3,
  kFullScaleUp = 4,
  kFullScaleDown = 5,
  kFullCloser = 6,
  kFullFurther = 7,
  kFullMoreStereo = 8,
  kFullLessStereo = 9,
  kFullQuit = 20,
  // What the opener finds when the dialog could not be shown: no action.
  kFullNone = 0,
};

struct FullScreenRow {
  int id;           // button id, 0 for a row of text alone
  const char* label;
  const char* key;  // the key text beside the button
  int code;         // end code of the button
};

// The rows under the Quit / Help / Continue line, top to bottom.
std::span<const FullScreenRow> fullscreenrows();

// Button ids: Quit (in the top line) and the action buttons.
inline constexpr int kFullQuitId = 6247;
inline constexpr int kFullRotateXId = 6209, kFullRotateYId = 6213, kFullRotateZId = 6217;
inline constexpr int kFullScaleUpId = 6221, kFullScaleDownId = 6226, kFullCloserId = 6234, kFullFurtherId = 6239;
inline constexpr int kFullMoreStereoId = 6257, kFullLessStereoId = 6261;

// The end code of a button id; kFullNone for an id that is no action button.
int fullscreencode(int id);

}  // namespace vx
