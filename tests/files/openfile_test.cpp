// Opening a chosen data file (replace and append, failures, long paths) and storing
// the turned orientation as the initial rotations of the data set.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "files/datafile.h"
#include "files/datafiletext.h"
#include "files/openfile.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

// Unit (100) normal and [001] direction of the main crystal as the model holds them.
struct Frame {
  double a[3], c[3];
};

Frame frame()
{
  Frame f{};
  double la = 0, lc = 0;
  for (int k = 1; k <= 3; k++) {
    f.a[k - 1] = cb.axisinv(1, k, 1);
    f.c[k - 1] = cb.axismat(3, k, 1);
    la += f.a[k - 1] * f.a[k - 1];
    lc += f.c[k - 1] * f.c[k - 1];
  }
  for (int k = 0; k < 3; k++) {
    f.a[k] /= std::sqrt(la);
    f.c[k] /= std::sqrt(lc);
  }
  return f;
}

using dev::turnmodel;

void cube()
{
  test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
}

// A triclinic crystal: no two of its axes are at right angles.
void triclinic()
{
  test::loadCrystal(2, {5.1, 6.3, 7.7, 81, 97.5, 104}, false,
                    {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1.3}});
}

class OpenFile : public test::ModelTest {
protected:
  std::string dir = test::tempDir("openfile");

  // Writes the current model to dir/name and returns the path.
  std::string save(const std::string& name)
  {
    std::string path = dir + "/" + name;
    int status = 1;
    writecryst(path.c_str(), status);
    EXPECT_EQ(status, 0) << path;
    return path;
  }
};

using SaveOrient = OpenFile;

}  // namespace

TEST_F(OpenFile, ReadsCalculatesAndShowsTheInitialOrientation)
{
  cube();
  cb.initang[0] = 20;
  cb.initang[1] = -35;
  cb.initang[2] = 50;
  std::string path = save("cube.vxm");
  clearmodel();
  sb.datapath = "/old/place.vxm";
  markunsaved();

  ASSERT_EQ(openchosen(0, path), 2);
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.nface, 14);
  EXPECT_STREQ(sb.datapath.c_str(), path.c_str());
  EXPECT_STREQ(sb.dataname.c_str(), "cube.vxm");
  EXPECT_STREQ(sb.lastdir.c_str(), dir.c_str());
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(ui.count("message"), 0);

  // The initial rotations turn about x, then y, then z (fixed axes): scipy's
  // intrinsic Z-Y-X Euler angles. 1e-6 covers the program's pi of 3.1415927.
  dev::Run r = dev::runpython("from scipy.spatial.transform import Rotation as R\n"
                              "m=R.from_euler('ZYX',[50,-35,20],degrees=True).as_matrix()\n"
                              "print(*['%.12f'%v for v in list(m[:,0])+list(m[:,2])])\n");
  ASSERT_TRUE(r.ok) << "scipy oracle failed";
  std::vector<double> want = dev::numbers(r.out);
  ASSERT_EQ(want.size(), 6u) << "scipy oracle did not answer";
  Frame f = frame();
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(f.a[k], want[k], 1e-6) << k;
    EXPECT_NEAR(f.c[k], want[3 + k], 1e-6) << k;
  }
}

TEST_F(OpenFile, AppendKeepsTheDataSetsOwnPathAndMarksItChanged)
{
  cube();
  std::string guest = save("guest.vxm");
  std::string host = save("host.vxm");
  clearmodel();
  ASSERT_EQ(openchosen(0, host), 2);
  ASSERT_FALSE(datasetchanged());

  ASSERT_EQ(openchosen(1, guest), 2);
  EXPECT_EQ(cb.nxtl, 2);
  // Renaming the data set to the guest's file would make the next Save overwrite it.
  EXPECT_STREQ(sb.datapath.c_str(), host.c_str());
  EXPECT_STREQ(sb.dataname.c_str(), "host.vxm");
  EXPECT_TRUE(datasetchanged());
}

TEST_F(OpenFile, FailedReadKeepsTheDataSetAsItWas)
{
  cube();
  sb.calcstate = 1;  // entered, not yet calculated
  sb.datapath = "/data/mine.vxm";
  sb.dataname = "mine.vxm";
  markunchanged();
  std::string missing = dir + "/missing.vxm";
  EXPECT_EQ(openchosen(0, missing), 0);
  // A Save now must not write the old data set over the file that failed to read.
  EXPECT_STREQ(sb.datapath.c_str(), "/data/mine.vxm");
  EXPECT_STREQ(sb.dataname.c_str(), "mine.vxm");
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(sb.calcstate, 1);
  ASSERT_EQ(ui.count("message"), 1);
  // Refused as the path that cannot be kept is, not told as a notice.
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "File open for read failed: " + missing);
}

