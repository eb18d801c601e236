// Section zoning in the graphics window: the section outline in place of the crystal,
// List Section Data and its text window, and the zone drawing that pauses for a key
// press between zones.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/listresults.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/constants.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

// The octahedron {111} at central distance 1 seen face on: |x| + |y| + |z| <= sqrt(3).
// Its section at height h is the square |y| + |z| <= sqrt(3) - |h| (a diamond on the
// screen), while the crystal's picture has its edges along the screen axes out to
// sqrt(3), all meeting at the centre.
const double kReach = std::sqrt(3.0);

class SectionZoning : public AppTest {
protected:
  GraxFrame* g = nullptr;
  void SetUp() override
  {
    AppTest::SetUp();
    clearmodel();
    loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 1, 1, 1.0}});
    cb.clinoinit = 0;
    sb.scalemode = 1;
    sb.rescale = 1.0;
    sb.bgcolor = 0xffffff;
    sb.scalescr = sb.scalepr = sb.scalepl = 1.0;
    const std::string path = dir + "/octahedron.vxm";
    int status = 1;
    writecryst(path.c_str(), status);
    ASSERT_EQ(status, 0);
    start();
    openFile(path);
    g = graxframe();
    ASSERT_NE(g, nullptr);
  }

  // Whether the kept picture has a dark pixel within 2 pixels of the drawing point
  // (y, z) in model units.
  bool inked(double y, double z)
  {
    if (!g->keptbitmap) return false;
    const wxImage img = g->keptbitmap->ConvertToImage();
    const int px = static_cast<int>(std::lround(sb.xcen + (y + sb.origin[0]) * sb.scrscale));
    const int py = static_cast<int>(std::lround(sb.ycen - (z + sb.origin[1]) * sb.scrscale));
    for (int dy = -2; dy <= 2; dy++)
      for (int dx = -2; dx <= 2; dx++) {
        const int x = px + dx, yy = py + dy;
        if (x < 0 || yy < 0 || x >= img.GetWidth() || yy >= img.GetHeight()) continue;
        if (img.GetRed(x, yy) + img.GetGreen(x, yy) + img.GetBlue(x, yy) < 3 * 160) return true;
      }
    return false;
  }
  // A point on a side of the diamond |y| + |z| = r.
  bool side(double r) { return inked(0.5 * r, 0.5 * r) && inked(-0.5 * r, -0.5 * r); }
};

}  // namespace

TEST_F(SectionZoning, PaintsTheSectionInPlaceOfTheCrystal)
{
  // The crystal first: edges along the axes through the centre.
  ASSERT_EQ(cb.modelmode, kModelStandard);
  g->Replot();
  EXPECT_TRUE(inked(0, 0));
  EXPECT_TRUE(inked(0.5 * kReach, 0));

  cb.sechgt = 0.5;
  cb.sectype = 0;
  command(g, id::ModelSection);
  g->Replot();
  ASSERT_EQ(cb.modelmode, kModelSection);
  ASSERT_EQ(cb.nseccorn, 4);
  const double r = kReach - 0.5;
  EXPECT_TRUE(side(r));
  EXPECT_TRUE(inked(0.5 * r, -0.5 * r));
  EXPECT_FALSE(inked(0, 0));                 // no edges meet at the centre
  EXPECT_FALSE(inked(0.5 * (r + kReach), 0));  // nothing beyond the section
  shoot(g, "section_window");
}

