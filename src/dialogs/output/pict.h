// Cpict, "PICT File/Clipboard": a PICT picture of the drawing to a file or the
// clipboard, as a metafile or a bitmap, in a frame given in dots, inches or
// centimetres with its resolution; OK stores the settings and writes the picture.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/pict_data.h"

namespace vx {

class Cpict : public Validialog {
public:
  static constexpr int kIdDest = 18468, kIdType = 18536, kIdBackground = 18481, kIdColor = 18469, kIdDepth = 18552;
  static constexpr int kIdAcross = 18477, kIdDown = 18478, kIdAcrossText = 18471, kIdDownText = 18462;
  static constexpr int kIdResText = 18471, kIdRes = 18467, kIdPatterns = 18498, kIdMemText = 18471, kIdMem = 18551;

  // 1 after a writer has run, 0 after Cancel or when the window cannot be created.
  int RunDialog(wxWindow* parent);

private:
  Refusal OkRefusal() override;
  void CreateControls();

  PictFields fields;
};

}  // namespace vx
