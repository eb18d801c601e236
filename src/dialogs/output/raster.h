// Craster, "PNG Raster Files": a PNG file of the drawing at a pixel size, in a frame
// given in dots, inches or centimetres with its nominal resolution; OK stores the
// settings and writes the file.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/raster_data.h"

namespace vx {

class Craster : public Validialog {
public:
  static constexpr int kIdPixelSize = 18496, kIdAcross = 18477, kIdDown = 18478, kIdLabel = 18471;
  static constexpr int kIdCompress = 18483, kIdScreenRes = 18465, kIdRes = 18497, kIdPatterns = 18498, kIdMem = 18491;

  // 1 after the writer has run; 0 after Cancel, when the window cannot be created,
  // or when the OpenGL width limit refuses the frame.
  int RunDialog(wxWindow* parent);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void UpdateLabels();

  RasterFields fields;
};

}  // namespace vx
