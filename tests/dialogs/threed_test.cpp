// "3D Mode Settings": what OK stores and returns, Cancel storing nothing, the fields it
// refuses, and the Symmetry and Materials buttons opening their dialogs, whose own OK
// survives a Cancel here.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/view/threed.h"
#include "dialogs/view/mater3d_data.h"
#include "dialogs/view/sym3d.h"
#include "dialogs/view/xtlcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// Ids come from the dialog class itself, so these tests and the dialog cannot drift apart when a
// control is renumbered.
constexpr int kReplot = Cthreed::kIdReplot, kEdges = Cthreed::kIdEdges, kEdgeStyle = Cthreed::kIdEdgeStyle,
              kRadius = Cthreed::kIdRadius, kFaces = Cthreed::kIdFaces, kOpacity = Cthreed::kIdOpacity;
constexpr int kSymmetry = Cthreed::kIdSymmetry, kSymButton = Cthreed::kIdSymButton,
              kFaceColours = Cthreed::kIdFaceColours, kMaterials = Cthreed::kIdMaterials;
constexpr int kRed = Cthreed::kMainIds.red, kGreen = Cthreed::kMainIds.green, kBlue = Cthreed::kMainIds.blue,
              kPerCrystal = Cthreed::kIdPerCrystal, kMore = Cthreed::kIdMoreColours;
constexpr int kLightX = Cthreed::kIdLightX, kLightY = Cthreed::kIdLightY, kLightZ = Cthreed::kIdLightZ;

// Each test queues the dialogs it expects, opens the real 3D settings dialog through run(), works
// its controls from a callback, and then compares the return value and the shared block cb with
// what was typed.
class ThreedDialog : public ::testing::Test {
protected:
  // Also called by hand inside the loops below: gtest runs it once per test, so a second case
  // would otherwise start from what the first one stored.
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    // Three different values, so that a swap of two channels shows up in the fields or in the
    // packed number.
    cb.xtlcolor(1) = rgbpack(10, 20, 30);
  }

  // Returns what ShowCthreed returns: the replot flag after OK, false after Cancel. A false alone
  // does not tell the two apart, so tests also look at cb.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    ModalScript script;
    script.expect("3D Mode Settings", "", wxID_NONE, live(std::move(act)));
    // Queued after the main dialog because these open while it is still up, in the order the
    // callback provokes them.
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return ShowCthreed(nullptr);
  }
};

}  // namespace

TEST_F(ThreedDialog, OpensWithTheSettings)
{
  // Values chosen to differ from what SetUp leaves, so a control that ignores the block would show
  // the wrong state.
  cb.glcyl = 1;
  cb.glfacecol = 1;
  cb.glfaces = 0;
  cb.showsym = 1;  // off at start-up
  cb.lightdir[0] = 3;
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_TRUE(ticked(d, kReplot));
    EXPECT_TRUE(ticked(d, kEdges));
    EXPECT_FALSE(ticked(d, kFaces));
    EXPECT_TRUE(ticked(d, kSymmetry));
    EXPECT_TRUE(ticked(d, kPerCrystal));
    EXPECT_EQ(radio(d, kEdgeStyle)->GetSelection(), 1);
    EXPECT_EQ(radio(d, kEdgeStyle)->GetString(1), "Cylinders:");
    EXPECT_EQ(radio(d, kFaceColours)->GetSelection(), 1);
    // Radius and opacity are not set in this test; 0.02 and 0.5 are what SetUp left in the block.
    EXPECT_EQ(fieldtext(d, kRadius), "0.02");
    EXPECT_EQ(fieldtext(d, kOpacity), "0.5");
    EXPECT_EQ(fieldtext(d, kLightX), "3");
    // Only x was overwritten above, so y still shows the start-up direction, cut to six digits.
    EXPECT_EQ(fieldtext(d, kLightY), "-0.301511");
    EXPECT_EQ(fieldtext(d, kRed), "10");
    EXPECT_EQ(fieldtext(d, kGreen), "20");
    EXPECT_EQ(fieldtext(d, kBlue), "30");
    EXPECT_TRUE(d->FindWindow(kMore)->IsEnabled());
    click(d, wxID_CANCEL);
  }));
}

