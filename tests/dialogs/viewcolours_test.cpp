// "Line Colors", "Background Color" and "Crystal Colors" on screen: what OK stores
// and returns, a pick that Cancel of the dialog drops (kept by Crystal Colors), a
// cancelled picker changing nothing, a component out of range keeping the dialog
// open, and typing repainting only its own row.
#include <functional>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/base/palcols.h"
#include "dialogs/view/bckgrnd.h"
#include "dialogs/view/lincol.h"
#include "dialogs/view/xtlcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

class ViewColours : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    for (int r = 0; r < kLineKinds; r++) cb.*kLineKindRows[r].colour = rowcolour(r);
    sb.bgcolor = rgbpack(12, 34, 56);
  }
};

// The picker of "Select...", answered: OK on palette entry 6 (yellow), or Cancel.
ExpectedModal picker(bool ok, int startcolour)
{
  return {"Select Color", "", wxID_NONE, live([ok, startcolour](wxDialog* p) {
            EXPECT_EQ(sb.pickcolor, startcolour) << "the picker starts from the typed colour";
            if (ok) pick(p, Cpalcols::kIdRadio + 6);
            click(p, ok ? wxID_OK : wxID_CANCEL);
          })};
}

}  // namespace

TEST_F(ViewColours, LineColorsOkStoresEveryRowAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    SetUp();
    ModalScript script;
    script.expect("Line Colors", "", wxID_NONE, live([replot](wxDialog* d) {
      EXPECT_TRUE(checkbox(d, Clincol::kIdReplot)->GetValue());
      for (int r = 0; r < kLineKinds; r++) {
        EXPECT_EQ(fieldtext(d, Clincol::kRowIds[r].red), wxString::Format("%d", 10 * r + 1));
        EXPECT_EQ(fieldtext(d, Clincol::kRowIds[r].blue), wxString::Format("%d", 10 * r + 3));
      }
      // The striation row's blue field has the id below its red one.
      type(d, Clincol::kRowIds[2].blue, "200");
      type(d, Clincol::kRowIds[7].red, "0");
      checkbox(d, Clincol::kIdReplot)->SetValue(replot);
      click(d, wxID_OK);
    }));
    Clincol dlg;
    EXPECT_EQ(dlg.RunDialog(nullptr), replot);
    for (int r = 0; r < kLineKinds; r++) {
      int want = rowcolour(r);
      if (r == 2) want = rgbpack(21, 22, 200);
      if (r == 7) want = rgbpack(0, 72, 73);
      EXPECT_EQ(cb.*kLineKindRows[r].colour, want) << kLineKindRows[r].label;
    }
  }
}

