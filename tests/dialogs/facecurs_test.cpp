// "Face at Cursor": the labels and the angle with the last face, finding the fill of
// a face or its form, and what a confirmed or cancelled dialog leaves in the records.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/lastface.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/base/facecurs_data.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/filedlg_data.h"
#include "dialogs/base/opencryst.h"
#include "dialogs/base/palcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "files/datafile.h"
#include "files/datafiletext.h"
#include "gui_support.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

constexpr int kFaceLine = Cfacecurs::kIdFace, kFormLine = Cfacecurs::kIdForm, kCrystalLine = Cfacecurs::kIdCrystal,
              kAngleLine = Cfacecurs::kIdAngle;
constexpr int kDist = Cfacecurs::kIdDist, kRecalc = Cfacecurs::kIdRecalc, kFill = Cfacecurs::kIdFill,
              kKind = Cfacecurs::kIdKind, kPattern = Cfacecurs::kIdPattern;
constexpr int kRed = Cfacecurs::kColourIds.red, kGreen = Cfacecurs::kColourIds.green,
              kBlue = Cfacecurs::kColourIds.blue;

void choosekind(wxDialog* d, int kind) { control<wxRadioBox>(d, kKind)->SetSelection(kind); }

class FaceCursor : public ::testing::Test {
protected:
  void SetUp() override
  {
    facelist();
    forgetlastface();
  }

  // Runs the dialog on face and form (1-based) with the user's actions; each extra
  // box the actions cause is expected in order.
  bool run(int face, int form, std::function<void(wxDialog*)> act,
           std::vector<ExpectedModal> boxes = {})
  {
    Cfacecurs dlg;
    ModalScript script;
    script.expect("Face at Cursor", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(face - 1, form - 1, 1, nullptr);
  }
};

}  // namespace

TEST_F(FaceCursor, LabelsAndTheAngleWithTheLastFace)
{
  // The first dialog has no last face. Angles to four decimals, by hand: the cube's
  // faces are at right angles, (1 1 1) makes acos(1 / sqrt 3) = 54.7356 degrees with
  // (1 0 0), and (-1 1 1) acos(1 / 3) = 70.5288 with (1 1 1). (Through the program's pi
  // of 3.1415927 with six decimals the right angle read 89.999999.)
  struct Row {
    int face, form;
    const char* faceline;
    const char* angleline;
  } rows[] = {
      {3, 1, "Face no. 3  -  ( 1 0 0 )", "Angle with last face (deg.): 0.0000"},
      {1, 1, "Face no. 1  -  ( 0 1 0 )", "Angle with last face (deg.): 90.0000"},
      {3, 1, "Face no. 3  -  ( 1 0 0 )", "Angle with last face (deg.): 90.0000"},
      {4, 2, "Face no. 4  -  ( 1 1 1 )", "Angle with last face (deg.): 54.7356"},
      {4, 2, "Face no. 4  -  ( 1 1 1 )", "Angle with last face (deg.): 0.0000"},
      {5, 2, "Face no. 5  -  ( -1 1 1 )", "Angle with last face (deg.): 70.5288"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.faceline);
    EXPECT_FALSE(run(r.face, r.form, [&r](wxDialog* d) {
      EXPECT_EQ(label(d, kFaceLine), r.faceline);
      EXPECT_EQ(label(d, kFormLine), r.form == 1 ? "Form no. 1  -  { 1 0 0 }" : "Form no. 2  -  { 1 1 1 }");
      EXPECT_EQ(label(d, kCrystalLine), "Crystal no. 1");
      EXPECT_EQ(label(d, kAngleLine), r.angleline);
      EXPECT_EQ(fieldtext(d, kDist), r.form == 1 ? "1" : "1.4");
      click(d, wxID_CANCEL);
    }));
  }
}