TEST_F(ThreedDialog, OkStoresTheFieldsAsTypedAndReturnsReplot)
{
  // Both flag values are needed: with true alone, a dialog that returned true for every OK would
  // pass.
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    SetUp();
    EXPECT_EQ(run([replot](wxDialog* d) {
      tick(d, kReplot, replot);
      tick(d, kEdges, false);
      tick(d, kFaces, false);
      tick(d, kSymmetry, false);
      tick(d, kPerCrystal, false);
      radio(d, kEdgeStyle)->SetSelection(1);
      radio(d, kFaceColours)->SetSelection(1);
      type(d, kRadius, "0.05");
      // Above the 0.0-1.0 range named in the field's label, yet stored as 1.5 without clamping.
      type(d, kOpacity, "1.5");
      type(d, kLightX, "3");
      type(d, kLightY, "-1");
      type(d, kLightZ, "1");
      // Green is left alone on purpose: the stored colour must still carry the 20 from SetUp,
      // giving 200 + 5120 + 16711680 = 16717000.
      type(d, kRed, "200");
      type(d, kBlue, "255");
      click(d, wxID_OK);
    }), replot);
    EXPECT_EQ(cb.gledges, 0);
    EXPECT_EQ(cb.glfaces, 0);
    EXPECT_EQ(cb.showsym, 0);
    EXPECT_EQ(cb.xtlcolors, 0);
    EXPECT_EQ(cb.glcyl, 1);
    EXPECT_EQ(cb.glfacecol, 1);
    EXPECT_EQ(cb.glradius, 0.05);
    EXPECT_EQ(cb.glopacity, 1.5);
    EXPECT_EQ(cb.lightdir[0], 3.0);
    EXPECT_EQ(cb.lightdir[1], -1.0);
    EXPECT_EQ(cb.lightdir[2], 1.0);
    EXPECT_EQ(cb.xtlcolor(1), 200 + 256 * 20 + 65536 * 255);
  }
}

TEST_F(ThreedDialog, CancelStoresNothing)
{
  // A snapshot is compared instead of the four edited settings, so a stray write to another
  // setting in it is caught too.
  auto before = cbsnapshot();
  EXPECT_FALSE(run([](wxDialog* d) {
    tick(d, kEdges, false);
    type(d, kOpacity, "0.1");
    type(d, kGreen, "99");
    type(d, kLightZ, "7");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(ThreedDialog, RefusedFieldsKeepTheDialogOpen)
{
  // One case for each kind of refusal: a number out of range, a light direction of zero length,
  // and text that is no number. The first and last name the field in the message; the light
  // message stands alone, under kRefusalTitle.
  struct Case {
    std::vector<std::pair<int, const char*>> typed;
    ExpectedModal box;
  } cases[] = {
      {{{kRed, "300"}}, {"Error", "Color (RGB), Red: Value of 300 is higher than limit of 255", wxID_OK}},
      {{{kLightX, "0"}, {kLightY, "0"}, {kLightZ, "0"}}, {kRefusalTitle, kZeroLight, wxID_OK}},
      {{{kOpacity, "half"}}, {"Error", "Opacity (0.0-1.0): 'half' is invalid", wxID_OK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.text);
    SetUp();
    auto before = cbsnapshot();
    EXPECT_FALSE(run([&c](wxDialog* d) {
      for (auto [id, text] : c.typed) type(d, id, text);
      click(d, wxID_OK);
      // Still modal after the message box means OK was refused; the Cancel that follows is what
      // ends the dialog, hence the false result.
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }, {c.box}));
    EXPECT_EQ(cbsnapshot(), before);
  }
}

TEST_F(ThreedDialog, SymmetryOpensTheElementDisplayWhoseOkSurvivesCancel)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    type(d, kOpacity, "0.3");
    // The click returns only after the nested dialog has closed, so the next check sees this
    // dialog as it is afterwards.
    click(d, kSymButton);
    // This dialog's own fields are as typed, still not stored.
    EXPECT_EQ(fieldtext(d, kOpacity), "0.3");
    click(d, wxID_CANCEL);
  }, {{"Symmetry Element Display (3D Mode)", "", wxID_NONE, live([](wxDialog* d) {
         type(d, Csym3d::kIdXtlScale, "0.45");
         click(d, wxID_OK);
       })}}));
  // The nested OK wrote 0.45 straight to the block, and the outer Cancel does not undo it. The
  // opacity typed here, 0.3, is dropped and the start-up 0.5 remains.
  EXPECT_EQ(cb.xtlscale3d, 0.45);
  EXPECT_EQ(cb.glopacity, 0.5);
}

TEST_F(ThreedDialog, MaterialsOpensTheMaterialParameters)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    click(d, kMaterials);
    click(d, wxID_OK);
  }, {{"3D Material Parameters", "", wxID_NONE, live([](wxDialog* d) {
         type(d, kIdEmissionEdge, "0.7");  // Emission, Edges/Axes
         click(d, wxID_OK);
       })}}));
  EXPECT_EQ(cb.matedge[2], 0.7);
  // Faces keep their emission at the same index of a separate array; 0.0 shows the edge value did
  // not spill into it.
  EXPECT_EQ(cb.matface[2], 0.0);
}

