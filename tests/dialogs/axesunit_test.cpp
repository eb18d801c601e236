// "Crystal Axes": OK storing what the controls show and returning Replot, a field out
// of range keeping the dialog open (at OK and at "Locate With Mouse"), Cancel storing
// nothing, "Font" writing the label font at once, and "Locate With Mouse" storing every
// edit and handing the next click on the drawing to the axes.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/fonts.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/fontdlg.h"
#include "dialogs/view/axesunit.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using D = Caxesunit;

constexpr const char* kLocateQuestion = "Next click in graphics window will locate the crystal axes";

class AxesDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    cb.showaxes = 0;
    cb.axdashed = 0;
    cb.axinscale = 1;
    cb.axlabels = 0;
    cb.pataxes = 15;
    cb.penaxes = 3;
    cb.colaxes = rgbpack(10, 20, 30);
    cb.axscale = 0.5;
    sb.axdisp[0] = 0.25;
    sb.axdisp[1] = -0.5;
    cb.axdispz = 0;
    cb.axlabscale = 1.3;
    cb.labfontname = "Monaco";
    cb.labfontsize = -12;
    sb.cursormode = kCursorModeRotate;
    sb.savecursor = kCursorModeIndex;
    SetFaceLister(twofaces);
  }
  void TearDown() override { SetFaceLister(nullptr); }

  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    D dlg;
    ModalScript script;
    script.expect("Crystal Axes", "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }

  // Edits every control away from the settings of SetUp.
  static void editall(wxDialog* d, const char* labelscale)
  {
    tick(d, D::kIdShow, true);
    tick(d, D::kIdDashed, true);
    tick(d, D::kIdInclude, false);
    tick(d, D::kIdLabels, true);
    pick(d, D::kIdPattern, 6);
    type(d, D::kIdPen, "-7");
    type(d, D::kColourIds.red, "255");
    type(d, D::kColourIds.green, "0");
    type(d, D::kColourIds.blue, "128");
    type(d, D::kIdScale, "1.75");
    type(d, D::kIdHorizontal, "-3.5");
    type(d, D::kIdVertical, "4");
    type(d, D::kIdFrontBack, "2.25");
    type(d, D::kIdLabelScale, labelscale);
  }

  // The settings editall typed, with the label scale given.
  static void expectedited(double labelscale)
  {
    EXPECT_EQ(cb.showaxes, 1);
    EXPECT_EQ(cb.axdashed, 1);
    EXPECT_EQ(cb.axinscale, 0);
    EXPECT_EQ(cb.axlabels, 1);
    EXPECT_EQ(cb.pataxes, 6);
    EXPECT_EQ(cb.penaxes, -7);
    EXPECT_EQ(cb.colaxes, rgbpack(255, 0, 128));
    EXPECT_EQ(cb.axscale, 1.75);
    EXPECT_EQ(sb.axdisp[0], -3.5);
    EXPECT_EQ(sb.axdisp[1], 4.0);
    EXPECT_EQ(cb.axdispz, 2.25);
    EXPECT_EQ(cb.axlabscale, labelscale);
  }

  // The settings of SetUp, untouched.
  static void expectkept()
  {
    EXPECT_EQ(cb.showaxes, 0);
    EXPECT_EQ(cb.axdashed, 0);
    EXPECT_EQ(cb.axinscale, 1);
    EXPECT_EQ(cb.axlabels, 0);
    EXPECT_EQ(cb.pataxes, 15);
    EXPECT_EQ(cb.penaxes, 3);
    EXPECT_EQ(cb.colaxes, rgbpack(10, 20, 30));
    EXPECT_EQ(cb.axscale, 0.5);
    EXPECT_EQ(sb.axdisp[0], 0.25);
    EXPECT_EQ(sb.axdisp[1], -0.5);
    EXPECT_EQ(cb.axdispz, 0.0);
    EXPECT_EQ(cb.axlabscale, 1.3);
    EXPECT_EQ(sb.cursormode, kCursorModeRotate);
    EXPECT_EQ(sb.savecursor, kCursorModeIndex);
  }
};

}  // namespace

// The label scale's bounds are accepted.
TEST_F(AxesDialog, OkStoresTheControlsAndReturnsReplot)
{
  struct Case {
    bool replot;
    const char* labelscale;
    double stored;
  } cases[] = {{true, "0.1", 0.1}, {false, "10", 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labelscale);
    SetUp();
    EXPECT_EQ(run([&c](wxDialog* d) {
      EXPECT_FALSE(ticked(d, D::kIdShow));
      EXPECT_TRUE(ticked(d, D::kIdInclude));
      EXPECT_TRUE(ticked(d, D::kIdReplot));
      EXPECT_EQ(selection(d, D::kIdPattern), 15);
      EXPECT_EQ(fieldtext(d, D::kColourIds.green), "20");
      EXPECT_EQ(fieldtext(d, D::kIdVertical), "-0.5");
      EXPECT_EQ(fieldtext(d, D::kIdLabelScale), "1.3");
      EXPECT_EQ(label(d, D::kIdFontLabel), "DejaVu Sans Mono - 12 pt");
      editall(d, c.labelscale);
      tick(d, D::kIdReplot, c.replot);
      click(d, wxID_OK);
    }), c.replot);
    expectedited(c.stored);
    EXPECT_EQ(sb.cursormode, kCursorModeRotate);
  }
}