TEST_F(FaceCursor, CancelChangesNothingButTheLastFace)
{
  addfacefill(1, 0, 0, rgbpack(1, 2, 3), 4);
  auto before = cbsnapshot();
  EXPECT_FALSE(run(3, 1, [](wxDialog* d) {
    EXPECT_TRUE(ticked(d, kFill));
    EXPECT_EQ(fieldtext(d, kRed), "1");
    EXPECT_EQ(fieldtext(d, kBlue), "3");
    tick(d, kFill, false);
    type(d, kDist, "7.5");
    type(d, kGreen, "200");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cbsnapshot(), before);
  // The face cancelled on is the last face: the next one is measured against (1 0 0).
  EXPECT_FALSE(run(1, 1, [](wxDialog* d) {
    EXPECT_EQ(label(d, kAngleLine), "Angle with last face (deg.): 90.0000");
    click(d, wxID_CANCEL);
  }));
}

TEST_F(FaceCursor, NewFaceFillTakesTheFaceAndTheChosenColour)
{
  EXPECT_TRUE(run(4, 2, [](wxDialog* d) {
    EXPECT_FALSE(ticked(d, kFill));
    tick(d, kFill, true);
    type(d, kRed, "10");
    type(d, kGreen, "20");
    type(d, kBlue, "30");
    control<wxChoice>(d, kPattern)->SetSelection(7);
    type(d, kDist, "2.25");
    click(d, wxID_OK);
  }));
  ASSERT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.filltype(1), 0);
  EXPECT_EQ(cb.fillhkl(1, 1), 1);
  EXPECT_EQ(cb.fillhkl(2, 1), 1);
  EXPECT_EQ(cb.fillhkl(3, 1), 1);
  EXPECT_EQ(cb.fillcolor(1), rgbpack(10, 20, 30));
  EXPECT_EQ(cb.fillpat(1), 7);
  EXPECT_EQ(cb.fillxtl(1), 1);
  EXPECT_EQ(cb.fillcolmode, 2);
  EXPECT_EQ(cb.formdist(2), 2.25);
}

TEST_F(FaceCursor, FormFillIsFoundForEveryFaceOfItsForm)
{
  addfacefill(0, 0, 1, 0, 0);
  cb.filltype(1) = 1;
  cb.fillform(1) = 2;
  cb.fillcolor(1) = rgbpack(9, 8, 7);
  for (int face : {4, 5}) EXPECT_EQ(facefillof(face, 2), 1);
  EXPECT_EQ(facefillof(3, 1), 0);
  // A face fill of crystal 1 is the fill of a face of crystal 2 with the same indices.
  addfacefill(1, 0, 0, 0, 0);
  cb.fillxtl(2) = 1;
  EXPECT_EQ(facefillof(3, 1), 2);
  EXPECT_TRUE(run(5, 2, [](wxDialog* d) {
    EXPECT_TRUE(ticked(d, kFill));
    EXPECT_EQ(control<wxRadioBox>(d, kKind)->GetSelection(), 1);
    EXPECT_EQ(fieldtext(d, kGreen), "8");
    type(d, kGreen, "100");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.nfill, 2);
  EXPECT_EQ(cb.fillcolor(1), rgbpack(9, 100, 7));
  EXPECT_EQ(cb.fillform(1), 2);
  EXPECT_EQ(cb.fillhkl(1, 1), 1);  // the form's indices
  EXPECT_EQ(cb.fillhkl(3, 1), 1);
}

TEST_F(FaceCursor, UntickingDeletesTheFillAfterAsking)
{
  const char* question = "A fill is present for this face/form - do you want to delete it ?";
  struct Row {
    int answer;
    int nfill;
  } rows[] = {{wxID_OK, 2}, {wxID_CANCEL, 3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nfill);
    cb.nfill = 0;
    addfacefill(0, 0, 1, rgbpack(1, 1, 1), 1);
    addfacefill(1, 0, 0, rgbpack(2, 2, 2), 2);  // the fill of face 3
    addfacefill(1, 1, 1, rgbpack(3, 3, 3), 3);
    cb.formdist(1) = 1.0;
    EXPECT_TRUE(run(3, 1,
                    [](wxDialog* d) {
                      tick(d, kFill, false);
                      type(d, kDist, "3.5");
                      click(d, wxID_OK);
                    },
                    {{"VORIX", question, r.answer}}));
    ASSERT_EQ(cb.nfill, r.nfill);
    EXPECT_EQ(cb.fillcolor(1), rgbpack(1, 1, 1));
    // Deleted, the old fill 3 moves into place 2 whole; kept, fill 2 is unchanged.
    int second = r.nfill == 2 ? 3 : 2;
    EXPECT_EQ(cb.fillcolor(2), rgbpack(second, second, second));
    EXPECT_EQ(cb.fillpat(2), second);
    EXPECT_EQ(cb.fillhkl(1, 2), 1);
    EXPECT_EQ(cb.fillhkl(2, 2), second == 3 ? 1 : 0);
    // The central distance is stored either way.
    EXPECT_EQ(cb.formdist(1), 3.5);
  }
}

TEST_F(FaceCursor, DecliningTheFaceFormChangeStoresNothing)
{
  addfacefill(1, 0, 0, rgbpack(5, 5, 5), 5);
  auto before = cbsnapshot();
  EXPECT_FALSE(run(3, 1,
                   [](wxDialog* d) {
                     choosekind(d, 1);
                     type(d, kDist, "9");
                     click(d, wxID_OK);
                   },
                   {{"VORIX", "Face/form setting has changed for this fill - do you want to proceed ?", wxID_CANCEL}}));
  EXPECT_EQ(cbsnapshot(), before);

  // Proceeding turns the face fill into a fill of the whole form.
  EXPECT_TRUE(run(3, 1,
                  [](wxDialog* d) {
                    choosekind(d, 1);
                    click(d, wxID_OK);
                  },
                  {{"VORIX", "Face/form setting has changed for this fill - do you want to proceed ?", wxID_OK}}));
  EXPECT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.filltype(1), 1);
  EXPECT_EQ(cb.fillform(1), 1);
}

TEST_F(FaceCursor, DamagedFillSlotIsShownInsideTheChoices)
{
  // With no matching fill the first slot's values are offered, whatever it holds.
  // pattern and kind in the slot, the pattern and kind shown
  const struct {
    int pattern, kind, shownpattern, shownkind;
  } rows[] = {{99, 7, 15, 1}, {-3, -1, 0, 0}, {5, 1, 5, 1}, {15, 0, 15, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.pattern);
    cb.nfill = 0;
    cb.fillpat(1) = r.pattern;
    cb.filltype(1) = r.kind;
    EXPECT_FALSE(run(3, 1, [&r](wxDialog* d) {
      EXPECT_EQ(control<wxChoice>(d, kPattern)->GetSelection(), r.shownpattern);
      EXPECT_EQ(control<wxRadioBox>(d, kKind)->GetSelection(), r.shownkind);
      EXPECT_EQ(label(d, Cfacecurs::kIdPatText), "Black-and-white pattern:");
      click(d, wxID_CANCEL);
    }));
  }
}

TEST_F(FaceCursor, SelectColourSetsTheColourAndKeepsWhatIsTypedElsewhere)
{
  defpalette();
  Cfacecurs dlg;
  ModalScript script;
  script.expect("Face at Cursor", "", wxID_NONE, live([](wxDialog* d) {
    tick(d, kFill, true);
    type(d, kDist, "2.5");
    type(d, kRed, "10");
    click(d, Cfacecurs::kColourIds.select);  // Select...
    EXPECT_EQ(fieldtext(d, kRed), "255");
    EXPECT_EQ(fieldtext(d, kGreen), "255");
    EXPECT_EQ(fieldtext(d, kBlue), "0");
    EXPECT_EQ(fieldtext(d, kDist), "2.5");
    EXPECT_TRUE(ticked(d, kFill));
    click(d, wxID_OK);
  }));
  // The picker opens on the colour typed so far; palette entry 6 is yellow.
  script.expect("Select Color", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(d->FindWindow(Cpalcols::kIdRadio)->GetLabel(), " 10   0   0");
    pick(d, Cpalcols::kIdRadio + 6);  // palette entry 6, yellow
    click(d, wxID_OK);
  }));
  cb.fillcolor(1) = 0;
  EXPECT_TRUE(dlg.RunDialog(2, 0, 1, nullptr));
  ASSERT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillcolor(1), rgbpack(255, 255, 0));
  EXPECT_EQ(cb.formdist(1), 2.5);
}

