// "Interfacial Angle": the result line as it opens and after Get Angle, the fields
// keeping what was typed, faces without a normal, refused numbers, and Done leaving
// the crystal alone.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/angle.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kGetAngle = Cangle::kIdGetAngle, kResult = Cangle::kIdResult;
constexpr int kFace1[3] = {6019, 6036, 6037}, kFace2[3] = {6458, 6459, 6039};

void faces(wxDialog* d, const char* h1, const char* k1, const char* l1, const char* h2, const char* k2,
           const char* l2)
{
  const char* texts[6] = {h1, k1, l1, h2, k2, l2};
  for (int k = 0; k < 3; k++) {
    type(d, kFace1[k], texts[k]);
    type(d, kFace2[k], texts[3 + k]);
  }
}

wxString result(wxDialog* d) { return d->FindWindow(kResult)->GetLabel(); }

class AngleDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    cb.ixtl = 2;
    cb.nxtl = 2;
    cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 5.0;
    cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  }

  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cangle dlg;
    ModalScript script;
    script.expect("Interfacial Angle", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(AngleDialog, OpensWithZeroAndHasNoOkButton)
{
  EXPECT_EQ(run([](wxDialog* d) {
    EXPECT_EQ(result(d), "Interfacial angle (degrees):     0.00");
    for (int k = 0; k < 3; k++) {
      EXPECT_EQ(fieldtext(d, kFace1[k]), "0");
      EXPECT_EQ(fieldtext(d, kFace2[k]), "0");
    }
    EXPECT_EQ(d->FindWindow(wxID_OK), nullptr);
    EXPECT_EQ(d->FindWindow(wxID_CANCEL)->GetLabel(), "Done");
    EXPECT_EQ(d->FindWindow(kGetAngle)->GetLabel(), "Get Angle");
    click(d, wxID_CANCEL);
  }), 0);
  EXPECT_EQ(cb.ixtl, 2);
}

TEST_F(AngleDialog, GetAngleAnyNumberOfTimesAndDoneKeepsTheCrystal)
{
  auto before = cbsnapshot();
  EXPECT_EQ(run([](wxDialog* d) {
    faces(d, "1", "0", "0", "0", "1", "0");
    click(d, kGetAngle);
    EXPECT_EQ(result(d), "Interfacial angle (degrees):    90.00");
    EXPECT_EQ(fieldtext(d, kFace2[1]), "1");
    type(d, kFace2[0], "-1");
    type(d, kFace2[1], "0");
    click(d, kGetAngle);
    EXPECT_EQ(result(d), "Interfacial angle (degrees):   180.00");
    faces(d, "1", "1", "1", "1", "1", "1");
    click(d, kGetAngle);
    EXPECT_EQ(result(d), "Interfacial angle (degrees):     0.00");
    escape(d);
  }), 0);
  EXPECT_EQ(cb.ixtl, 1);
  cb.ixtl = 2;
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(AngleDialog, MonoclinicFacesMakeTheSupplementOfBeta)
{
  cb.cellb(1) = 7.0;
  cb.cellbe(1) = 100.0;
  EXPECT_EQ(run([](wxDialog* d) {
    faces(d, "1", "0", "0", "0", "0", "1");
    click(d, kGetAngle);
    EXPECT_EQ(result(d), "Interfacial angle (degrees):    80.00");
    click(d, wxID_CANCEL);
  }), 0);
}

// The refusal names the face whose indices are all zero.
TEST_F(AngleDialog, ZeroIndicesAreRefusedWithoutANumber)
{
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  faces(d, "1", "0", "0", "0", "1", "0");
                  click(d, kGetAngle);
                  faces(d, "0", "0", "0", "0", "1", "0");
                  click(d, kGetAngle);
                  EXPECT_EQ(result(d), "Interfacial angle (degrees):           ");
                  EXPECT_EQ(fieldtext(d, kFace1[0]), "0");
                  faces(d, "0", "1", "0", "0", "0", "0");
                  click(d, kGetAngle);
                  click(d, wxID_CANCEL);
                },
                {{"Error", "Face 1 indices: Indices cannot all be zero", wxID_OK},
                 {"Error", "Face 2 indices: Indices cannot all be zero", wxID_OK}}),
            0);
}

TEST_F(AngleDialog, NoCellYetIsReportedNotShownAsNan)
{
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 0.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 0.0;
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  faces(d, "1", "0", "0", "0", "1", "0");
                  click(d, kGetAngle);
                  EXPECT_EQ(result(d), "Interfacial angle (degrees):           ");
                  click(d, wxID_CANCEL);
                },
                {{"Error", "Impossible unit cell for crystal 1: a = 0, b = 0, c = 0, alpha = 0, beta = 0, gamma = 0",
                  wxID_OK}}),
            0);
}

TEST_F(AngleDialog, IndicesMustBeWholeNumbers)
{
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  faces(d, "1", "0", "0", "0", "1.5", "0");
                  click(d, kGetAngle);
                  EXPECT_EQ(result(d), "Interfacial angle (degrees):     0.00");
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{"Error", "Face 2 indices, k: '1.5' is invalid", wxID_OK}}),
            0);
  EXPECT_EQ(cb.ixtl, 2);
}

// The Cartesian dialog's vector components are real numbers: a decimal comma makes a
// component no number, refused naming it, where reading its leading 1 gave 45 degrees
// for the angle of (1.5 1 0) with (1 0 0).
TEST_F(AngleDialog, CartesianComponentWithADecimalCommaIsRefused)
{
  for (int i = 1; i <= 3; i++)  // the Cartesian mode's axes: the unit vectors
    for (int c = 1; c <= 3; c++) cb.axisinv(i, c, 1) = i == c ? 1.0 : 0.0;
  Qangle dlg;
  ModalScript script;
  script.expect("Interfacial Angle (Cartesian)", "", wxID_NONE, live([](wxDialog* d) {
                  faces(d, "1,5", "1", "0", "1", "0", "0");
                  click(d, kGetAngle);
                  EXPECT_EQ(result(d), "Interfacial angle (degrees):     0.00");
                  type(d, kFace1[0], "1.5");
                  click(d, kGetAngle);
                  EXPECT_EQ(result(d).utf8_string(), "Interfacial angle (degrees):    33.69");
                  click(d, wxID_CANCEL);
                }));
  script.expect(kRefusalTitle, "Face 1 normal, x: '1,5' is invalid", wxID_OK);
  EXPECT_EQ(dlg.RunDialog(nullptr), 0);
}

}  // namespace vx::test
