// The OpenGL draw modes of the graphics window: off-screen frames into the kept
// picture (double buffering, the rule), the canvas while double buffering is off, the
// failure of OpenGL, and the 3D exports of the File menu.
#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "app/app_support.h"
#include "app/glview.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/dlg_support.h"
#include "files/datafiletext.h"
#include "platform/gloff.h"

namespace vx::test {

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb at(const wxImage& img, int x, int y) { return {img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)}; }

int diff(const Rgb& a, const Rgb& b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

const Rgb kWhite{255, 255, 255};

// Pixels of the picture that are not the white background.
long drawn(const wxImage& img)
{
  long n = 0;
  for (int y = 0; y < img.GetHeight(); y++)
    for (int x = 0; x < img.GetWidth(); x++)
      if (!(at(img, x, y) == kWhite)) n++;
  return n;
}

class GlView3d : public AppTest {
protected:
  GraxFrame* g = nullptr;
  std::string cube;
  void SetUp() override
  {
    AppTest::SetUp();
    // Halite as shipped: faces, edges and symmetry elements on a white background.
    cube = dir + "/halite.vxm";
    std::filesystem::copy_file(std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm", cube);
    start();
    openFile(cube);
    g = graxframe();
    ASSERT_NE(g, nullptr);
  }
  void TearDown() override
  {
    gl::gloffail = nullptr;
    AppTest::TearDown();
  }
  wxImage kept() const { return g->keptbitmap ? g->keptbitmap->ConvertToImage() : wxImage(); }
};

}  // namespace

TEST_F(GlView3d, OpenGLSingleRendersTheKeptPictureAsTheToolDoes)
{
  command(g, id::DrawGL);
  ASSERT_EQ(sb.drawmode, kDrawGL);
  EXPECT_EQ(g->glview, nullptr);  // double buffering: off screen, no canvas
  const wxImage img = kept();
  ASSERT_TRUE(img.IsOk());
  const int w = img.GetWidth(), h = img.GetHeight();
  EXPECT_EQ(w, sb.drawwh[0]);
  EXPECT_EQ(h, sb.drawwh[1]);
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) EXPECT_EQ(at(img, x, y), kWhite);
  EXPECT_GT(drawn(img), static_cast<long>(w) * h / 20);  // the crystal

  // The tool renders the same file off screen at the same size through the same renderer.
  const std::string png = dir + "/gl.png";
  const dev::Run run = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxdraw' '" + cube + "' '" + png +
                                       "' --mode gl --size " + std::to_string(w) + "x" + std::to_string(h));
  ASSERT_TRUE(run.ok) << run.out;
  wxImage tool(png, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(tool.IsOk());
  ASSERT_EQ(tool.GetWidth(), w);
  ASSERT_EQ(tool.GetHeight(), h);
  long off = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (diff(at(img, x, y), at(tool, x, y)) > 2) off++;
  EXPECT_EQ(off, 0) << "pixels that differ from vxdraw --mode gl";

  // A turn about z by the rotation key draws another picture.
  sb.rotquery = 0;
  sb.continc = 20.0;
  wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));
  command(g, id::KeyRotZ);
  const wxImage turned = kept();
  ASSERT_TRUE(turned.IsOk());
  long changed = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (diff(at(img, x, y), at(turned, x, y)) > 8) changed++;
  EXPECT_GT(changed, w * h / 100);
}

// With double buffering off the canvas draws into the window; afterwards an off-screen
// frame still gets its context.
TEST_F(GlView3d, CanvasThenOffScreenFrame)
{
  sb.dblbuf = 0;
  command(g, id::DrawGL);
  ASSERT_NE(g->glview, nullptr);
  ASSERT_TRUE(g->glview->IsShown());
  EXPECT_EQ(g->keptbitmap, nullptr);
  ASSERT_TRUE(paint(g->glview) || g->glview->frames > 0);
  std::vector<unsigned char> px;
  ASSERT_TRUE(g->glview->RenderNow(&px));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const int w = sb.drawwh[0], h = sb.drawwh[1];
  ASSERT_EQ(g->glview->GetClientSize(), wxSize(w, h));
  ASSERT_EQ(px.size(), static_cast<size_t>(w) * h * 4);
  wxImage shown(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const unsigned char* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
      shown.SetRGB(x, y, p[0], p[1], p[2]);
    }
  EXPECT_EQ(at(shown, 2, 2), kWhite);
  EXPECT_GT(drawn(shown), static_cast<long>(w) * h / 20);

  sb.dblbuf = 1;
  g->Replot();
  EXPECT_FALSE(g->glview->IsShown());
  const wxImage img = kept();
  ASSERT_TRUE(img.IsOk());
  EXPECT_EQ(at(img, 2, 2), kWhite);
  // The canvas and the off-screen frame show the same picture.
  ASSERT_EQ(img.GetWidth(), w);
  ASSERT_EQ(img.GetHeight(), h);
  long off = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (diff(at(img, x, y), at(shown, x, y)) > 2) off++;
  EXPECT_LT(off, static_cast<long>(w) * h / 1000);
}

// The message routine says it during the paint: the log shows it after the paint, one
// box for the frames drawn before the next idle time.
TEST_F(GlView3d, NoContextIsSaidAfterThePaintAnd2DStillDraws)
{
  gl::gloffreleaseall();
  gl::gloffail = [](const char* step) { return std::string(step) == "context"; };
  {
    ModalScript script;
    script.expect("Message", "OpenGL setup failed", wxID_OK);
    command(g, id::DrawGL);
    EXPECT_EQ(script.shown(), 1);
    script.expect("Message", "OpenGL setup failed", wxID_OK);
    g->Replot();
    g->Replot();
    EXPECT_EQ(script.shown(), 1);
    idle();
    EXPECT_EQ(script.shown(), 2);
  }
  gl::gloffail = nullptr;
  command(g, id::Draw2D);
  const wxImage img = kept();
  ASSERT_TRUE(img.IsOk());
  EXPECT_GT(drawn(img), 1000);  // the 2D picture's edges
}

TEST_F(GlView3d, FileMenuWritesTheThreeDimensionalFiles)
{
  struct Case {
    int command;
    const char* title;  // of the dialog, none for POV-Ray
    const char* file;
    std::string check;  // the validator's command, FILE replaced by the path
  };
  const Case cases[] = {
      {id::Vrml, "VRML File", "out.wrl", std::string("'") + VORIX_TOOLS_DIR + "/vrmlprobe' FILE"},
      {id::PovRay, nullptr, "out.pov", "povray +W80 +H60 -D +IFILE +O" + dir + "/out.png"},
      {id::Print3D, "3D Printer File", "out.stl", "admesh FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir + "/" + c.file;
    chosenPath = path;
    markunchanged();
    {
      ModalScript script;
      if (c.title) script.expect(c.title, "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
      command(g, c.command);
      idle();
    }
    EXPECT_EQ(sb.outbusy, 0);
    EXPECT_FALSE(datasetchanged());  // a file written is no edit of the data set
    ASSERT_TRUE(std::filesystem::exists(path));
    std::string cmd = c.check;
    for (size_t p; (p = cmd.find("FILE")) != std::string::npos;) cmd.replace(p, 4, "'" + path + "'");
    const dev::Run run = dev::runcommand(cmd + " 2>&1");
    EXPECT_TRUE(run.ok) << cmd << "\n" << run.out;
  }
}

}  // namespace vx::test