TEST_F(OpenFile, PathsAreKeptWholeOrRefused)
{
  cube();
  // 255 characters is the most the records hold: kept whole.
  std::string name(255 - dir.size() - 1 - 4, 'n');
  ASSERT_LE(name.size() + 4, 255u) << "test folder too deep for this case";
  std::string fits = save(name + ".vxm");
  ASSERT_EQ(fits.size(), 255u);
  clearmodel();
  ASSERT_EQ(openchosen(0, fits), 2);
  EXPECT_EQ(std::string(sb.datapath.c_str()), fits);
  EXPECT_EQ(std::string(sb.dataname.c_str()), name + ".vxm");

  // One more character would be cut to a path that names another file: refused
  // before anything is read.
  std::string longer = dir + "/" + std::string(256 - dir.size() - 1 - 4, 'm') + ".vxm";
  ASSERT_EQ(longer.size(), 256u);
  int faces = cb.nface;
  EXPECT_EQ(openchosen(0, longer), 0);
  EXPECT_EQ(std::string(sb.datapath.c_str()), fits);
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(cb.nface, faces);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_NE(ui.of("message")[0].text.find("Path of 256 characters is too long to be kept (at most 255)"),
            std::string::npos);
}

TEST_F(SaveOrient, UnturnedCrystalIsNotAsked)
{
  cube();
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  EXPECT_EQ(saveorient(), 8);  // an unscripted question would fail the test
  turnmodel(0, 0, 1, 1e-5);    // a turn that moves no element of keptmat by more than eps
  EXPECT_EQ(saveorient(), 8);
}

TEST_F(SaveOrient, QuarterTurnAboutZBecomesTheZAngle)
{
  cube();
  for (double deg : {90.0, -90.0}) {
    SCOPED_TRACE(deg);
    ui.clear();
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    turnmodel(0, 0, 1, deg);
    sb.calcstate = 2;
    markunchanged();
    ui.answers.push_back(ui::Answer::Yes);
    EXPECT_EQ(saveorient(), 2);
    EXPECT_TRUE(datasetchanged());  // the file does not hold the new angles yet
    ASSERT_EQ(ui.count("question"), 1);
    EXPECT_EQ(ui.of("question")[0].title, "");
    EXPECT_EQ(ui.of("question")[0].text, "Save current orientation as initial rotations ?");
    EXPECT_NEAR(cb.initang[0], 0, 1e-6);
    EXPECT_NEAR(cb.initang[1], 0, 1e-6);
    EXPECT_NEAR(cb.initang[2], deg, 1e-6);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) EXPECT_EQ(sb.keptmat[i + 3 * j], i == j ? 1.0 : 0.0);
    EXPECT_EQ(saveorient(), 8);  // stored: nothing more to ask
  }
}

TEST_F(SaveOrient, NoCancelAndTooManyCrystalsStoreNothing)
{
  cube();
  calcxtl();
  turnmodel(1, 1, 0, 40);
  double kept[9];
  std::memcpy(kept, sb.keptmat, sizeof kept);
  struct Row {
    ui::Answer answer;
    int nxtl, result;
    const char* message;
  } rows[] = {{ui::Answer::No, 1, 8, nullptr},
              {ui::Answer::Cancel, 1, 16, nullptr},
              {ui::Answer::Yes, 20, 8, "Cannot save orientation - too many crystals"}};
  for (const Row& r : rows) {
    ui.clear();
    cb.nxtl = r.nxtl;
    cb.initang[0] = 1;
    cb.initang[1] = 2;
    cb.initang[2] = 3;
    sb.calcstate = 2;
    markunchanged();
    ui.answers.push_back(r.answer);
    EXPECT_EQ(saveorient(), r.result);
    EXPECT_FALSE(datasetchanged());
    EXPECT_EQ(cb.initang[0], 1);
    EXPECT_EQ(cb.initang[1], 2);
    EXPECT_EQ(cb.initang[2], 3);
    EXPECT_EQ(std::memcmp(kept, sb.keptmat, sizeof kept), 0);
    if (r.message) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Message");
      EXPECT_EQ(ui.of("message")[0].text, r.message);
    } else {
      EXPECT_EQ(ui.count("message"), 0);
    }
  }
}

