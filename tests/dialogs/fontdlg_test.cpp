// The font dialog: what it shows for a font record, what comes back on OK, the Other
// size's limits, Cancel, and a system without fixed-width faces.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>

#include "dialogs/base/fontdlg.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// "Alpha Mono" stands at entries 0 and 2 so a test can tell a first match from a last one; "Gamma
// Mono" is entry 3.
wxArrayString threefaces()
{
  wxArrayString a;
  for (const char* n : {"Alpha Mono", "Beta Mono", "Alpha Mono", "Gamma Mono"}) a.Add(n);
  return a;
}
wxArrayString nofaces() { return {}; }

constexpr int kSizes = Cmacfntdlg::kIdSize, kFaces = Cmacfntdlg::kIdFaces;

wxChoice* sizes(wxDialog* d) { return control<wxChoice>(d, kSizes); }
wxListBox* faces(wxDialog* d) { return control<wxListBox>(d, kFaces); }

// The face lister is replaced for each test and reset afterwards, so the entries don't depend on
// the fonts installed on the machine.
class FontDlgTest : public ::testing::Test {
protected:
  void SetUp() override { SetFaceLister(threefaces); }
  void TearDown() override { SetFaceLister(nullptr); }
  // Queues one "Text Font" dialog, lets act work on it while it is open, and returns what
  // ChooseFont gives: true after OK, false after Cancel. Each act here ends the dialog itself, by
  // a button or escape.
  bool run(FontRec& rec, std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Text Font", "", wxID_NONE, live(std::move(act)));
    return ChooseFont("Text Font", rec, nullptr);
  }
};

}  // namespace

