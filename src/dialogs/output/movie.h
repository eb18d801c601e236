// Cmovie, "Rotation Movie File": a movie of the crystal turning about an axis of the
// viewer frame, as QuickTime (MOV) or Flash (SWF), in a frame given in dots, inches or
// centimetres with its nominal resolution; OK stores the settings and writes the movie.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/movie_data.h"
#include "dialogs/output/outunits.h"

namespace vx {

class Cmovie : public Validialog {
public:
  static constexpr int kIdAxis = 7321, kIdPixelSize = 7322, kIdType = 6092, kIdUnits = kIdFrameUnits;
  static constexpr int kIdAcross = 6168, kIdDown = 6169, kIdRes = 6170;
  static constexpr int kIdStep = 7324, kIdTotal = 7325, kIdFps = 7326, kIdLabel = 7320;

  // 1 after OK (the writer has run, whether or not it wrote a file); 0 after Cancel or
  // when the window cannot be created.
  int RunDialog(wxWindow* parent);

private:
  Refusal OkRefusal() override;
  void CreateControls();

  MovieFields fields;
};

}  // namespace vx
