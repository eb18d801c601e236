// "Symmetry Element Display (3D Mode)": what OK stores, Cancel storing nothing (also a
// colour picked during the run), and the fields it refuses.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/radiobox.h>
#include <wx/radiobut.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "dialogs/view/sym3d.h"
#include "dialogs/base/palcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kAxStyle = Csym3d::kIdAxStyle, kRadius = Csym3d::kIdRadius, kAxRed = Csym3d::kAxisIds.red,
              kAxGreen = Csym3d::kAxisIds.green, kAxBlue = Csym3d::kAxisIds.blue, kAxSelect = Csym3d::kAxisIds.select;
constexpr int kThickness = Csym3d::kIdThickness, kOpacity = Csym3d::kIdOpacity, kPlRed = Csym3d::kPlaneIds.red,
              kPlGreen = Csym3d::kPlaneIds.green, kPlBlue = Csym3d::kPlaneIds.blue;
constexpr int kOutline = Csym3d::kIdOutline, kAxScale = Csym3d::kIdAxScale, kMirScale = Csym3d::kIdMirScale,
              kSymSize = Csym3d::kIdSymSize, kXtlScale = Csym3d::kIdXtlScale;

class Sym3dDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    cb.colsymax = rgbpack(1, 2, 3);
    cb.colmirror = rgbpack(4, 5, 6);
  }

  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    Csym3d dlg;
    ModalScript script;
    script.expect("Symmetry Element Display (3D Mode)", "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(Sym3dDialog, OkStoresEveryField)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_EQ(radio(d, kAxStyle)->GetSelection(), 1);
    EXPECT_EQ(radio(d, kAxStyle)->GetLabel(), "Label");
    EXPECT_EQ(radio(d, kAxStyle)->GetString(1), "Cylinders");
    EXPECT_EQ(fieldtext(d, kAxGreen), "2");
    EXPECT_EQ(fieldtext(d, kPlBlue), "6");
    EXPECT_EQ(fieldtext(d, kXtlScale), "0.6");
    radio(d, kAxStyle)->SetSelection(0);
    radio(d, kOutline)->SetSelection(1);
    type(d, kRadius, "-0.05");
    type(d, kAxRed, "100");
    type(d, kAxBlue, "255");
    type(d, kThickness, "0.03");
    type(d, kOpacity, "1");
    type(d, kPlGreen, "0");
    type(d, kPlRed, "90");
    type(d, kAxScale, "0");
    type(d, kMirScale, "0.25");
    type(d, kSymSize, "0.001");
    type(d, kXtlScale, "0.8");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.symaxcyl, 0);
  EXPECT_EQ(cb.mirsymb, 1);
  EXPECT_EQ(cb.symaxrad, -0.05);
  EXPECT_EQ(cb.colsymax, 100 + 256 * 2 + 65536 * 255);
  EXPECT_EQ(cb.colmirror, 90 + 256 * 0 + 65536 * 6);
  EXPECT_EQ(cb.mirthick, 0.03);
  EXPECT_EQ(cb.mirropacity, 1.0);
  EXPECT_EQ(cb.symaxscale, 0.0);
  EXPECT_EQ(cb.mirscale, 0.25);
  EXPECT_EQ(cb.symsize, 0.001);
  EXPECT_EQ(cb.xtlscale3d, 0.8);
}

TEST_F(Sym3dDialog, CancelStoresNothingNotEvenAPickedColour)
{
  defpalette();
  auto before = cbsnapshot();
  EXPECT_FALSE(run([](wxDialog* d) {
    type(d, kMirScale, "0.1");
    click(d, kAxSelect);
    EXPECT_EQ(fieldtext(d, kAxRed), "255");
    EXPECT_EQ(fieldtext(d, kAxGreen), "255");
    EXPECT_EQ(fieldtext(d, kAxBlue), "0");
    click(d, wxID_CANCEL);
  }, {{"Select Color", "", wxID_NONE, live([](wxDialog* d) {
         pick(d, Cpalcols::kIdRadio + 6);  // palette entry 6, yellow
         click(d, wxID_OK);
       })}}));
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(Sym3dDialog, RefusedFieldsKeepTheDialogOpen)
{
  struct Case {
    int id;
    const char* text;
    ExpectedModal box;
  } cases[] = {
      {kXtlScale, "0", {kRefusalTitle, kZeroCrystalScale, wxID_OK}},
      {kSymSize, "0.0005", {"Error", "Symbol size: Value of 0.0005 is lower than limit of 0.001", wxID_OK}},
      {kOpacity, "1.5", {"Error", "Opacity (0.0-1.0): Value of 1.5 is higher than limit of 1", wxID_OK}},
      {kPlBlue, "300", {"Error", "Color (RGB), Blue: Value of 300 is higher than limit of 255", wxID_OK}},
      {kThickness, "thin", {"Error", "Thickness: 'thin' is invalid", wxID_OK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.text);
    SetUp();
    auto before = cbsnapshot();
    EXPECT_FALSE(run([&c](wxDialog* d) {
      type(d, c.id, c.text);
      click(d, wxID_OK);
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }, {c.box}));
    EXPECT_EQ(cbsnapshot(), before);
  }
}

}  // namespace vx::test
