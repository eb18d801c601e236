// The left bar's axes picture while an import replaces the crystal: the boxes of the
// import stand over the graphics window while the model is emptied for the file, and
// the bar is painted then (as the display has it painted when a box uncovers it); what
// the screen shows of it then, and once the import is calculated or not.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"

namespace vx::test {

namespace {

// What the screen shows of the left bar's indicator (the square at its top, across the
// bar), read with ImageMagick into a file in dir; an empty image, with a failure, when
// it cannot be read.
wxImage indicatorshown(DBLPanel* left, const std::string& dir, const char* name)
{
  const wxPoint at = left->ClientToScreen(wxPoint(0, 0));
  const wxSize size(left->GetClientSize().x, shell.indrect[3]);
  const std::string png = dir + "/" + name + ".png";
  const wxString cmd = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s", size.x, size.y, at.x, at.y,
                                        wxString::FromUTF8(png));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage img;
  if (wxExecute(cmd, wxEXEC_SYNC) != 0 || !img.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG))
    ADD_FAILURE() << cmd.utf8_string();
  return img;
}

bool samepicture(const wxImage& a, const wxImage& b)
{
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// Pixels that differ from the picture's first one: the drawing on its ground.
int drawnpixels(const wxImage& img)
{
  int n = 0;
  const unsigned char* p = img.GetData();
  for (int k = 0; k < img.GetWidth() * img.GetHeight(); k++)
    if (!std::equal(p + 3 * k, p + 3 * k + 3, p)) n++;
  return n;
}

// The cube open in the graphics window, its axes picture drawn in the left bar, and
// rutile.inp in the test's folder to import over it.
class AxesPicture : public AppTest {
protected:
  void SetUp() override
  {
    AppTest::SetUp();
    g = openCube();
    ASSERT_NE(g, nullptr);
    left = g->LeftBar();
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(drawn(left));
    inp = dir + "/rutile.inp";
    std::filesystem::copy_file(std::filesystem::path(VORIX_TEST_DATA) / "import" / "rutile.inp", inp);
  }
  GraxFrame* g = nullptr;
  DBLPanel* left = nullptr;
  std::string inp;
};

}  // namespace

// The picture keeps the cube's axes while the file is read and while the question
// whether to calculate is up: never the three axes of no crystal in one point.
TEST_F(AxesPicture, TheAxesPictureKeepsItsAxesWhileAnImportEmptiesTheModel)
{
  const std::vector<double> cube(shell.indaxes, shell.indaxes + 9);
  ASSERT_NE(cube, std::vector<double>(9, 0.0));

  std::vector<std::vector<double>> shown;  // the axes painted at each box
  const auto paintbar = [&](wxDialog*) {
    EXPECT_TRUE(painted(left));
    shown.emplace_back(shell.indaxes, shell.indaxes + 9);
  };
  importReplacing(g, inp, wxID_NO, paintbar);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& axes : shown) EXPECT_EQ(axes, cube);
}

// On the screen: while the import's boxes stand over the graphics window, the bar shows
// the picture of the axes it showed before, as the window keeps its drawing; answered
// No (nothing calculated), the picture goes with the drawing; Calculate shows the axes
// of the imported crystal.
TEST_F(AxesPicture, TheAxesPictureStaysOnScreenUntilTheImportIsCalculated)
{
  const wxImage cube = indicatorshown(left, dir, "indicator-cube");
  ASSERT_GT(drawnpixels(cube), 100) << "no axes drawn for the cube";

  std::vector<wxImage> shown;  // the picture on the screen at each box
  importReplacing(g, inp, wxID_NO, [&](wxDialog*) {
    EXPECT_TRUE(painted(left));
    shown.push_back(indicatorshown(left, dir, "indicator-box"));
    if (shown.size() == 2) shoot(left, "indicator-at-question");
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(samepicture(shown[0], cube)) << "at the Import File box";
  EXPECT_TRUE(samepicture(shown[1], cube)) << "at \"calculate now ?\"";

  ASSERT_EQ(sb.calcstate, 1);
  ASSERT_TRUE(painted(left));
  EXPECT_EQ(drawnpixels(indicatorshown(left, dir, "indicator-no")), 0) << "axes shown without a calculated crystal";

  command(g, id::BarCalculate, true);
  ASSERT_EQ(sb.calcstate, 2);
  ASSERT_TRUE(painted(left));
  const wxImage rutile = indicatorshown(left, dir, "indicator-rutile");
  EXPECT_GT(drawnpixels(rutile), 100) << "no axes drawn for the imported crystal";
  EXPECT_FALSE(samepicture(rutile, cube));
}

}  // namespace vx::test
