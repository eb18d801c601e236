#include "files/startup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/settings_support.h"

namespace vx {
namespace {

class StartupTest : public test::ModelTest {};

TEST_F(StartupTest, NoRecordsGiveTheBuiltInDefaults)
{
  test::SettingsDir d("startup-none");
  initsettings();
  EXPECT_EQ(sb.nkeyword, 67);
  EXPECT_STREQ(sb.keywords(21).c_str(), "REM");
  EXPECT_STREQ(sb.keywords(67).c_str(), "$H");
  EXPECT_DOUBLE_EQ(cb.twinscale(20), 1 - 20e-5);
  EXPECT_EQ(sb.maxmem, 4000);
  EXPECT_EQ(sb.plname, "HPGL");
  EXPECT_EQ(sb.circdeg, 8.0);
  EXPECT_EQ(sb.devresx, 300.0);
  EXPECT_EQ(sb.devaspect, 1.0);
  // Dash periods from 0.2 inch at the working resolutions (72 dpi screen, 300 dpi device).
  EXPECT_DOUBLE_EQ(sb.scrdash, 0.2 * 72.0);
  EXPECT_DOUBLE_EQ(sb.devdash, 0.2 * 300.0);
  EXPECT_EQ(sb.derodaok, 1);
  EXPECT_EQ(cb.nxtl, 0);
  EXPECT_EQ(cb.maxface, 700);
  EXPECT_EQ(sb.eps, 5e-7);
  EXPECT_EQ(sb.bgcolor, 0xFFFFFF);
  EXPECT_EQ(sb.anacol[0], 0xFF);
  EXPECT_EQ(sb.anacol[1], 0xFF0000);
  // The default transfer is the identity: level 0.0 -> 0.0, ..., 0.9 -> 0.9, white -> 1.0.
  for (int k = 1; k <= 11; k++) EXPECT_DOUBLE_EQ(sb.pstransfer(k), (k - 1) / 10.0);
  EXPECT_EQ(cb.patbits[31][0], 0xFF);  // black pattern drawn black on the first run
  EXPECT_EQ(d.entries("defaults").size(), 31u);
  EXPECT_EQ(d.cfg->Read("defaults/beginningdefaults", "").utf8_string(), "present");
  // Clinographic matrix, checked against the two rotations composed independently.
  double a = -18.4 * sb.degrad, b = 9.5 * sb.degrad;
  double rz[3][3] = {{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}};
  double ry[3][3] = {{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}};
  double m[3][3] = {};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) m[i][j] += ry[i][k] * rz[k][j];
  double det = 0;
  for (int j = 0; j < 3; j++) det += m[0][j] * (m[1][(j + 1) % 3] * m[2][(j + 2) % 3] - m[1][(j + 2) % 3] * m[2][(j + 1) % 3]);
  EXPECT_NEAR(det, 1.0, 1e-9);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_NEAR(cb.clinomat[i + 3 * j], m[i][j], 1e-12) << i << "," << j;
}

// The clinographic view of a textbook drawing: of a cube, the front (+x), right (+y)
// and top (+z) faces turn towards the viewer (+x), the other three away.
TEST_F(StartupTest, ClinographicViewShowsFrontRightAndTop)
{
  test::SettingsDir d("startup-clino");
  initsettings();
  const double n[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  for (int f = 0; f < 6; f++) {
    double x = 0;
    for (int k = 0; k < 3; k++) x += cb.clinomat[0 + 3 * k] * n[f][k];  // first row . n
    if (f < 3)
      EXPECT_GT(x, 0.0) << "face " << f;
    else
      EXPECT_LT(x, 0.0) << "face " << f;
  }
}

// The headless tools start from initdefaults(): it must leave the same settings as a
// first run of the program with no stored record, without touching any of them.
TEST_F(StartupTest, DefaultsWithoutRecordsEqualAFirstRun)
{
  test::SettingsDir d("startup-first");
  initsettings();
  std::vector<unsigned char> first(reinterpret_cast<const unsigned char*>(&cb),
                                   reinterpret_cast<const unsigned char*>(&cb) + sizeof cb);
  const double clino[9] = {cb.clinomat[0], cb.clinomat[1], cb.clinomat[2], cb.clinomat[3], cb.clinomat[4],
                           cb.clinomat[5], cb.clinomat[6], cb.clinomat[7], cb.clinomat[8]};
  const double devres = sb.devresx;
  const int derodaok = sb.derodaok;

  clearmodel();
  initdefaults();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), reinterpret_cast<const unsigned char*>(&cb)))
      << "the crystal record differs";
  for (int k = 0; k < 9; k++) EXPECT_EQ(cb.clinomat[k], clino[k]);
  EXPECT_EQ(sb.devresx, devres);
  EXPECT_EQ(sb.derodaok, derodaok);
  EXPECT_EQ(cb.patbits[31][0], 0xFF);  // black edges draw black
}

TEST_F(StartupTest, StoredRecordsCannotChangeFixedValues)
{
  test::SettingsDir d("startup-fixed");
  initsettings();
  sb.circdeg = 0;
  sb.devresx = 0;
  sb.devresy = 600;
  sb.dblbuf = 0;
  cb.zonepause = 1;
  cb.labfontsize = -14;
  cfgwritescr();
  cfgwritedef();
  cb.maxface = 5;
  sb.eps = 1;
  initsettings();
  EXPECT_EQ(sb.circdeg, 8.0);
  EXPECT_DOUBLE_EQ(cb.circstep, 8 * sb.degrad);
  EXPECT_EQ(sb.devresx, 300.0);
  EXPECT_EQ(sb.devaspect, 2.0);
  EXPECT_EQ(sb.dblbuf, 1);
  EXPECT_EQ(cb.zonepause, 0);
  EXPECT_EQ(cb.labfontsize, 14);
  EXPECT_EQ(cb.maxface, 700);
  EXPECT_EQ(sb.eps, 5e-7);
}

}  // namespace
}  // namespace vx