// Typing 300 shows red 255 in that row's swatch alone; OK refuses it, and Cancel after
// a pick stores nothing, not even the pick.
TEST_F(ViewColours, LineColorsRefusesOutOfRangeAndCancelDropsAPick)
{
  defpalette();
  auto before = cbsnapshot();
  ModalScript script;
  script.expect("Line Colors", "", wxID_NONE, live([](wxDialog* d) {
    auto* dlg = static_cast<Clincol*>(d);
    drawn(d);
    const ColourRowIds& axes = Clincol::kRowIds[3];
    type(d, axes.red, "300");
    drawn(d);
    EXPECT_EQ(dlg->SwatchColour(axes), rgbpack(255, 32, 33));
    for (int r : {0, 4, 7}) EXPECT_EQ(dlg->SwatchColour(Clincol::kRowIds[r]), rowcolour(r)) << r;
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    const ColourRowIds& net = Clincol::kRowIds[4];
    type(d, net.green, "80");
    click(d, net.select);
    EXPECT_EQ(fieldtext(d, net.red), "255");
    EXPECT_EQ(fieldtext(d, net.green), "255");
    EXPECT_EQ(fieldtext(d, net.blue), "0");
    drawn(d);
    EXPECT_EQ(dlg->SwatchColour(net), rgbpack(255, 255, 0));
    click(d, wxID_CANCEL);
  }));
  script.expect("Error", "Crystal Axes, Red: Value of 300 is higher than limit of 255", wxID_OK);
  ExpectedModal p = picker(true, rgbpack(41, 80, 43));
  script.expect(p.title, p.text, p.answer, p.act);
  Clincol dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(ViewColours, BackgroundOkStoresTheColourAsTypedOrPicked)
{
  struct Case {
    bool pickok;      // the picker's answer
    bool replot;
    int stored;
  } cases[] = {{true, true, rgbpack(255, 255, 0)}, {false, false, rgbpack(12, 99, 56)}};
  for (const Case& c : cases) {
    SetUp();
    defpalette();
    ModalScript script;
    script.expect("Background Color", "", wxID_NONE, live([&c](wxDialog* d) {
      const ColourRowIds& ids = Cbckgrnd::kColourIds;
      EXPECT_EQ(fieldtext(d, ids.red), "12");
      EXPECT_EQ(fieldtext(d, ids.green), "34");
      EXPECT_EQ(fieldtext(d, ids.blue), "56");
      EXPECT_EQ(d->FindWindow(ids.select)->GetLabel(), "Select Color...");
      type(d, ids.green, "99");
      click(d, ids.select);
      // A cancelled picker leaves the fields as typed.
      EXPECT_EQ(fieldtext(d, ids.green), c.pickok ? "255" : "99");
      checkbox(d, Cbckgrnd::kIdReplot)->SetValue(c.replot);
      click(d, wxID_OK);
    }));
    ExpectedModal p = picker(c.pickok, rgbpack(12, 99, 56));
    script.expect(p.title, p.text, p.answer, p.act);
    Cbckgrnd dlg;
    EXPECT_EQ(dlg.RunDialog(nullptr), c.replot);
    EXPECT_EQ(sb.bgcolor, c.stored);
  }
}

TEST_F(ViewColours, BackgroundCancelAndRefusalStoreNothing)
{
  for (const char* text : {"300", "-1", "x"}) {
    SCOPED_TRACE(text);
    SetUp();
    ModalScript script;
    script.expect("Background Color", "", wxID_NONE, live([text](wxDialog* d) {
      type(d, Cbckgrnd::kColourIds.blue, text);
      click(d, wxID_OK);
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }));
    const char* message = text[0] == 'x'   ? "Color (RGB), Blue: 'x' is invalid"
                          : text[0] == '-' ? "Color (RGB), Blue: Value of -1 is lower than limit of 0"
                                           : "Color (RGB), Blue: Value of 300 is higher than limit of 255";
    script.expect("Error", message, wxID_OK);
    Cbckgrnd dlg;
    EXPECT_FALSE(dlg.RunDialog(nullptr));
    EXPECT_EQ(sb.bgcolor, rgbpack(12, 34, 56));
  }
}

// A pick is stored at once in the selected crystal and survives Cancel; choosing a
// line shows its crystal's colour, and a list event without a line changes nothing.
TEST_F(ViewColours, CrystalColorsPickSurvivesCancel)
{
  defpalette();
  cb.nxtl = 3;
  cb.xtlcolor(1) = rgbpack(12, 34, 56);
  cb.xtlcolor(2) = rgbpack(1, 2, 3);
  cb.xtlcolor(3) = rgbpack(7, 8, 9);
  const ColourRowIds& ids = Cxtlcols::kColourIds;
  ModalScript script;
  script.expect("Crystal Colors", "", wxID_NONE, live([&ids](wxDialog* d) {
                  auto* list = control<wxListBox>(d, Cxtlcols::kIdList);
                  ASSERT_NE(list, nullptr);
                  ASSERT_EQ(list->GetCount(), 3u);
                  EXPECT_EQ(list->GetSelection(), 0);
                  EXPECT_EQ(fieldtext(d, ids.red), "12");
                  type(d, ids.red, "200");  // typed for crystal 1, dropped by the choice of crystal 3
                  pick(d, Cxtlcols::kIdList, 2);
                  EXPECT_EQ(fieldtext(d, ids.red), "7");
                  EXPECT_EQ(fieldtext(d, ids.blue), "9");
                  // No line selected: the event changes nothing.
                  list->SetSelection(wxNOT_FOUND);
                  wxCommandEvent none(wxEVT_LISTBOX, Cxtlcols::kIdList);
                  none.SetInt(wxNOT_FOUND);
                  list->GetEventHandler()->ProcessEvent(none);
                  EXPECT_EQ(fieldtext(d, ids.red), "7");
                  list->SetSelection(2);
                  type(d, ids.green, "80");
                  click(d, ids.select);
                  EXPECT_EQ(list->GetString(2), "   3   255  255    0");
                  click(d, wxID_CANCEL);
                }));
  ExpectedModal p = picker(true, rgbpack(7, 80, 9));
  script.expect(p.title, p.text, p.answer, p.act);
  Cxtlcols dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.xtlcolor(3), rgbpack(255, 255, 0));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(12, 34, 56));
  EXPECT_EQ(cb.xtlcolor(2), rgbpack(1, 2, 3));
}

// OK stores the row into the selected crystal only; a cancelled picker leaves it.
TEST_F(ViewColours, CrystalColorsOkStoresTheSelectedCrystal)
{
  cb.nxtl = 2;
  cb.xtlcolor(1) = rgbpack(12, 34, 56);
  cb.xtlcolor(2) = rgbpack(1, 2, 3);
  const ColourRowIds& ids = Cxtlcols::kColourIds;
  ModalScript script;
  script.expect("Crystal Colors", "", wxID_NONE, live([&ids](wxDialog* d) {
    pick(d, Cxtlcols::kIdList, 1);
    type(d, ids.blue, "300");
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    type(d, ids.blue, "30");
    click(d, ids.select);
    EXPECT_EQ(fieldtext(d, ids.blue), "30");
    click(d, wxID_OK);
  }));
  script.expect("Error", "Color (RGB), Blue: Value of 300 is higher than limit of 255", wxID_OK);
  ExpectedModal p = picker(false, rgbpack(1, 2, 30));
  script.expect(p.title, p.text, p.answer, p.act);
  Cxtlcols dlg;
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.xtlcolor(2), rgbpack(1, 2, 30));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(12, 34, 56));
}

// A double-click picks for the crystal at once; typing its earlier colour back into the
// fields afterwards is what OK stores.
TEST_F(ViewColours, CrystalColorsTypingBackAfterADoubleClickPick)
{
  defpalette();
  cb.nxtl = 1;
  cb.xtlcolor(1) = rgbpack(12, 34, 56);
  const ColourRowIds& ids = Cxtlcols::kColourIds;
  ModalScript script;
  script.expect("Crystal Colors", "", wxID_NONE, live([&ids](wxDialog* d) {
                  doubleclick(d, 0);
                  EXPECT_EQ(fieldtext(d, ids.red), "255");
                  type(d, ids.red, "12");
                  type(d, ids.blue, "56");
                  click(d, wxID_OK);
                }));
  ExpectedModal p = picker(true, rgbpack(12, 34, 56));
  script.expect(p.title, p.text, p.answer, p.act);
  Cxtlcols dlg;
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(12, 255, 56));
}

}  // namespace vx::test