TEST_F(FaceCursor, ColourOutOfRangeKeepsTheDialogOpen)
{
  EXPECT_TRUE(run(3, 1,
                  [](wxDialog* d) {
                    tick(d, kFill, true);
                    type(d, kRed, "300");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    type(d, kRed, "255");
                    click(d, wxID_OK);
                  },
                  {{"Error", "Color (RGB), Red: Value of 300 is higher than limit of 255", wxID_OK}}));
  EXPECT_EQ(rgbcomp(cb.fillcolor(1), 0), 255);
}

// A central distance of zero or less, or above the largest the forms take, keeps the
// dialog open with the refusal; the form keeps its distance until a usable one is typed.
TEST_F(FaceCursor, DistanceThatIsNotPositiveOrTooLargeKeepsTheDialogOpen)
{
  const double before = cb.formdist(2);
  const struct {
    const char* typed;
    const char* refusal;
  } rows[] = {{"-1.5", "Central distance must be greater than zero"},
              {"0", "Central distance must be greater than zero"},
              {"1e300", "Central distance must be at most 100000"}};
  for (const auto& row : rows) {
    const char* typed = row.typed;
    SCOPED_TRACE(typed);
    EXPECT_FALSE(run(4, 2,
                     [typed](wxDialog* d) {
                       type(d, kDist, typed);
                       click(d, wxID_OK);
                       EXPECT_TRUE(d->IsModal());
                       click(d, wxID_CANCEL);
                     },
                     {{"Error", row.refusal, wxID_OK}}));
    EXPECT_EQ(cb.formdist(2), before);
  }
  EXPECT_TRUE(run(4, 2,
                  [](wxDialog* d) {
                    type(d, kDist, "-1");
                    click(d, wxID_OK);
                    type(d, kDist, "0.5");
                    click(d, wxID_OK);
                  },
                  {{"Error", "Central distance must be greater than zero", wxID_OK}}));
  EXPECT_EQ(cb.formdist(2), 0.5);
}

