// The settings files of the Settings menu from a running program: the graphics window
// drawn again at once with the settings read, and their questions as a user answers
// them, with the keyboard and the mouse (the display server's input): Return answers
// OK, and OK answers while the question's help page is shown.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/base/validialog.h"
#include "dialogs/dlg_support.h"
#include "spacegroup/spacegroup.h"

namespace vx::test {

namespace {

// The colour of the kept picture near its top left corner: the background.
wxColour background(GraxFrame* g)
{
  if (!g->keptbitmap) return wxColour();
  const wxImage img = g->keptbitmap->ConvertToImage();
  return wxColour(img.GetRed(2, 2), img.GetGreen(2, 2), img.GetBlue(2, 2));
}

// The mouse moved onto the middle of win and its left button clicked, through the
// display server.
void clickon(wxWindow* win)
{
  const wxRect r = win->GetScreenRect();
  wxUIActionSimulator sim;
  sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
  wxTheApp->Yield(true);
  sim.MouseClick();
}

using SettingsFiles = CubeTest;

}  // namespace

// The stored defaults and the archive (data/DEFAULTS) hold a white background: read
// over a red one, the picture is white at once, and the right bar shows the stereo
// angle read.
TEST_F(SettingsFiles, ReadingSettingsDrawsTheGraphicsWindowAgainAtOnce)
{
  const struct {
    int command;
    const char* name;
  } rows[] = {{id::ReadDefaults, "Read Defaults"}, {id::ReadArchive, "Read archive"}};
  ASSERT_NE(g->RightBar(), nullptr);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    sb.bgcolor = 0x0000ff;
    sb.stangle = 7.5;
    g->UpdateRightBarFields();
    g->Replot();
    ASSERT_NE(background(g), *wxWHITE);
    const wxString stereo = control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue();
    const unsigned long replots = g->replots;
    ModalScript script;
    script.expect("VORIX", "", wxID_OK);
    command(g, r.command);
    EXPECT_GT(g->replots, replots);
    EXPECT_EQ(background(g), *wxWHITE);
    EXPECT_NE(sb.stangle, 7.5);
    EXPECT_NE(control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue(), stereo);
  }
}

// Settings > Save Defaults, OK: the configuration file on disk holds the settings at
// once, as the program runs on; nothing waits for the end of the program.
TEST_F(SettingsFiles, SaveDefaultsPutsTheSettingsOnDiskAtOnce)
{
  cb.labfontname = "Saved Serif";  // the label font: a line of its own
  ModalScript script;
  script.expect("VORIX", "", wxID_OK);  // "Save default crystal display settings?"
  command(g, id::SaveDefaults);
  ASSERT_TRUE(std::filesystem::exists(configPath));
  const std::string onfile = dev::slurp(configPath);
  EXPECT_NE(onfile.find("[defaults]"), std::string::npos) << onfile;
  EXPECT_NE(onfile.find("line15=Saved Serif"), std::string::npos) << onfile;
}

// Cancel reads nothing and draws nothing.
TEST_F(SettingsFiles, CancelReadsNothing)
{
  sb.bgcolor = 0x0000ff;
  g->Replot();
  const unsigned long replots = g->replots;
  ModalScript script;
  script.expect("VORIX", "", wxID_CANCEL).expect("VORIX", "", wxID_CANCEL);
  command(g, id::ReadDefaults);
  command(g, id::ReadArchive);
  EXPECT_EQ(g->replots, replots);
  EXPECT_EQ(sb.bgcolor, 0x0000ff);
}

// Return, typed on the keyboard, answers the question OK (its default button): the
// settings are read. Help, the first button of the row, is not pressed.
TEST_F(SettingsFiles, ReturnAnswersTheQuestionOk)
{
  std::vector<std::string> pages;
  SetHelpDisplay([&](const wxString& page) { pages.push_back(page.utf8_string()); });
  sb.bgcolor = 0x0000ff;
  ModalScript script;
  script.expect("VORIX", "", wxID_NONE, live([&](wxDialog* d) {
                  ASSERT_TRUE(drawn(d));
                  d->Raise();  // and takes the keyboard: there is no window manager to give it
                  wxTheApp->Yield(true);
                  wxUIActionSimulator sim;
                  sim.Char(WXK_RETURN);
                  yielduntil([&] { return !d->IsModal() || !pages.empty(); }, "the question to take Return");
                }));
  command(g, id::ReadDefaults);
  SetHelpDisplay({});
  EXPECT_EQ(pages, std::vector<std::string>{});
  EXPECT_EQ(sb.bgcolor, 0xffffff);
}

