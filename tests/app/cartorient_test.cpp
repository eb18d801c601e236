// The Cartesian mode's angle, crystal-vector and align dialogs from their menu
// commands on a calculated Cartesian cube, as the user meets them: what they show,
// what Done or OK does to the crystal and the picture, what Cancel leaves, a vector
// without direction refused with the dialog kept open, and no turn left pending.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/crystal/angle.h"
#include "dialogs/crystal/angle_data.h"
#include "dialogs/dlg_support.h"
#include "dialogs/view/align.h"
#include "dialogs/view/vecrot.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

using V3 = std::array<double, 3>;

constexpr const char* kZero = "Indices cannot all be zero";

class CartesianOrientation : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    // The cube in the Cartesian mode: three form normals, each giving n and -n.
    cb.cartmode = 1;
    cartesiancube();
    sb.autocalc = 0;
    wxCommandEvent calc;
    g->OnCalculate(calc);
    ASSERT_EQ(cb.nface, 6);
    cb.ixtl = 1;
  }
  void TearDown() override
  {
    cb.cartmode = 0;
    AppTest::TearDown();
  }
  static V3 axis(int a) { return {cb.axismat(a, 1, 1), cb.axismat(a, 2, 1), cb.axismat(a, 3, 1)}; }
  static void expectv(const V3& got, const V3& want, const char* what)
  {
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want[k], 1e-6) << what << ", component " << k + 1;
  }
  static void expectnoturnpending()
  {
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << "view matrix " << k;
  }
  // The crystal turned by 30 degrees about x, then by 30 degrees about y.
  static void turn3030()
  {
    unitmat(sb.viewmat);
    rotviewabout(1, 30);
    rotviewabout(2, 30);
    rotmodel(0);
    unitmat(sb.viewmat);
  }
  static void typevec(wxDialog* d, const int (&ids)[3], const char* x, const char* y, const char* z)
  {
    type(d, ids[0], x);
    type(d, ids[1], y);
    type(d, ids[2], z);
  }
};

}  // namespace

// Input1 > Interfacial Angle: Get Angle shows the angle; a zero vector is refused,
// naming its face, and leaves no number; Done or Escape closes it, and the data set,
// of which it measured only, is unchanged.
TEST_F(CartesianOrientation, InterfacialAngleMeasuresBetweenCartesianNormals)
{
  turn3030();
  for (bool byescape : {false, true}) {
    SCOPED_TRACE(byescape ? "Escape" : "Done");
    markunchanged();
    cb.ixtl = 2;
    ModalScript script;
    script.expect("Interfacial Angle (Cartesian)", "", wxID_NONE, live([byescape](wxDialog* d) {
                    EXPECT_EQ(fieldtext(d, Qangle::kIdsFace1[0]), "0");
                    EXPECT_EQ(d->FindWindow(Qangle::kIdResult)->GetLabel(), "Interfacial angle (degrees):     0.00");
                    typevec(d, Qangle::kIdsFace1, "1", "1", "0");
                    typevec(d, Qangle::kIdsFace2, "1", "0", "0");
                    click(d, Qangle::kIdGetAngle);
                    EXPECT_EQ(d->FindWindow(Qangle::kIdResult)->GetLabel(), "Interfacial angle (degrees):    45.00");
                    EXPECT_EQ(cb.ixtl, 1);
                    typevec(d, Qangle::kIdsFace2, "0", "0", "0");
                    click(d, Qangle::kIdGetAngle);  // the message box comes here
                    EXPECT_TRUE(d->IsModal());
                    EXPECT_EQ(d->FindWindow(Qangle::kIdResult)->GetLabel(), kAngleLineBlank);
                    typevec(d, Qangle::kIdsFace2, "0", "0", "-2.5");
                    click(d, Qangle::kIdGetAngle);
                    EXPECT_EQ(d->FindWindow(Qangle::kIdResult)->GetLabel(), "Interfacial angle (degrees):    90.00");
                    if (byescape)
                      escape(d);
                    else
                      click(d, wxID_CANCEL);
                  }));
    script.expect("Error", "Face 2 indices: Indices cannot all be zero", wxID_OK);
    command(g, id::InterAngle);
    EXPECT_FALSE(datasetchanged());
  }
}

