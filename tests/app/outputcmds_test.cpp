// The output commands of the graphics window's File menu: each opens its dialog,
// writes its file on OK and nothing on Cancel, and leaves the repaint guard clear and
// the data set unchanged.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/dlg_support.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

// The name the last file dialog proposed.
std::string proposed;

wxString chooseNoting(wxFileDialog& dlg)
{
  proposed = dlg.GetFilename().utf8_string();
  return chooseScripted(dlg);
}

class OutputCommands : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    sb.psdest = 1;    // an EPS file, not the printer
    sb.pictdest = 0;  // a PICT file, not the clipboard
    SetFileChooser(chooseNoting);
    proposed.clear();
  }
};

struct Case {
  const char* name;
  int command;
  const char* title;  // of the output dialog
  const char* file;
  std::string start;  // the file's first bytes
  const char* proposed;  // by the file dialog: the data set's name (cube.vxm) as the file's kind
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"eps", id::PostScript, "EPS File Output", "out.eps", "%!PS-Adobe-3.0 EPSF-3.0\n", "cube.eps"},
    {"png", id::RasterFile, "PNG Raster (Bitmap) File", "out.png", "\x89PNG\r\n", "cube.png"},
    {"pict", id::Pict, "PICT File/Clipboard", "out.pict", std::string(16, '\0'), "cube.pict"},
    {"hpgl", id::PenPlotter, "Pen Plotter (Vector) File", "out.pgl", " IN ;\r\n", "cube.pgl"},
};

class EachOutput : public OutputCommands, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(EachOutput, OkWritesTheFileCancelWritesNothing)
{
  const Case& c = GetParam();
  const std::string path = dir + "/" + c.file;
  chosenPath = path;
  for (int end : {wxID_CANCEL, wxID_OK}) {
    SCOPED_TRACE(end == wxID_OK ? "OK" : "Cancel");
    markunchanged();
    {
      ModalScript script;
      script.expect(c.title, "", wxID_NONE, live([end](wxDialog* d) { click(d, end); }));
      command(g, c.command);
      idle();
    }
    EXPECT_EQ(sb.outbusy, 0);
    EXPECT_FALSE(datasetchanged());  // an output is no edit of the data set, OK or not
    if (end == wxID_CANCEL) {
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    EXPECT_EQ(proposed, c.proposed);
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string text = dev::slurp(path);
    EXPECT_EQ(text.substr(0, c.start.size()), c.start);
    EXPECT_GT(text.size(), c.start.size() + 100);  // a picture follows the header
  }
}

INSTANTIATE_TEST_SUITE_P(OutputCommands, EachOutput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(OutputCommands, TheDrawingRepaintsWhileAnOutputDialogIsOpen)
{
  // A point of the white background near the drawing's lower right corner, away from
  // the dialog.
  const wxSize client = g->GetClientSize();
  const wxPoint at = g->ClientToScreen(wxPoint(shell.drawleft + client.x - shell.barwidths - 12, client.y - 12));
  ASSERT_TRUE(paint(g));
  ASSERT_EQ(screenColour(at), *wxWHITE);
  bool painted = false;
  wxColour during;
  {
    ModalScript script;
    script.expect("EPS File Output", "", wxID_NONE, live([&](wxDialog* d) {
                    ASSERT_FALSE(d->GetScreenRect().Contains(at));
                    EXPECT_EQ(sb.outbusy, 1);
                    painted = paint(g);
                    during = screenColour(at);
                    shoot(g, "output_dialog_open");
                    click(d, wxID_CANCEL);
                  }));
    command(g, id::PostScript);
  }
  EXPECT_TRUE(painted);
  EXPECT_EQ(during, *wxWHITE) << during.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

TEST_F(OutputCommands, OutputItemsAreEnabledAndListSectionDataWaitsForCorners)
{
  wxMenuBar* bar = g->GetMenuBar();
  for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(g);
  for (int id : {id::PostScript, id::RasterFile, id::Pict, id::PenPlotter, id::SaveGraphics, id::ListResults,
                 id::Print, id::GPageSetup, id::PsSettings, id::PlotterSettings, id::PovRay, id::Vrml,
                 id::Print3D})
    EXPECT_TRUE(bar->FindItem(id)->IsEnabled()) << id;
  // List Section Data waits for a section with corners.
  EXPECT_FALSE(bar->FindItem(id::ListSection)->IsEnabled());
}

}  // namespace vx::test