// For random turns, with and without the clinographic tilt, the stored angles rebuild
// the orientation the crystal was turned to when the data set is calculated again.
TEST_F(SaveOrient, StoredAnglesRebuildTheTurnedOrientation)
{
  triclinic();
  // A clinographic matrix of the usual kind: a small turn about z, then about y.
  unitmat(sb.viewmat);
  double t1 = 18.43, t2 = -9.46;
  sb.rotaxis[0] = 0;
  sb.rotaxis[1] = 0;
  sb.rotaxis[2] = 1;
  rotview(t1);
  sb.rotaxis[1] = 1;
  sb.rotaxis[2] = 0;
  rotview(t2);
  std::memcpy(cb.clinomat, sb.viewmat, sizeof cb.clinomat);

  std::mt19937 rng(4103);
  std::normal_distribution<double> g;
  std::uniform_real_distribution<double> angle(-180, 180);
  for (int run = 1; run <= 100; run++) {
    SCOPED_TRACE(run);
    cb.clinoinit = run % 2;
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(sb.clino, run % 2);
    for (int t = 0; t < 3; t++) turnmodel(g(rng), g(rng), g(rng), angle(rng));
    Frame before = frame();
    ui.answers.push_back(ui::Answer::Yes);
    ASSERT_EQ(saveorient(), 2);
    EXPECT_EQ(cb.clinoinit, run % 2);
    Frame kept = frame();  // the model itself is where it was
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    Frame after = frame();
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(kept.a[k], before.a[k], 1e-12);
      EXPECT_NEAR(kept.c[k], before.c[k], 1e-12);
      EXPECT_NEAR(after.a[k], before.a[k], 1e-6);
      EXPECT_NEAR(after.c[k], before.c[k], 1e-6);
    }
  }
}

// The stereonet shows the crystal from above by a turn of its own, which is no turn of
// the user's: entered on an unturned crystal, nothing is asked; on a turned one, Yes
// stores the orientation of the standard model, which comes back when the data set is
// calculated in the standard model, while the stereonet keeps showing what it showed.
TEST_F(SaveOrient, TheStereonetsViewFromAboveIsNoTurn)
{
  triclinic();
  unitmat(sb.viewmat);
  sb.rotaxis[0] = 0;
  sb.rotaxis[1] = 1;
  sb.rotaxis[2] = 0;
  double tip = -9.46;
  rotview(tip);
  std::memcpy(cb.clinomat, sb.viewmat, sizeof cb.clinomat);
  const struct {
    int clino;
    bool turned;
  } rows[] = {{0, false}, {1, false}, {0, true}, {1, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "clino " << r.clino << (r.turned ? ", turned" : ""));
    ui.clear();
    cb.clinoinit = r.clino;
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0;
    ASSERT_TRUE(setmodelmode(kModelStandard));
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    sb.calcstate = 2;
    if (r.turned) turnmodel(1, 2, 3, 35);
    const Frame standard = frame();
    ASSERT_TRUE(setmodelmode(kModelStereonet));
    const Frame net = frame();
    if (r.turned) ui.answers.push_back(ui::Answer::Yes);
    EXPECT_EQ(saveorient(), r.turned ? kOrientStored : kOrientUnchanged);  // an unscripted question fails
    EXPECT_EQ(ui.count("question"), r.turned ? 1 : 0);
    EXPECT_EQ(cb.modelmode, kModelStereonet);
    const Frame shown = frame();
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(shown.a[k], net.a[k], 1e-12);
      EXPECT_NEAR(shown.c[k], net.c[k], 1e-12);
    }
    EXPECT_EQ(saveorient(), kOrientUnchanged);  // asked once at most
    ASSERT_TRUE(setmodelmode(kModelStandard));
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    const Frame after = frame();
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(after.a[k], standard.a[k], 1e-6);
      EXPECT_NEAR(after.c[k], standard.c[k], 1e-6);
    }
  }
}

TEST_F(SaveOrient, AxisturnClampsTheCosineAndTurnsBothVectors)
{
  unitmat(sb.viewmat);
  double v[6] = {1, 0, 0, 1, 0, 0};  // a = x, b = y
  double c = 1.0000001;
  axisturn(1, 0, c, v);
  EXPECT_EQ(c, 0.0);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[3], 1.0);

  // A quarter turn about x takes y to z; negated, to -z. x stays. The angle is in
  // the program's degrees: acos(0) / (3.1415927 / 180).
  const double quarter = std::acos(0.0) / (3.1415927 / 180.0);
  struct Row {
    int negate;
    double angle, bz;
  } rows[] = {{0, quarter, 1}, {1, -quarter, -1}};
  for (const Row& r : rows) {
    double w[6] = {1, 0, 0, 1, 0, 0};
    double cosang = 0;
    axisturn(1, r.negate, cosang, w);
    EXPECT_NEAR(cosang, r.angle, 1e-12);
    EXPECT_NEAR(w[0], 1, 1e-12);
    EXPECT_NEAR(w[2], 0, 1e-12);
    EXPECT_NEAR(w[4], 0, 1e-12);
    EXPECT_NEAR(w[1], 0, 1e-7);
    EXPECT_NEAR(w[3], 0, 1e-7);
    EXPECT_NEAR(w[5], r.bz, 1e-12);
  }
}

}  // namespace vx
