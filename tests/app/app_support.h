// Set-up shared by the application tests: a start-up folder of their own, a fresh
// configuration, the program started on the test program's application object, and
// a data file of a cube written with the program's writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/colour.h>
#include <wx/filedlg.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "app/newdataset.h"
#include "core/ui.h"
#include "gui_support.h"

namespace vx {
class GraxFrame;
}

namespace vx::test {

class AppTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program in dir (with the help book and the settings files unless bare).
  void start(bool bare = false);
  // Closes the start-up window with force (no questions), lets the toolkit delete the
  // windows, runs the exit.
  void finish();
  // Quits from the graphics window (Yes to "Are you sure you want to quit VORIX? ",
  // and No to saving the data set named unsaved when one is named), runs the exit and
  // starts the program again, on the settings the exit wrote.
  void quitAndStartAgain(const std::string& unsaved = {});
  // Sends a menu or button command to a window and lets the toolkit handle it.
  static void command(wxWindow* win, int id, bool button = false);
  // Presses the mouse button (right, or left with Option when alt) on the drawing of
  // g at the pixel of the model point (t across, v up) and lets the toolkit handle it.
  static void pressat(GraxFrame* g, double t, double v, bool right, bool alt = false);
  static void idle();
  // Refreshes the window and runs the toolkit until its paint handler has run (the
  // paint comes from the display server); false, with a failure, when no paint came
  // within kWaitSeconds.
  static bool paint(wxWindow* win);
  // Writes the cube {100} (corners at +-1) seen face on to dir/name; returns the path.
  std::string writeCube(const std::string& name);
  // Opens path through the start-up window's Open button.
  void openFile(const std::string& path);
  // Writes the cube to dir/cube.vxm, starts the program and opens the cube; the
  // graphics window that shows it (null, with a failure, when none opened).
  GraxFrame* openCube();
  // File > Import in g of the file at path (rutile.inp's kind: the first import type
  // of the table), replacing the crystals; "calculate now ?" is answered calculate
  // (wxID_YES: calculated at once). look, when given, runs at the Import File box and
  // at that question.
  static void importReplacing(GraxFrame* g, const std::string& path, int calculate = wxID_YES,
                              const std::function<void(wxDialog*)>& look = {});
  // File > New in g, without the default display settings or a Donnay-Harker list,
  // through the dialogs the New seam gives, calculated at once.
  static void newCalculated(GraxFrame* g);

  std::string dir;
  std::string configPath;
  bool started = false;

private:
  ui::Backend* uibefore = nullptr;  // the user seam before the program started
};

// The program started on the cube of writeCube, open in the graphics window g.
class CubeTest : public AppTest {
protected:
  void SetUp() override;
  GraxFrame* g = nullptr;
};

// New's dialogs entering the cube {100} at distance 1 (point group m-3m, or none
// without symmetry), titled title when one is given.
class CubeEntry : public NewDialogs {
public:
  const char* title = nullptr;
  bool symmetry = true;

  void titleaxes(wxWindow*) override;
  void pointsymmetry(wxWindow*) override;
  void cartsymmetry(wxWindow*) override {}
  void spacegroup(wxWindow*) override {}
  void formlist(wxWindow*) override;
};

// The Cartesian mode reads form normals, each giving the faces n and -n, and its
// symmetry is the identity alone until its dialog reads a file: the cube of writeCube
// there has three forms, at the distance of its first.
void cartesiancube();

// The bytes of a format the clipboard offers ("image/png"); empty when it offers none.
std::vector<std::uint8_t> clipboardbytes(const char* format);

}  // namespace vx::test