TEST_F(AxesDialog, CancelStoresNothing)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    editall(d, "2");
    click(d, wxID_CANCEL);
  }));
  expectkept();
}

// A component outside 0..255 would run into the next one when packed; Locate With
// Mouse checks the fields as OK does before it asks or stores anything.
TEST_F(AxesDialog, OutOfRangeFieldsKeepTheDialogOpenAtOkAndAtLocate)
{
  const char* const kInt = "Error";
  const char* const kNumber = "Error";
  struct Case {
    int id;
    const char* text;
    const char* title;
    const char* message;
  } cases[] = {
      {D::kColourIds.red, "300", kInt, "Color (RGB), Red: Value of 300 is higher than limit of 255"},
      {D::kColourIds.green, "-1", kInt, "Color (RGB), Green: Value of -1 is lower than limit of 0"},
      {D::kColourIds.blue, "256", kInt, "Color (RGB), Blue: Value of 256 is higher than limit of 255"},
      {D::kIdLabelScale, "0.09", kNumber, "Scale factor for labels: Value of 0.09 is lower than limit of 0.1"},
      {D::kIdLabelScale, "10.5", kNumber, "Scale factor for labels: Value of 10.5 is higher than limit of 10"},
  };
  for (int button : {int(wxID_OK), D::kIdLocate})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.text << (button == wxID_OK ? " at OK" : " at Locate"));
      SetUp();
      EXPECT_FALSE(run([&c, button](wxDialog* d) {
        editall(d, "2");
        type(d, c.id, c.text);
        click(d, button);
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      }, {{c.title, c.message, wxID_OK}}));
      expectkept();
    }
}

// Whatever the font dialog answers, the label font is written at once (the size
// without its sign) and stays when the axes dialog is cancelled; nothing else does.
TEST_F(AxesDialog, FontIsWrittenAtOnceAndSurvivesCancel)
{
  struct Case {
    int answer;
    const char* face;
    int size;
    const char* label;
  } cases[] = {{wxID_OK, "Beta Mono", 16, "Beta Mono - 16 pt"},
               {wxID_CANCEL, "Monaco", 12, "DejaVu Sans Mono - 12 pt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    auto choose = live([](wxDialog* f) {
      pick(f, Cmacfntdlg::kIdFaces, 1);
      pick(f, Cmacfntdlg::kIdSize, 4);  // 16 points
      click(f, wxID_OK);
    });
    EXPECT_FALSE(run([&c](wxDialog* d) {
      editall(d, "2");
      click(d, D::kIdFont);
      EXPECT_EQ(label(d, D::kIdFontLabel), c.label);
      click(d, wxID_CANCEL);
    }, {{"axes", "", c.answer == wxID_OK ? wxID_NONE : wxID_CANCEL, c.answer == wxID_OK ? choose : nullptr}}));
    EXPECT_STREQ(cb.labfontname.c_str(), c.face);
    EXPECT_EQ(cb.labfontsize, c.size);
    EXPECT_EQ(labelfontlabel(), c.label);
    expectkept();
  }
}

// OK to the question stores every edit, keeps the cursor mode to come back to and
// ends the dialog without a replot; Cancel leaves the dialog open and stores nothing.
TEST_F(AxesDialog, LocateWithMouseStoresEveryEditAndWaitsForAClick)
{
  for (int answer : {int(wxID_OK), int(wxID_CANCEL)}) {
    SCOPED_TRACE(answer == wxID_OK ? "OK" : "Cancel");
    SetUp();
    EXPECT_FALSE(run(
        [answer](wxDialog* d) {
          editall(d, "0.1");
          click(d, D::kIdLocate);
          EXPECT_EQ(d->IsModal(), answer != wxID_OK);
          if (d->IsModal()) click(d, wxID_CANCEL);
        },
        {{"VORIX", kLocateQuestion, answer}}));
    if (answer == wxID_OK) {
      expectedited(0.1);
      EXPECT_EQ(sb.cursormode, kCursorModeAxes);
      EXPECT_EQ(sb.savecursor, kCursorModeRotate);
    } else {
      expectkept();
    }
  }
}

}  // namespace vx::test
