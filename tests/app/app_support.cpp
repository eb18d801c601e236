/*
 * Runs the program from a test: it fills the shared blocks cb and sb with a cube, writes them to a
 * data file, starts the program in a temporary folder and sends it the events a user would cause.
 * A command is handled before its call returns, so the answers to its boxes and chosenPath must be
 * in place first. The flag started follows each start and exit, so that TearDown runs the exit
 * just when one is still due.
 */
#include "app/app_support.h"
#include "app/ids.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/initframe.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/dlg_support.h"
#include "dialogs/import/butimport.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace fs = std::filesystem;

void CubeEntry::titleaxes(wxWindow*)
{
  if (title) cb.xtltitle(1) = title;
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
}

// Without symmetry the class stays 0, and New then stops at its "Symmetry group must be selected"
// box.
void CubeEntry::pointsymmetry(wxWindow*) { cb.xtlclass(1) = symmetry ? 32 : 0; }

void CubeEntry::formlist(wxWindow*)
{
  cb.nform = 1;
  cb.formhkl(1, 1) = 1;
  cb.formhkl(1, 2) = cb.formhkl(1, 3) = 0;
  cb.formdist(1) = 1.0;
  cb.formfirst(1) = cb.formlast(1) = 1;
}

void cartesiancube()
{
  // Read before the loop, which overwrites the distances. Form f gets axis f as its normal, so
  // form 2 becomes (0, 1, 0) at the first form's distance.
  const double dist = cb.formdist(1);
  for (int f = 1; f <= 3; f++) {
    for (int c = 1; c <= 3; c++) cb.formcart(f, c) = c == f ? 1 : 0;
    cb.formdist(f) = dist;
  }
  cb.nform = 3;
  cb.formlast(1) = 3;
}

void AppTest::newCalculated(GraxFrame* g)
{
  ModalScript script;
  script
      .expect("VORIX",
              "Entry of new data set - will step through Title/Axes, Symmetry and Forms dialogs - do you want "
              "to read default display variables ?",
              wxID_NO)
      .expect("VORIX", "Do you want to use a Donnay-Harker list of forms (you must know the space group)?", wxID_NO)
      .expect("VORIX", "New input completed - calculate now ?", wxID_YES);
  command(g, id::New);
}

void AppTest::importReplacing(GraxFrame* g, const std::string& path, int calculate,
                              const std::function<void(wxDialog*)>& look)
{
  // The first position whose map entry is 0: entries 2, 0, 1 would give 1. The search stops at
  // nimplabel when there is none.
  int pos = 0;
  while (pos < sb.nimplabel && sb.impmap[static_cast<std::size_t>(pos)] != 0) pos++;
  ModalScript script;
  script.expect("Import a File", "", wxID_NONE, live([pos](wxDialog* d) {
                  control<wxChoice>(d, Cbutimport::kIdFormat)->SetSelection(pos);
                  click(d, wxID_OK);
                }));
  // The last question names rutile.vxm, so the script fits only a file imported under that name.
  script
      .expect("VORIX",
              "Crystal(s) are already present - do you want to replace them (Yes) or add an epitaxial "
              "crystal (No) ?",
              wxID_YES)
      .expect("Import File", "", wxID_OK, look)
      .expect("VORIX", "The file rutile.vxm has been imported - calculate now ?", calculate, look);
  chosenPath = path;
  command(g, id::Import);
}

void AppTest::SetUp()
{
  dir = tempDir("apptest");
  configPath = std::string(std::getenv("HOME")) + "/.VORIX";
  fs::remove(configPath);
  SetFileChooser(chooseScripted);
  SetShellFileChooser(chooseScripted);
  uibefore = &ui::backend();
}

void AppTest::TearDown()
{
  if (started) finish();
  SetFileChooser(nullptr);
  SetShellFileChooser(nullptr);
  ui::install(uibefore);  // the exit uninstalls the program's; the other tests use the one before
}

void AppTest::start(bool bare)
{
  if (!bare) {
    fs::copy(fs::path(VORIX_SOURCE_DIR) / "data" / "html", fs::path(dir) / "html",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Overwriting matters for quitAndStartAgain, which starts a second time in the same folder:
    // copying onto the existing files would otherwise be an error.
    for (const char* f : {"DERODA", "DEFAULTS"})
      fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / f, fs::path(dir) / f, fs::copy_options::overwrite_existing);
  }
  wxSetWorkingDirectory(wxString::FromUTF8(dir));
  // A failure here leaves only this function, with started still false, so TearDown skips the
  // exit. Callers that go on must check for it, as openCube does.
  ASSERT_TRUE(StartProgram());
  started = true;
  idle();
}