// Rotation > Crystal Vector: (0, 0, 2) by 90 degrees twice turns the crystal by 180
// degrees about its own c on Done (a and b negated) and draws it; Cancel leaves it.
// Either way nothing stays pending in the view matrix.
TEST_F(CartesianOrientation, CrystalVectorTurnsAboutTheCrystalsOwnDirection)
{
  turn3030();
  for (bool done : {true, false}) {
    SCOPED_TRACE(done ? "Done" : "Cancel");
    const V3 a = axis(1), b = axis(2), c = axis(3);
    const unsigned long replots = g->replots;
    ModalScript script;
    script.expect("Rotate on Cartesian Crystal Vector", "", wxID_NONE, live([done](wxDialog* d) {
                    EXPECT_EQ(d->FindWindow(Qvecrot::kIdCount)->GetLabel(), "No rotations done");
                    EXPECT_EQ(fieldtext(d, Qvecrot::kIdAngle), "10");
                    typevec(d, {Qvecrot::kIdU, Qvecrot::kIdV, Qvecrot::kIdW}, "0", "0", "0");
                    click(d, Qvecrot::kIdRotate);  // refused: the message box
                    EXPECT_EQ(d->FindWindow(Qvecrot::kIdCount)->GetLabel(), "No rotations done");
                    typevec(d, {Qvecrot::kIdU, Qvecrot::kIdV, Qvecrot::kIdW}, "0", "0", "2");
                    type(d, Qvecrot::kIdAngle, "90");
                    click(d, Qvecrot::kIdRotate);
                    click(d, Qvecrot::kIdRotate);
                    EXPECT_EQ(d->FindWindow(Qvecrot::kIdCount)->GetLabel(), "No. of rotations made: 2");
                    click(d, done ? wxID_OK : wxID_CANCEL);
                  }));
    script.expect(kRefusalTitle, "All vector indices cannot be zero", wxID_OK);
    command(g, id::RotVector);
    const double s = done ? -1 : 1;
    expectv(axis(1), {s * a[0], s * a[1], s * a[2]}, "a");
    expectv(axis(2), {s * b[0], s * b[1], s * b[2]}, "b");
    expectv(axis(3), c, "c");
    EXPECT_EQ(g->replots != replots, done);
    expectnoturnpending();
    EXPECT_EQ(sb.qrotvec[2], 2);  // the next opening shows it
  }
  // The next opening shows the last vector pressed.
  ModalScript script;
  script.expect("Rotate on Cartesian Crystal Vector", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, Qvecrot::kIdW), "2");
                  escape(d);
                }));
  command(g, id::RotVector);
  expectnoturnpending();
}

// Rotation > Align on the turned cube: face (0, 0, 5) with (1, 0, 0) puts c towards
// the viewer and a up; a zero face is refused first with the dialog kept open. The
// current crystal is the same after it; Cancel turns nothing.
TEST_F(CartesianOrientation, AlignPutsTheFaceTowardsTheViewer)
{
  turn3030();
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const V3 a = axis(1), c = axis(3);
    const unsigned long replots = g->replots;
    cb.ixtl = 1;
    sb.clino = 1;
    ModalScript script;
    script.expect("Align Cartesian Face or Vector", "", wxID_NONE, live([ok](wxDialog* d) {
                    pick(d, Qalign::kIdMode, 0);
                    pick(d, Qalign::kIdDefault, 0);
                    typevec(d, {Qalign::kIdH, Qalign::kIdK, Qalign::kIdL}, "0", "0", "0");
                    typevec(d, {Qalign::kIdU, Qalign::kIdV, Qalign::kIdW}, "1", "0", "0");
                    click(d, wxID_OK);  // refused: the message box
                    EXPECT_TRUE(d->IsModal());
                    typevec(d, {Qalign::kIdH, Qalign::kIdK, Qalign::kIdL}, "0", "0", "5");
                    click(d, ok ? wxID_OK : wxID_CANCEL);
                  }));
    script.expect(kRefusalTitle, kZero, wxID_OK);
    command(g, id::RotAlign);
    EXPECT_EQ(cb.ixtl, 1);
    EXPECT_EQ(g->replots != replots, ok);
    expectv(axis(3), ok ? V3{1, 0, 0} : c, "c");
    expectv(axis(1), ok ? V3{0, 0, 1} : a, "a");
    EXPECT_EQ(sb.clino, ok ? 0 : 1);
  }
  // The next opening shows the pair as unit vectors.
  ModalScript script;
  script.expect("Align Cartesian Face or Vector", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, Qalign::kIdL), "1");
                  EXPECT_EQ(fieldtext(d, Qalign::kIdU), "1");
                  click(d, wxID_CANCEL);
                }));
  command(g, id::RotAlign);
  sb.clino = 0;
}

// Align with the default alignment vector: the derived vector the next opening shows
// is a unit vector, perpendicular to the face and to x. Face (2, 6, 9) is 11 long; the
// derived vector (0, -9, 6) / 11 is only sqrt(117) / 11 = 0.983 long until divided by
// it, giving (0, -9, 6) / sqrt(117).
TEST_F(CartesianOrientation, AlignKeepsTheDerivedVectorAsAUnitVector)
{
  ModalScript script;
  script.expect("Align Cartesian Face or Vector", "", wxID_NONE, live([](wxDialog* d) {
                  pick(d, Qalign::kIdMode, 0);
                  pick(d, Qalign::kIdDefault, 1);
                  typevec(d, {Qalign::kIdH, Qalign::kIdK, Qalign::kIdL}, "2", "6", "9");
                  click(d, wxID_OK);
                }));
  command(g, id::RotAlign);
  V3 shown{};
  script.expect("Align Cartesian Face or Vector", "", wxID_NONE, live([&shown](wxDialog* d) {
                  const int ids[3] = {Qalign::kIdU, Qalign::kIdV, Qalign::kIdW};
                  for (int k = 0; k < 3; k++) shown[k] = std::stod(fieldtext(d, ids[k]).utf8_string());
                  click(d, wxID_CANCEL);
                }));
  command(g, id::RotAlign);
  const double root117 = std::sqrt(117.0);
  expectv(shown, {0, -9 / root117, 6 / root117}, "derived vector");
  EXPECT_NEAR(std::sqrt(shown[0] * shown[0] + shown[1] * shown[1] + shown[2] * shown[2]), 1.0, 1e-6);
  sb.clino = 0;
}

}  // namespace vx::test