TEST_F(ThreedDialog, MoreCrystalColorsKeepsTheOtherTypedFields)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    type(d, kOpacity, "0.8");
    type(d, kLightX, "-4");
    tick(d, kEdges, false);
    // Typed only to be lost: the colour row is read again from crystal 1 after the button, so this
    // 1 gives way to the 50 chosen in the nested dialog.
    type(d, kRed, "1");
    click(d, kMore);
    EXPECT_EQ(fieldtext(d, kOpacity), "0.8");
    EXPECT_EQ(fieldtext(d, kLightX), "-4");
    EXPECT_FALSE(ticked(d, kEdges));
    EXPECT_EQ(fieldtext(d, kRed), "50");
    EXPECT_EQ(fieldtext(d, kGreen), "60");
    EXPECT_EQ(fieldtext(d, kBlue), "70");
    click(d, wxID_OK);
  }, {{"Crystal Colors", "", wxID_NONE, live([](wxDialog* c) {
         // The crystal colours dialog opens on crystal 1 as stored, not as typed.
         EXPECT_EQ(fieldtext(c, Cxtlcols::kColourIds.red), "10");
         type(c, Cxtlcols::kColourIds.red, "50");
         type(c, Cxtlcols::kColourIds.green, "60");
         type(c, Cxtlcols::kColourIds.blue, "70");
         click(c, wxID_OK);
       })}}));
  EXPECT_EQ(cb.glopacity, 0.8);
  EXPECT_EQ(cb.lightdir[0], -4.0);
  EXPECT_EQ(cb.gledges, 0);
  // The outer OK writes the colour row back over crystal 1, so the row must have taken the new
  // colour first or this OK would undo the nested one.
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(50, 60, 70));
}

// A field that does not read keeps its stored value; the fields after it keep what was
// typed in them.
TEST_F(ThreedDialog, MoreCrystalColorsKeepsTheFieldsAfterOneThatDoesNotRead)
{
  EXPECT_TRUE(run(
      [](wxDialog* d) {
        // The radius comes before opacity and light in the dialog, so a transfer that stopped at
        // the first bad field would lose the two values typed next.
        type(d, kRadius, "x");
        type(d, kOpacity, "0.8");
        type(d, kLightX, "-4");
        click(d, kMore);
        EXPECT_EQ(fieldtext(d, kOpacity), "0.8");
        EXPECT_EQ(fieldtext(d, kLightX), "-4");
        // This OK is accepted, so the radius field no longer holds "x": the button put the stored
        // value back in it.
        click(d, wxID_OK);
      },
      {{"Crystal Colors", "", wxID_CANCEL}}));
  EXPECT_EQ(cb.glopacity, 0.8);
  EXPECT_EQ(cb.lightdir[0], -4.0);
}

}  // namespace vx::test