void AppTest::finish()
{
  // Forced, as when the session ends: whatever a test left turned or changed is not
  // asked about.
  if (InitFrame* f = initwindow()) f->Close(true);
  // A closed frame is deleted later, by the event processing, so this must come before the exit.
  idle();
  EndProgram();
  started = false;
}

void AppTest::quitAndStartAgain(const std::string& unsaved)
{
  {
    ModalScript script;
    script.expect("VORIX", "Are you sure you want to quit VORIX? ", wxID_YES);
    if (!unsaved.empty()) script.expect("Save changes to file:", unsaved, wxID_NO);
    command(graxframe(), id::Quit);
    idle();
  }
  ASSERT_EQ(sb.initframe, nullptr);
  EndProgram();
  // Cleared before the new start: if that fails, TearDown must not run the exit again.
  started = false;
  start();
}

void AppTest::idle()
{
  // Handling one event can queue others, hence several rounds. The number is fixed, so this does
  // not wait for events still to come from the display server.
  for (int k = 0; k < 5; k++) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

bool AppTest::paint(wxWindow* win)
{
  const bool came = painted(win);
  idle();
  return came;
}

void AppTest::command(wxWindow* win, int id, bool button)
{
  wxCommandEvent ev(button ? wxEVT_BUTTON : wxEVT_MENU, id);
  ev.SetEventObject(win);
  win->GetEventHandler()->ProcessEvent(ev);
  idle();
}

void AppTest::pressat(GraxFrame* g, double t, double v, bool right, bool alt)
{
  // In the stereo mode the press goes to the picture centred at half of xcen. With drawleft 120,
  // xcen 400, scale 50 and origin 0, t = 1 falls on pixel 570, or on 370 in stereo.
  const double c = sb.drawmode == kDraw2DStereo ? sb.xcen / 2 : sb.xcen;
  wxMouseEvent ev(right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_DOWN);
  ev.m_x = static_cast<int>(std::lround(shell.drawleft + c + (t + sb.origin[0]) * sb.scrscale));
  // Pixels count downwards and v upwards, hence the minus: ycen 300, scale 50 and v = 1 give 250.
  ev.m_y = static_cast<int>(std::lround(sb.ycen - (v + sb.origin[1]) * sb.scrscale));
  ev.m_altDown = alt;
  ev.SetEventObject(g);
  g->GetEventHandler()->ProcessEvent(ev);
  idle();
}

std::string AppTest::writeCube(const std::string& name)
{
  clearmodel();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  cb.clinoinit = 0;  // face on: the front face is the square y, z in [-1, 1]
  // The scaling kept with the data set: fit the picture to the window.
  sb.scalemode = 1;
  sb.rescale = 1.0;
  sb.bgcolor = 0xffffff;  // white
  sb.scalescr = sb.scalepr = sb.scalepl = 1.0;
  std::string path = dir + "/" + name;
  // Starts as a failure, so the check passes only if the writer sets it to 0.
  int status = 1;
  writecryst(path.c_str(), status);
  EXPECT_EQ(status, 0) << path;
  return path;
}

void AppTest::openFile(const std::string& path)
{
  chosenPath = path;
  command(sb.initframe, id::PanelOpen, true);
}

GraxFrame* AppTest::openCube()
{
  const std::string path = writeCube("cube.vxm");
  start();
  if (::testing::Test::HasFatalFailure()) return nullptr;
  openFile(path);
  GraxFrame* g = graxframe();
  EXPECT_NE(g, nullptr) << "the cube did not open in the graphics window";
  return g;
}

void CubeTest::SetUp()
{
  AppTest::SetUp();
  g = openCube();
  ASSERT_NE(g, nullptr);
}

std::vector<std::uint8_t> clipboardbytes(const char* format)
{
  std::vector<std::uint8_t> bytes;
  if (!wxTheClipboard->Open()) {
    ADD_FAILURE() << "the clipboard does not open";
    return bytes;
  }
  const wxDataFormat f(format);
  wxCustomDataObject data(f);
  if (wxTheClipboard->IsSupported(f) && wxTheClipboard->GetData(data)) {
    const auto* b = static_cast<const std::uint8_t*>(data.GetData());
    bytes.assign(b, b + data.GetSize());
  }
  // Reached also when the format is not offered, so the clipboard is not left open.
  wxTheClipboard->Close();
  return bytes;
}

}  // namespace vx::test