TEST_F(SectionZoning, ListSectionDataShowsTheListing)
{
  const std::string listing = std::string(sb.startdir.c_str()) + "/SECTOUT.VXO";
  std::filesystem::remove(listing);
  cb.sechgt = 0.0;
  cb.sectype = 0;
  command(g, id::ModelSection);
  g->Replot();
  ASSERT_EQ(cb.nseccorn, 4);
  ListSectionData(g);
  idle();
  const std::string text = dev::slurp(listing);
  EXPECT_NE(text.find(" File:  "), std::string::npos);
  EXPECT_NE(text.find("\n    Zone    1\n"), std::string::npos);
  EXPECT_NE(text.find("\n Corner     Coordinates         Faces\n"), std::string::npos);
  ASSERT_TRUE(shell.sectopen);
  ASSERT_NE(shell.sectwin, nullptr);
  EXPECT_EQ(shell.sectwin->GetTitle(), "Section Output (File: SECTOUT.VXO)");
  EXPECT_EQ(shell.sectwin->Text()->GetValue().utf8_string(), text);
  shoot(shell.sectwin, "section_listing");

  // A plane that misses the crystal: no corners, no listing, the window as it was.
  cb.sechgt = 5.0;
  g->Replot();
  ASSERT_EQ(cb.nseccorn, 0);
  {
    ModalScript script;
    script.expect("Message", "No section corners", wxID_OK);
    ListSectionData(g);
  }
  EXPECT_EQ(dev::slurp(listing), text);
}

TEST_F(SectionZoning, AnUncreatableListingIsReported)
{
  // The start-up "folder" is a file: no listing can be made there. (The writer's own
  // tests show that a failed write keeps an older listing.)
  cb.sechgt = 0.0;
  command(g, id::ModelSection);
  g->Replot();
  ASSERT_GT(cb.nseccorn, 0);
  const std::string notafolder = dir + "/plain";
  {
    std::FILE* f = std::fopen(notafolder.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not a folder\n", f);
    std::fclose(f);
  }
  const Str<256> saved = sb.startdir;
  sb.startdir = notafolder.c_str();
  cb.secflag = 1;
  {
    ModalScript script;
    script.expect("Message", "Error opening SECTOUT.VXO file", wxID_OK);
    ListSectionData(g);
  }
  sb.startdir = saved;
  EXPECT_EQ(dev::slurp(notafolder), "not a folder\n");
  EXPECT_EQ(cb.secflag, 0);
  EXPECT_FALSE(shell.sectopen);
}

TEST_F(SectionZoning, PausedZonesShowOneZonePerKeyPress)
{
  // Three homothetic zones: diamonds of reach sqrt(3) / 3, 2 sqrt(3) / 3, sqrt(3).
  cb.sechgt = 0.0;
  cb.sectype = 1;
  cb.zonegrowth = 0;
  cb.nzones = 3;
  cb.zonesectors = 0;
  command(g, id::ModelSection);
  cb.zonepause = 1;
  auto key = [this](int code) {
    wxKeyEvent ev(wxEVT_CHAR_HOOK);
    ev.m_keyCode = code;
    g->GetEventHandler()->ProcessEvent(ev);
  };
  {
    ModalScript script;
    script.expect("VORIX", "VORIX will pause between zones and wait for you to press any key", wxID_OK);
    g->Replot();
  }
  EXPECT_EQ(g->zonestep, 1);
  EXPECT_TRUE(side(kReach / 3));
  EXPECT_FALSE(side(2 * kReach / 3));
  key('a');
  EXPECT_EQ(g->zonestep, 2);
  EXPECT_TRUE(side(kReach / 3));
  EXPECT_TRUE(side(2 * kReach / 3));
  EXPECT_FALSE(side(kReach));
  key(' ');
  EXPECT_EQ(g->zonestep, 0);  // the last zone ends the pause
  EXPECT_TRUE(side(kReach));
  shoot(g, "section_zones");

  // Escape ends the pause where it is; Cancel draws no zone at all.
  {
    ModalScript script;
    script.expect("VORIX", "VORIX will pause between zones and wait for you to press any key", wxID_OK);
    g->Replot();
  }
  key(WXK_ESCAPE);
  EXPECT_EQ(g->zonestep, 0);
  EXPECT_FALSE(side(2 * kReach / 3));
  {
    ModalScript script;
    script.expect("VORIX", "VORIX will pause between zones and wait for you to press any key", wxID_CANCEL);
    g->Replot();
  }
  EXPECT_EQ(g->zonestep, 0);
  EXPECT_FALSE(side(kReach / 3));
  cb.zonepause = 0;
}

}  // namespace vx::test