// While the help page of the question is shown, OK clicked with the mouse answers the
// question, and the help window stays up beside it.
TEST_F(SettingsFiles, OkAnswersWhileTheHelpPageIsShown)
{
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  sb.bgcolor = 0x0000ff;
  bool answered = false, helpshown = false, helpstayed = false, looked = false;
  // Once the question is up, Help; once Help has shown the page, the help window is
  // moved off the question (centred on the screen), as a user would, and OK clicked.
  const auto afterhelp = [&](wxDialog* d) {
    wxHtmlHelpFrame* help = f->Help().GetFrame();
    if (help) {
      help->SetSize(0, 0, 400, 300);
      helpshown = drawn(help);
    }
    if (drawn(d)) {
      clickon(d->FindWindow(wxID_OK));
      answered = yielduntil([d] { return !d->IsModal(); }, "OK to answer the question", 20);
    }
    if (help) {
      helpstayed = help->IsShown();
      help->RemoveGrab();  // a help window that took every click lets them go
      help->Close(true);
    }
    looked = true;
  };
  ModalScript script;
  script.expect("VORIX", "", wxID_NONE, [&](wxDialog* d) {
    d->CallAfter([&, d] {
      d->CallAfter([&, d] { afterhelp(d); });
      click(d, kIdHelp);
      // A Help that waited until its window closed has run afterhelp meanwhile, and
      // the question is still up.
      if (looked && d->IsModal()) d->EndModal(wxID_CANCEL);
    });
  });
  command(g, id::ReadArchive);
  idle();
  EXPECT_TRUE(helpshown);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(helpstayed);
  EXPECT_EQ(sb.bgcolor, 0xffffff);
}

namespace {

// The line after the "!Space group" marker of a data file's text: the space group.
std::string groupline(const std::string& text)
{
  const std::string marker = "!Space group\n";
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t from = at + marker.size();
  return text.substr(from, text.find('\n', from) - from);
}

}  // namespace

// Defaults saved while a garnet of space group I a -3 d is open, read over a quartz
// twin without a space group: the display settings come, the quartz keeps its
// symmetry, and the save question writes the quartz with its own space group.
TEST_F(AppTest, ReadDefaultsKeepsTheOpenCrystalsSpaceGroup)
{
  namespace fs = std::filesystem;
  const fs::path samples = fs::path(VORIX_SOURCE_DIR) / "data" / "samples";
  const std::string garnet = dir + "/garnet.vxm", quartz = dir + "/quartz-japan-twin.vxm";
  fs::copy_file(samples / "garnet.vxm", garnet, fs::copy_options::overwrite_existing);
  fs::copy_file(samples / "quartz-japan-twin.vxm", quartz, fs::copy_options::overwrite_existing);
  const std::string original = dev::slurp(quartz);
  start();
  openFile(garnet);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(setspgrp("I a -3 d", 0, 0, 1), 0);
  ASSERT_EQ(cb.sgnum, 230);
  cb.glradius = 0.125;  // a display setting the quartz does not have
  {
    ModalScript script;
    script.expect("VORIX", "", wxID_OK);  // "Save default crystal display settings?"
    command(g, id::SaveDefaults);
  }
  {
    ModalScript script;
    script.expect("Save changes to file:", "garnet.vxm", wxID_NO);
    chosenPath = quartz;
    command(g, id::Open);
  }
  ASSERT_EQ(graxframe(), g);
  ASSERT_EQ(std::string(sb.dataname.c_str()), "quartz-japan-twin.vxm");
  const int number = cb.sgnum, entry = cb.sgentry;
  const std::string hm = cb.sghm.c_str(), hall = cb.sghall.c_str(), numtext = cb.sgnumstr.c_str();
  ASSERT_NE(cb.glradius, 0.125);
  {
    ModalScript script;
    script.expect("VORIX", "", wxID_OK);  // "Read default crystal display settings?"
    command(g, id::ReadDefaults);
  }
  EXPECT_EQ(cb.glradius, 0.125);
  EXPECT_EQ(cb.sgnum, number);
  EXPECT_EQ(cb.sgentry, entry);
  EXPECT_EQ(std::string(cb.sghm.c_str()), hm);
  EXPECT_EQ(std::string(cb.sghall.c_str()), hall);
  EXPECT_EQ(std::string(cb.sgnumstr.c_str()), numtext);
  {
    ModalScript script;
    script.expect("Save changes to file:", "quartz-japan-twin.vxm", wxID_YES);
    g->Close();
    idle();
  }
  ASSERT_EQ(graxframe(), nullptr);
  const std::string written = dev::slurp(quartz);
  EXPECT_NE(written, original);  // the settings read were saved ...
  EXPECT_FALSE(groupline(original).empty());
  EXPECT_EQ(groupline(written), groupline(original));  // ... and the space group as it was
}

}  // namespace vx::test