TEST_F(FaceCursor, FullFillTableWarnsAndKeepsTheDistance)
{
  for (int i = 1; i <= cb.maxfill; i++) addfacefill(0, 0, 1, 0, 0);
  EXPECT_TRUE(run(4, 2, [](wxDialog* d) {
    tick(d, kFill, true);
    type(d, kDist, "2");
    click(d, wxID_OK);
  }, {{"Warning", "Limit reached for face/form fills: 51", wxID_OK}}));
  EXPECT_EQ(cb.nfill, cb.maxfill);
  EXPECT_EQ(cb.formdist(2), 2.0);
}

TEST_F(FaceCursor, RecalculateRunsTheCalculationWithTheNewDistance)
{
  clearmodel();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.ncorn, 24);
  int f111 = 0;
  for (int f = 1; f <= cb.nface && !f111; f++)
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 1 && cb.facehkl(f, 3) == 1) f111 = f;
  ASSERT_NE(f111, 0);
  EXPECT_TRUE(run(f111, 2, [](wxDialog* d) {
    type(d, kDist, "5");
    tick(d, kRecalc, true);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.formdist(2), 5.0);
  EXPECT_EQ(cb.ncorn, 8);  // the octahedron no longer cuts the cube's corners
}

TEST_F(FaceCursor, HelpShowsTheDialogsPage)
{
  wxString shown;
  SetHelpDisplay([&shown](const wxString& page) { shown = page; });
  run(3, 1, [](wxDialog* d) {
    click(d, kIdHelp);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  });
  SetHelpDisplay({});
  EXPECT_EQ(shown, "hidd_display_cursor.htm");
  EXPECT_TRUE(std::filesystem::exists(std::string(VORIX_SOURCE_DIR) + "/data/html/" + shown.utf8_string()));
}

namespace {

std::string chosenpath;  // what the scripted file dialog answers; empty cancels
wxString answer(wxFileDialog&) { return wxString::FromUTF8(chosenpath.c_str()); }

}  // namespace

TEST(OpenCryst, CancelledDialogChangesNothingAndAChosenFileIsOpened)
{
  clearmodel();
  std::string dir = tempDir("opencryst");
  sb.workdir = dir.c_str();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  std::string file = dir + "/cube.vxm";
  int status = 1;
  writecryst(file.c_str(), status);
  ASSERT_EQ(status, 0);
  sb.datapath = "/data/mine.vxm";
  sb.dataname = "mine.vxm";
  sb.calcstate = 1;
  markunsaved();
  SetFileChooser(answer);

  chosenpath.clear();
  EXPECT_EQ(opencryst(0), 0);
  EXPECT_STREQ(sb.datapath.c_str(), "/data/mine.vxm");
  EXPECT_STREQ(sb.dataname.c_str(), "mine.vxm");
  EXPECT_TRUE(datasetchanged());

  chosenpath = file;
  EXPECT_EQ(opencryst(0), 2);
  SetFileChooser(nullptr);
  EXPECT_STREQ(sb.datapath.c_str(), file.c_str());
  EXPECT_STREQ(sb.dataname.c_str(), "cube.vxm");
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.ncorn, 8);
}

// The face-or-form choice beside "Fill -" has an untitled frame: its top border is one
// line of the border's colour from corner to corner, not broken by a title (as a "-"
// drawn over its corner was), and it lies inside the group box "Face or form fill".
TEST_F(FaceCursor, FaceOrFormChoiceHasItsWholeBorder)
{
  EXPECT_FALSE(run(3, 1, [](wxDialog* d) {
    drawn(d);
    wxWindow* box = d->FindWindow(kKind);
    const wxRect r(box->GetScreenPosition(), box->GetSize());
    wxWindow* group = box->GetParent();  // the static box the fill's controls stand in
    EXPECT_TRUE(wxRect(group->GetScreenPosition(), group->GetSize()).Contains(r));
    wxBitmap shot(r.width, r.height, 24);
    {
      wxMemoryDC mem(shot);
      wxScreenDC screen;
      mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    }
    const wxImage img = shot.ConvertToImage();
    auto grey = [&img](int x, int y) { return (img.GetRed(x, y) + img.GetGreen(x, y) + img.GetBlue(x, y)) / 3; };
    const int mid = r.width / 2, background = grey(mid, 0);
    int top = 0;
    while (top < r.height && std::abs(grey(mid, top) - background) < 8) top++;
    ASSERT_LT(top, r.height / 2) << "no top border";
    const int border = grey(mid, top);
    for (int x = 0; x < r.width; x++) EXPECT_NEAR(grey(x, top), border, 16) << "column " << x << " of the top border";
    click(d, wxID_CANCEL);
  }));
}

}  // namespace vx::test