// The sign does not survive: -10 is shown as 10 and written back as 10.
TEST_F(FontDlgTest, NegativeSizeIsShownPositiveAndKept)
{
  FontRec rec = fontrecord(-10, "Beta Mono", 40, 0);
  EXPECT_TRUE(run(rec, [](wxDialog* d) {
    EXPECT_EQ(sizes(d)->GetStringSelection(), "10");
    EXPECT_EQ(faces(d)->GetStringSelection(), "Beta Mono");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(rec.size, 10);
  EXPECT_STREQ(rec.face.c_str(), "Beta Mono");
}

TEST_F(FontDlgTest, SizesOutsideTheListGoToOther)
{
  struct Row { int size; const char* entry; const char* other; };
  // The Other field reads 11 for the listed sizes and for size 11 itself, so only the selected
  // entry tells 11 apart from a listed size.
  const Row rows[] = {{8, "8", "11"}, {48, "48", "11"}, {11, "other", "11"}, {14, "other", "14"}};
  for (const Row& r : rows) {
    FontRec rec = fontrecord(r.size, "Gamma Mono", 40, 0);
    EXPECT_TRUE(run(rec, [&r](wxDialog* d) {
      EXPECT_EQ(sizes(d)->GetStringSelection(), r.entry) << r.size;
      EXPECT_EQ(fieldtext(d, Cmacfntdlg::kIdOther), r.other) << r.size;
      click(d, wxID_OK);
    }));
    EXPECT_EQ(rec.size, r.size);
  }
}

TEST_F(FontDlgTest, WeightAndItalicValuesAreNormalisedOnOk)
{
  struct Row { int weight, italic; bool bold, slanted; int outweight, outitalic; };
  // Bold starts above 50: 60 is ticked and comes back as 70, while 50 is not and comes back as 40.
  // An italic value of 3 comes back as 1.
  const Row rows[] = {{60, 0, true, false, 70, 0}, {50, 3, false, true, 40, 1}, {40, 0, false, false, 40, 0}};
  for (const Row& r : rows) {
    FontRec rec = fontrecord(12, "Beta Mono", r.weight, r.italic);
    EXPECT_TRUE(run(rec, [&r](wxDialog* d) {
      EXPECT_EQ(ticked(d, 18483), r.bold);
      EXPECT_EQ(ticked(d, 18499), r.slanted);
      click(d, wxID_OK);
    }));
    EXPECT_EQ(rec.par[0], r.outweight);
    EXPECT_EQ(rec.par[1], r.outitalic);
  }
}

TEST_F(FontDlgTest, ChangedFaceAndOtherSizeComeBack)
{
  FontRec rec = fontrecord(12, "Beta Mono", 40, 0);
  EXPECT_TRUE(run(rec, [](wxDialog* d) {
    pick(d, kFaces, 3);
    // Entry 8 is "other". It must be chosen before typing, since a listed size leaves the field
    // disabled and ignored.
    pick(d, kSizes, 8);
    type(d, Cmacfntdlg::kIdOther, "17");
    control<wxCheckBox>(d, Cmacfntdlg::kIdBold)->SetValue(true);
    click(d, wxID_OK);
  }));
  EXPECT_STREQ(rec.face.c_str(), "Gamma Mono");
  EXPECT_EQ(rec.size, 17);
  EXPECT_EQ(rec.par[0], 70);
}

TEST_F(FontDlgTest, SameNameTwiceSelectsTheLaterEntry)
{
  FontRec rec = fontrecord(9, "Alpha Mono", 40, 0);
  EXPECT_TRUE(run(rec, [](wxDialog* d) {
    EXPECT_EQ(faces(d)->GetSelection(), 2);
    click(d, wxID_OK);
  }));
  // A name that is not in the list falls back to entry 0, unlike the duplicate name, which takes
  // its last match.
  rec.face.set("Unknown Face");
  EXPECT_FALSE(run(rec, [](wxDialog* d) {
    EXPECT_EQ(faces(d)->GetSelection(), 0);
    click(d, wxID_CANCEL);
  }));
}

TEST_F(FontDlgTest, OtherSizeBelowSixIsRefusedAndTheDialogStaysOpen)
{
  FontRec rec = fontrecord(12, "Beta Mono", 40, 0);
  // Two modals are expected, so the script is built here instead of through run().
  ModalScript script;
  script.expect("Text Font", "", wxID_NONE, live([](wxDialog* d) {
    pick(d, kSizes, 8);
    type(d, Cmacfntdlg::kIdOther, "5");
    click(d, wxID_OK);
    // The error box has come and gone inside the click on OK; the font dialog is still up and
    // needs Cancel before ChooseFont can return.
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }));
  script.expect("Error", "Other: Value of 5 is lower than limit of 6", wxID_OK);
  EXPECT_FALSE(ChooseFont("Text Font", rec, nullptr));
  EXPECT_EQ(rec.size, 12);
}

TEST_F(FontDlgTest, OtherFieldCountsOnlyWithOtherChosen)
{
  // Whatever the Other field holds, a listed size is taken on OK without a message.
  for (const char* typed : {"abc", "5", "", "200"}) {
    SCOPED_TRACE(typed);
    FontRec rec = fontrecord(12, "Beta Mono", 40, 0);
    EXPECT_TRUE(run(rec, [typed](wxDialog* d) {
      wxWindow* other = d->FindWindow(Cmacfntdlg::kIdOther);
      EXPECT_FALSE(other->IsEnabled());
      pick(d, kSizes, 8);  // "other"
      EXPECT_TRUE(other->IsEnabled());
      type(d, Cmacfntdlg::kIdOther, typed);
      pick(d, kSizes, 4);  // 16
      EXPECT_FALSE(other->IsEnabled());
      click(d, wxID_OK);
      // No error box is scripted, and the closed dialog shows that OK accepted 16 despite the text
      // left in the Other field.
      EXPECT_FALSE(d->IsModal());
    }));
    EXPECT_EQ(rec.size, 16);
  }
  // A size outside the list opens with the field enabled, holding it.
  FontRec rec = fontrecord(14, "Beta Mono", 40, 0);
  EXPECT_TRUE(run(rec, [](wxDialog* d) {
    EXPECT_TRUE(d->FindWindow(Cmacfntdlg::kIdOther)->IsEnabled());
    type(d, Cmacfntdlg::kIdOther, "20");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(rec.size, 20);
}

TEST_F(FontDlgTest, CancelKeepsTheRecordExceptTheSign)
{
  FontRec rec = fontrecord(-16, "Beta Mono", 70, 1);
  EXPECT_FALSE(run(rec, [](wxDialog* d) {
    pick(d, kFaces, 0);
    pick(d, kSizes, 0);
    control<wxCheckBox>(d, Cmacfntdlg::kIdBold)->SetValue(false);
    escape(d);
  }));
  // The size turns from -16 to 16 even though nothing was confirmed; face, weight and italic stay
  // as stored.
  EXPECT_EQ(rec.size, 16);
  EXPECT_STREQ(rec.face.c_str(), "Beta Mono");
  EXPECT_EQ(rec.par[0], 70);
  EXPECT_EQ(rec.par[1], 1);
}

// Outside the fixture, because it needs the empty lister; it therefore resets the lister itself.
TEST(FontDlg, NoFixedWidthFacesIsReported)
{
  SetFaceLister(nofaces);
  FontRec rec = fontrecord(10, "Monaco", 40, 0);
  ModalScript script;
  // Only the error box is scripted: with no faces to offer, ChooseFont returns false without
  // showing the font dialog.
  script.expect("Error", "Can't find any fonts", wxID_OK);
  EXPECT_FALSE(ChooseFont("labels", rec, nullptr));
  SetFaceLister(nullptr);
  EXPECT_STREQ(rec.face.c_str(), "Monaco");
}

TEST(FontDlg, TheSystemEnumerationOffersFixedWidthFaces)
{
  MyFontEnumerator e;
  e.EnumerateFacenames(wxFONTENCODING_SYSTEM, true);
  // Uses the real system fonts, so the machine needs at least one fixed-width face. Without this
  // check an empty list would pass the loop unnoticed.
  ASSERT_FALSE(e.names.empty());
  for (const wxString& n : e.names) EXPECT_TRUE(wxFont(wxFontInfo(10).FaceName(n)).IsFixedWidth()) << n;
}

}  // namespace vx::test
