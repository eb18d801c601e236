// File > Z-matrix Molecule... through the real windows: the dialog as it first opens,
// the grid's commands as the user clicks them (typing below the list, Insert, Clear,
// Move Down at the grid's last row, the arrows beside the grid), a field that does not
// read, the orientation warning and an orientation through a file, Read of a file
// that is no text, Show with its listing window on the display, and the listing
// against vxzmat.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "app/zmatcmd.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/dlg_support.h"
#include "dialogs/zmatrix/arrowspin.h"
#include "dialogs/zmatrix/zmatrix.h"
#include "zmatrix/zmatsupport.h"
#include "zmatrix/zmtfile.h"

namespace vx::test {

namespace {

constexpr const char* kTitle = "Construct Molecule from Z-matrix";

int cell(int field, int row) { return Czmatrix::cellid(field, row); }

// The check box of grid row r clicked.
void selectrow(wxDialog* d, int r)
{
  auto* box = control<wxCheckBox>(d, Czmatrix::kIdCheck + r);
  ASSERT_NE(box, nullptr);
  box->SetValue(true);
  wxCommandEvent ev(wxEVT_CHECKBOX, Czmatrix::kIdCheck + r);
  ev.SetEventObject(box);
  ev.SetInt(1);
  box->GetEventHandler()->ProcessEvent(ev);
}

// One click on the spin button's lower (later atoms) or upper arrow.
void spin(wxDialog* d, bool down)
{
  wxWindow* s = d->FindWindow(Czmatrix::kIdSpin);
  ASSERT_NE(s, nullptr);
  wxSpinEvent ev(down ? wxEVT_SPIN_DOWN : wxEVT_SPIN_UP, Czmatrix::kIdSpin);
  ev.SetEventObject(s);
  s->GetEventHandler()->ProcessEvent(ev);
}

// A click with the mouse on the arrows beside the grid: the lower (later atoms) or the
// upper one, pressed and let go.
void pressarrow(wxDialog* d, bool down)
{
  wxWindow* s = d->FindWindow(Czmatrix::kIdSpin);
  ASSERT_NE(s, nullptr);
  const wxSize size = s->GetClientSize();
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent ev(type);
    ev.SetPosition(wxPoint(size.x / 2, down ? size.y * 3 / 4 : size.y / 4));
    ev.SetEventObject(s);
    s->GetEventHandler()->ProcessEvent(ev);
  }
}

// The number of dark pixels in each row of the picture from row `from` to row `to`
// (excluded) that has any: the outline of what is drawn there, top to bottom.
std::vector<int> inkrows(const wxImage& img, int from, int to)
{
  std::vector<int> widths;
  for (int y = from; y < to; y++) {
    int n = 0;
    for (int x = 0; x < img.GetWidth(); x++)
      if (img.GetRed(x, y) + img.GetGreen(x, y) + img.GetBlue(x, y) < 3 * 128) n++;
    if (n > 0) widths.push_back(n);
  }
  return widths;
}

const ZmatView& viewof(wxDialog* d) { return dynamic_cast<Czmatrix*>(d)->View(); }

std::vector<std::string> labels()
{
  std::vector<std::string> out;
  for (int n = 0; n < zm.nzmat; n++) out.push_back(zm.zmatrow[n].label);
  return out;
}

ZRows atoms(int count)
{
  ZRows rows;
  for (int k = 0; k < count; k++) rows.push_back(zrow(("A" + std::to_string(k + 1)).c_str(), k, 1.0, k + 1, 90, k + 2));
  return rows;
}

class ZmatrixCommand : public AppTest {
protected:
  void SetUp() override
  {
    AppTest::SetUp();
    zm = ZmatData{};
    cube = writeCube("cube.vxm");  // before the start: it clears the model
    start();
    ASSERT_NE(initwindow(), nullptr);
    kbd = dir + "/ZMAT.KBD";
  }
  void TearDown() override
  {
    AppTest::TearDown();
    zm = ZmatData{};
  }
  // File > Z-matrix Molecule... of the start-up window, the dialog handled by act.
  void open(std::function<void(wxDialog*)> act, std::function<void(ModalScript&)> more = {})
  {
    ModalScript script;
    script.expect(kTitle, "", wxID_NONE, live(act));
    if (more) more(script);
    command(initwindow(), id::ZMatrix);
  }
  std::string kbd, cube;
};

}  // namespace

TEST_F(ZmatrixCommand, FirstOpeningShowsTheDefaultOrientationAndAnEmptyNumberedGrid)
{
  open([](wxDialog* d) {
    const char* orient[9] = {"0", "0", "0", "1", "0", "0", "0", "0", "-1"};
    for (int k = 0; k < 9; k++) EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + k), orient[k]) << k;
    for (int r = 0; r < kZmatGridRows; r++) {
      auto* box = control<wxCheckBox>(d, Czmatrix::kIdCheck + r);
      EXPECT_EQ(box->GetLabel().utf8_string(), std::to_string(r + 1));
      EXPECT_EQ(box->GetValue(), r == 0);
      for (int f = 0; f < kZmatFields; f++) EXPECT_EQ(fieldtext(d, cell(f, r)), "");
    }
    // Atom 1 shows its label and type only, atom 3 no dihedral, atom 4 everything.
    EXPECT_FALSE(d->FindWindow(cell(zfBondAtom, 0))->IsShown());
    EXPECT_TRUE(d->FindWindow(cell(zfDist, 1))->IsShown());
    EXPECT_FALSE(d->FindWindow(cell(zfAngle, 1))->IsShown());
    EXPECT_FALSE(d->FindWindow(cell(zfDihed, 2))->IsShown());
    EXPECT_TRUE(d->FindWindow(cell(zfDihed, 3))->IsShown());
    // Nothing takes the converted atoms into a list.
    d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(d->FindWindow(Czmatrix::kIdAdd)->IsEnabled());
    EXPECT_FALSE(d->FindWindow(Czmatrix::kIdReplace)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(Czmatrix::kIdShow)->IsEnabled());
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(zm.maxzmat, zmatinc);
}

TEST_F(ZmatrixCommand, TypingIntoRowFiveMakesFiveEntriesAndDoneKeepsThem)
{
  open([](wxDialog* d) {
    type(d, cell(zfLabel, 4), "C");
    type(d, cell(zfType, 4), "6");
    chosenPath = "";
    click(d, Czmatrix::kIdWrite);  // takes the grid; no file chosen
    EXPECT_EQ(zm.nzmat, 5);
    spin(d, true);
    EXPECT_EQ(viewof(d).toprow, 1);
    // Typed after the last command and then Done: dropped.
    type(d, cell(zfLabel, 8), "N");
    click(d, wxID_CANCEL);
  });
  ASSERT_EQ(zm.nzmat, 5);
  EXPECT_EQ(labels(), (std::vector<std::string>{"XX", "XX", "XX", "XX", "C"}));
  EXPECT_EQ(zm.zmatrow[4].type, 6);
  // The next opening finds the list, the grid back at atom 1.
  open([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 4)), "C");
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 5)), "");
    escape(d);
  });
  EXPECT_EQ(zm.nzmat, 5);
}

TEST_F(ZmatrixCommand, InsertOnAtomThreeOfFiveGivesXXAndChangesNoAtomNumber)
{
  setzmat(atoms(5));
  open([](wxDialog* d) {
    selectrow(d, 2);
    click(d, Czmatrix::kIdInsert);
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 2)), "XX");
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 3)), "A3");
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(labels(), (std::vector<std::string>{"A1", "A2", "XX", "A3", "A4", "A5"}));
  const int bond[] = {0, 1, 0, 2, 3, 4};  // atom k's own bond atom k - 1, XX's none
  for (int n = 0; n < 6; n++) EXPECT_EQ(zm.zmatrow[n].bondatom, bond[n]) << n;
  EXPECT_EQ(zm.zmatrow[3].dihatom, 4);
}

TEST_F(ZmatrixCommand, ClearAsksTwice)
{
  setzmat(atoms(5));
  open(
      [](wxDialog* d) {
        click(d, Czmatrix::kIdClear);  // Cancel at the first question
        EXPECT_EQ(zm.nzmat, 5);
        click(d, Czmatrix::kIdClear);  // OK, then Cancel
        EXPECT_EQ(zm.nzmat, 5);
        click(d, Czmatrix::kIdClear);  // OK twice
        EXPECT_EQ(zm.nzmat, 0);
        EXPECT_EQ(fieldtext(d, cell(zfLabel, 0)), "");
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        const char* first = "Delete ALL Z-matrix elements?";
        const char* second = "Are you absolutely sure you want to delete ALL Z-matrix elements?";
        s.expect("VORIX", first, wxID_CANCEL);
        s.expect("VORIX", first, wxID_OK).expect("VORIX", second, wxID_CANCEL);
        s.expect("VORIX", first, wxID_OK).expect("VORIX", second, wxID_OK);
      });
  EXPECT_EQ(zm.nzmat, 0);
}

TEST_F(ZmatrixCommand, MoveDownFromTheLastGridRowScrolls)
{
  setzmat(atoms(15));
  open([](wxDialog* d) {
    selectrow(d, 9);
    click(d, Czmatrix::kIdMoveDown);
    EXPECT_EQ(viewof(d).toprow, 1);
    EXPECT_EQ(viewof(d).toprow + viewof(d).selrow, 9);  // the same atom number
    EXPECT_EQ(control<wxCheckBox>(d, Czmatrix::kIdCheck)->GetLabel().utf8_string(), "2");
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 8)), "A11");
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 9)), "A10");
    click(d, wxID_CANCEL);
  });
  EXPECT_STREQ(zm.zmatrow[9].label, "A11");
  EXPECT_STREQ(zm.zmatrow[10].label, "A10");
  EXPECT_EQ(zm.zmatrow[9].bondatom, 10);  // the row's own numbers went with it
}

TEST_F(ZmatrixCommand, AFieldThatDoesNotReadIsNamedAndEverythingStays)
{
  setzmat(water());
  open(
      [](wxDialog* d) {
        type(d, cell(zfDist, 2), "x0.96");
        type(d, cell(zfLabel, 0), "Ox");
        type(d, Czmatrix::kIdOrient + 4, "y");
        click(d, Czmatrix::kIdShow);  // the orientation field first
        type(d, Czmatrix::kIdOrient + 4, "0");
        click(d, Czmatrix::kIdShow);
        EXPECT_EQ(fieldtext(d, cell(zfDist, 2)), "x0.96");
        EXPECT_EQ(fieldtext(d, cell(zfLabel, 0)), "Ox");
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Error", "1-2 bond vector y: 'y' is invalid", wxID_OK);
        s.expect("Error", "Atom 3, Bond Distance: 'x0.96' is invalid", wxID_OK);
      });
  EXPECT_STREQ(zm.zmatrow[0].label, "O");
  EXPECT_DOUBLE_EQ(zm.zmatrow[2].dist, 0.96);
  EXPECT_FALSE(std::filesystem::exists(kbd));
  EXPECT_FALSE(shell.zmatwinopen);
}

TEST_F(ZmatrixCommand, AVectorOutOfThePlaneResetsTheNormalWithAWarning)
{
  setzmat(water());
  open(
      [](wxDialog* d) {
        type(d, Czmatrix::kIdOrient + 6, "1");  // normal (1, 0, -1) with the vector (1, 0, 0)
        click(d, Czmatrix::kIdInsert);
        EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 6), "0");
        EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 7), "0");
        EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 8), "1");
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Warning", "Vector and plane not parallel - plane will be reset to default", wxID_OK);
      });
  EXPECT_EQ(zm.zmatorient[8], 1.0);
  EXPECT_EQ(zm.nzmat, 4);
}

// Lengths typed into the orientation do not matter: a short vector out of the plane
// gets the normal (0, 1, 0) would get, and the commands after it go on; a normal of
// length 3e-162 is the unit normal it points along.
TEST_F(ZmatrixCommand, AnOrientationTypedShortIsTakenByItsDirections)
{
  setzmat(water());
  open(
      [](wxDialog* d) {
        const char* typed[6] = {"0", "1e-7", "0", "0", "1", "1"};
        for (int k = 0; k < 6; k++) type(d, Czmatrix::kIdOrient + 3 + k, typed[k]);
        click(d, Czmatrix::kIdInsert);
        shoot(d, "zmat_short_taken");
        const char* shown[6] = {"0", "1", "0", "0", "0", "1"};
        for (int k = 0; k < 6; k++) EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 3 + k).utf8_string(), shown[k]) << k;
        click(d, Czmatrix::kIdInsert);
        click(d, Czmatrix::kIdMoveDown);
        EXPECT_EQ(zm.nzmat, 5);
        EXPECT_EQ(viewof(d).selrow, 1);
        const char* tiny[6] = {"1", "0", "0", "0", "0", "-3e-162"};
        for (int k = 0; k < 6; k++) type(d, Czmatrix::kIdOrient + 3 + k, tiny[k]);
        click(d, Czmatrix::kIdInsert);
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Warning", "Vector and plane not parallel - plane will be reset to default", wxID_OK);
      });
  EXPECT_EQ(zm.nzmat, 6);
  const double unit[6] = {1, 0, 0, 0, 0, -1};
  for (int k = 0; k < 6; k++) EXPECT_NEAR(zm.zmatorient[3 + k], unit[k], 1e-15) << k;
}

// A bond distance of 0 or less typed into the grid: Show names its row, writes no
// listing and opens no window; the distance put right, Show lists the molecule.
TEST_F(ZmatrixCommand, ShowRefusesABondDistanceOfZeroOrLessNamingItsRow)
{
  setzmat(peroxide());
  open(
      [&](wxDialog* d) {
        type(d, cell(zfDist, 2), "-0.97");
        click(d, Czmatrix::kIdShow);
        type(d, cell(zfDist, 1), "0");
        click(d, Czmatrix::kIdShow);
        idle();
        EXPECT_FALSE(std::filesystem::exists(kbd));
        EXPECT_FALSE(shell.zmatwinopen);
        type(d, cell(zfDist, 1), "1.45");
        type(d, cell(zfDist, 2), "0.97");
        click(d, Czmatrix::kIdShow);
        idle();
        EXPECT_TRUE(shell.zmatwinopen);
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Error", "row 3: the bond distance -0.97 must be greater than 0", wxID_OK);
        s.expect("Error", "row 2: the bond distance 0 must be greater than 0", wxID_OK);
      });
  EXPECT_NE(dev::slurp(kbd).find(" H1       -0.16844    0.95526    0.00000  1\n"), std::string::npos)
      << dev::slurp(kbd);
}

TEST_F(ZmatrixCommand, ShowTwiceReusesTheListingWindow)
{
  setzmat(water());
  TextFrame* first = nullptr;
  open([&](wxDialog* d) {
    click(d, Czmatrix::kIdShow);
    idle();
    ASSERT_TRUE(shell.zmatwinopen);
    first = shell.zmatwin;
    EXPECT_EQ(first->GetTitle(), "Z-matrix and Cartesian Coordinates (File: ZMAT.KBD)");  // the file as it is named
    EXPECT_EQ(first->GetParent(), d);
    EXPECT_EQ(first->Text()->GetValue().utf8_string(), dev::slurp(kbd));
    EXPECT_EQ(dev::slurp(kbd), zmatlisting(zm));
    const char* sodium[kZmatFields] = {"Na", "11", "1", "2.3", "2", "109.5", "3", "120"};
    for (int f = 0; f < kZmatFields; f++) type(d, cell(f, 3), sodium[f]);
    click(d, Czmatrix::kIdShow);
    idle();
    EXPECT_EQ(shell.zmatwin, first);
    EXPECT_NE(first->Text()->GetValue().utf8_string().find(" Na "), std::string::npos);
    EXPECT_EQ(first->Text()->GetValue().utf8_string(), dev::slurp(kbd));
    click(d, wxID_CANCEL);
  });
  idle();
  // The window went with the dialog and keeps where it was for the next listing.
  EXPECT_FALSE(shell.zmatwinopen);
  EXPECT_GE(shell.zmatwinrect[2], 100);
}

TEST_F(ZmatrixCommand, ShowAfterReadAgreesWithVxzmat)
{
  // Hydrogen peroxide, oriented: atom 1 at (1, 2, 3), the bond along y, the normal x.
  const std::string zmt = dir + "/h2o2.zmt";
  std::ofstream(zmt) << " O1     0    0.00000 0    0.00000 0    0.00000   8\n"
                        " O2     1    1.45000 0    0.00000 0    0.00000   8\n"
                        " H1     1    0.97000 2  100.00000 0    0.00000   1\n"
                        " H2     2    0.97000 1  100.00000 3  120.00000   1\n"
                        "\nORIENTATION DATA\n"
                        "    1.00000    2.00000    3.00000\n"
                        "    0.00000    1.00000    0.00000\n"
                        "    1.00000    0.00000    0.00000\n";
  open([&](wxDialog* d) {
    chosenPath = zmt;
    click(d, Czmatrix::kIdRead);
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 3)), "H2");
    EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 1), "2");
    click(d, Czmatrix::kIdShow);
    idle();
    click(d, wxID_CANCEL);
  });
  // The listing's atoms, " %-6s %10.5f %10.5f %10.5f  %d", against the tool's
  // "atom LABEL X Y Z".
  const std::string listing = dev::slurp(kbd);
  const auto at = listing.find("Converted Cartesian coordinates:\n\n");
  ASSERT_NE(at, std::string::npos);
  std::istringstream ours(listing.substr(at + 34));
  const dev::Run tool = dev::runcommand("'" + std::string(VORIX_TOOLS_DIR) + "/vxzmat' '" + zmt + "'");
  ASSERT_EQ(tool.code, 0);
  std::istringstream theirs(tool.out);
  int atoms = 0;
  std::string label, word, tlabel;
  double p[3], q[3];
  int typ;
  while (ours >> label >> p[0] >> p[1] >> p[2] >> typ) {
    ASSERT_TRUE(theirs >> word >> tlabel >> q[0] >> q[1] >> q[2]);
    EXPECT_EQ(word, "atom");
    EXPECT_EQ(label, tlabel);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(p[k], q[k], 6e-6) << label << " " << k;
    atoms++;
  }
  EXPECT_EQ(atoms, 4);
  EXPECT_FALSE(theirs >> word);
  // The worked example of the oriented peroxide: H2 at (0.17272, 3.61844, 3.47763).
  EXPECT_NE(listing.find(" H2        0.17272    3.61844    3.47763  1\n"), std::string::npos) << listing;
}

TEST_F(ZmatrixCommand, AFileThatDoesNotReadLeavesTheZmatrixAndTheGrid)
{
  setzmat(peroxide());
  const std::string zmt = dir + "/bad.zmt";
  std::ofstream(zmt) << " C 0 0 0 0 0 0 6\n C 1 1.5x 0 0 0 0 6\n";
  open(
      [&](wxDialog* d) {
        chosenPath = zmt;
        click(d, Czmatrix::kIdRead);
        EXPECT_EQ(fieldtext(d, cell(zfLabel, 3)), "H2");
        EXPECT_EQ(fieldtext(d, cell(zfDist, 1)), "1.450000");
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Error", "Line 2: the distance \"1.5x\" is not a number - the file is not read", wxID_OK);
      });
  EXPECT_EQ(labels(), (std::vector<std::string>{"O1", "O2", "H1", "H2"}));
}

// The arrows beside the grid: the lower one scrolls to later atoms, the upper one back,
// and each shows its way (the upper half's arrow widens downwards from its tip, the
// lower half's narrows to it).
TEST_F(ZmatrixCommand, TheArrowsBesideTheGridScrollItAndPointTheirWay)
{
  setzmat(atoms(15));
  open([](wxDialog* d) {
    pressarrow(d, true);
    pressarrow(d, true);
    EXPECT_EQ(viewof(d).toprow, 2);
    pressarrow(d, false);
    EXPECT_EQ(viewof(d).toprow, 1);
    EXPECT_EQ(control<wxCheckBox>(d, Czmatrix::kIdCheck)->GetLabel().utf8_string(), "2");
    EXPECT_EQ(fieldtext(d, cell(zfLabel, 0)), "A2");

    auto* arrows = dynamic_cast<ArrowSpin*>(d->FindWindow(Czmatrix::kIdSpin));
    ASSERT_NE(arrows, nullptr);
    const wxSize size = arrows->GetClientSize();
    EXPECT_GE(size.y, 2 * 16);
    wxBitmap bmp(size);
    {
      wxMemoryDC dc(bmp);
      arrows->Render(dc);
    }
    const wxImage img = bmp.ConvertToImage();
    const std::vector<int> up = inkrows(img, 0, size.y / 2), down = inkrows(img, size.y / 2, size.y);
    ASSERT_GE(up.size(), 3u);
    ASSERT_GE(down.size(), 3u);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end())) << testing::PrintToString(up);
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend())) << testing::PrintToString(down);
    EXPECT_GE(up.back(), up.front() + 4);
    EXPECT_GE(down.front(), down.back() + 4);
    shoot(d, "zmatrix-dialog");
    click(d, wxID_CANCEL);
  });
}

// Type is a number: the message says so, and where the element's symbol goes.
TEST_F(ZmatrixCommand, ALetterInTypeIsRefusedWithWhatTypeHolds)
{
  setzmat(water());
  open(
      [](wxDialog* d) {
        type(d, cell(zfType, 0), "O");
        click(d, Czmatrix::kIdShow);
        EXPECT_EQ(zm.zmatrow[0].type, 8);
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Error",
                 "Atom 1, Type: 'O' is invalid - the type code is a whole number "
                 "(the element's symbol goes into Label)",
                 wxID_OK);
      });
  EXPECT_FALSE(std::filesystem::exists(kbd));
}

// A tilted orientation typed, written, read back and shown: no warning, and the same
// molecule as before the file, to the file's 5 decimals.
TEST_F(ZmatrixCommand, AnOrientationWrittenAndReadBackShowsTheSameMolecule)
{
  setzmat(peroxide());
  const std::string zmt = dir + "/tilted.zmt";
  std::string first, second;
  open([&](wxDialog* d) {
    const char* orient[9] = {"0.5", "-1", "2", "1", "2", "2", "2", "-1", "0"};
    for (int k = 0; k < 9; k++) type(d, Czmatrix::kIdOrient + k, orient[k]);
    click(d, Czmatrix::kIdShow);
    idle();
    first = dev::slurp(kbd);
    chosenPath = zmt;
    click(d, Czmatrix::kIdWrite);
    setzmat({});  // nothing left of the molecule but the file
    chosenPath = zmt;
    click(d, Czmatrix::kIdRead);
    EXPECT_EQ(fieldtext(d, Czmatrix::kIdOrient + 6), "0.89443");
    click(d, Czmatrix::kIdShow);
    idle();
    second = dev::slurp(kbd);
    click(d, wxID_CANCEL);
  });
  ASSERT_EQ(zm.nzmat, 4);
  // The converted atoms of both listings, coordinate by coordinate.
  auto coordinates = [](const std::string& listing) {
    std::vector<double> out;
    const auto at = listing.find("Converted Cartesian coordinates:\n\n");
    std::istringstream in(at == std::string::npos ? "" : listing.substr(at + 34));
    std::string label;
    double p[3];
    int typ;
    while (in >> label >> p[0] >> p[1] >> p[2] >> typ) out.insert(out.end(), p, p + 3);
    return out;
  };
  const std::vector<double> a = coordinates(first), b = coordinates(second);
  ASSERT_EQ(a.size(), 12u) << first;
  ASSERT_EQ(b.size(), 12u) << second;
  for (std::size_t i = 0; i < a.size(); i++) EXPECT_NEAR(a[i], b[i], 2e-5) << i;
}

// A file that is no text: the box shows the line, the field and its bytes as printable
// text instead of nothing.
TEST_F(ZmatrixCommand, ReadingABinaryFileShowsAPrintableMessage)
{
  setzmat(peroxide());
  open(
      [&](wxDialog* d) {
        chosenPath = std::string(VORIX_TEST_DATA) + "/zmatrix/binary.zmt";
        click(d, Czmatrix::kIdRead);
        EXPECT_EQ(fieldtext(d, cell(zfLabel, 3)), "H2");
        click(d, wxID_CANCEL);
      },
      [](ModalScript& s) {
        s.expect("Error", "Line 3: the bond atom \"\\x80\\x1b[2J\\xff\" is not a whole number - the file is not read",
                 wxID_OK);
      });
  EXPECT_EQ(labels(), (std::vector<std::string>{"O1", "O2", "H1", "H2"}));
}

// The listing window lies wholly within the display's client area and covers nothing
// of the dialog (its Done button included), wherever and however large the last one
// was left.
TEST_F(ZmatrixCommand, TheListingWindowOpensWithinTheDisplayBesideTheDialog)
{
  setzmat(water());
  const struct {
    int rect[4];
  } cases[] = {{{0, 0, 0, 0}}, {{20, 900, 500, 400}}, {{900, 700, 600, 500}}, {{0, 0, 1500, 3000}}};
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect[0] << " " << c.rect[1] << " " << c.rect[2] << " " << c.rect[3]);
    std::copy(c.rect, c.rect + 4, shell.zmatwinrect);
    open([&](wxDialog* d) {
      click(d, Czmatrix::kIdShow);
      idle();
      ASSERT_TRUE(shell.zmatwinopen);
      const int which = wxDisplay::GetFromWindow(d);
      ASSERT_NE(which, wxNOT_FOUND);
      const wxRect area = wxDisplay(static_cast<unsigned>(which)).GetClientArea();
      const wxRect r = shell.zmatwin->GetRect();
      EXPECT_TRUE(area.Contains(r)) << r.x << " " << r.y << " " << r.width << " " << r.height << " on " << area.width
                                    << " x " << area.height;
      const wxRect dialog = d->GetScreenRect();
      EXPECT_FALSE(r.Intersects(dialog)) << r.x << " " << r.y << " " << r.width << " " << r.height << " over "
                                         << dialog.x << " " << dialog.y << " " << dialog.width << " " << dialog.height;
      EXPECT_GE(r.width, 100);
      EXPECT_GE(r.height, 100);
      if (first) shoot(shell.zmatwin, "zmatrix-listing");
      first = false;
      click(d, wxID_CANCEL);
    });
    idle();
  }
}

// Where a listing window opens beside a dialog at (30, 30) on a display of 1280 x 1024:
// the first side with room for it whole, in the order right, left, below, above; else
// the side with room for its whole width (its columns), the tallest; else the side
// with the most room, the window shrunk to it; else where the display puts it.
TEST(ListingPlace, BesideTheDialog)
{
  const wxRect area(0, 0, 1280, 1024);
  const struct {
    const char* what;
    wxRect listing, dialog, want;
  } rows[] = {
      {"covering it: to its right", {0, 0, 500, 400}, {30, 30, 700, 600}, {738, 0, 500, 400}},
      {"clear of it: stays", {740, 500, 500, 400}, {30, 30, 700, 600}, {740, 500, 500, 400}},
      {"off the display: moved in, clear of it", {1000, 900, 500, 400}, {30, 30, 700, 600}, {780, 624, 500, 400}},
      {"no room right: to its left", {600, 100, 500, 400}, {600, 30, 600, 600}, {92, 100, 500, 400}},
      {"wide dialog: below it", {0, 0, 500, 400}, {30, 30, 1200, 500}, {0, 538, 500, 400}},
      {"low wide dialog: above it", {0, 600, 500, 300}, {30, 400, 1200, 600}, {0, 92, 500, 300}},
      {"too large for every side: the largest room", {0, 0, 1500, 3000}, {30, 30, 700, 950}, {738, 0, 542, 1024}},
      {"too wide beside it: below, its width whole", {0, 0, 700, 500}, {0, 0, 800, 700}, {0, 708, 700, 316}},
      {"too wide and tall: the taller room its width fits", {0, 0, 600, 900}, {0, 300, 800, 300}, {0, 608, 600, 416}},
      {"no room anywhere: where the display puts it", {0, 0, 500, 400}, {10, 10, 1260, 1004}, {0, 0, 500, 400}},
  };
  for (const auto& r : rows) {
    const wxRect got = ListingPlace(r.listing, r.dialog, area);
    EXPECT_EQ(got, r.want) << r.what << ": " << got.x << " " << got.y << " " << got.width << " " << got.height;
  }
}

// The listing window answers the mouse while the dialog that showed it is open: a
// click (through the display server) reaches its text.
TEST_F(ZmatrixCommand, TheListingWindowTakesClicksWhileTheDialogIsOpen)
{
  setzmat(water());
  int clicks = 0;
  open([&](wxDialog* d) {
    click(d, Czmatrix::kIdShow);
    idle();
    ASSERT_TRUE(shell.zmatwinopen);
    wxTextCtrl* text = shell.zmatwin->Text();
    ASSERT_TRUE(drawn(shell.zmatwin));
    text->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& e) {
      clicks++;
      e.Skip();
    });
    const wxRect r = text->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    wxTheApp->Yield(true);
    sim.MouseClick();
    yielduntil([&] { return clicks > 0; }, "a click in the listing window", 20);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(clicks, 1);
}

// A chain of n atoms, each bound to the one before it, its angle and dihedral taken
// with the two before that; labels of the full six characters.
ZRows chain(int n)
{
  ZRows rows;
  for (int k = 1; k <= n; k++) {
    const std::string label = "CARB" + std::to_string(10 + k);
    rows.push_back(zrow(label.c_str(), k - 1, k > 1 ? 1.54 : 0.0, k > 2 ? k - 2 : 0, k > 2 ? 109.47 : 0.0,
                        k > 3 ? k - 3 : 0, k > 3 ? -120.0 : 0.0, 6));
  }
  return rows;
}

// Every column of the listing shows: a window narrower than the listing's longest line
// at the text font widens to it, where the display has the room beside the dialog,
// and the end of that line lies in the window's text.
TEST_F(ZmatrixCommand, TheListingShowsEveryColumnWhole)
{
  setzmat(chain(12));
  std::fill(std::begin(shell.zmatwinrect), std::end(shell.zmatwinrect), 0);  // the first listing of a run
  const int points = sb.txtfont.size;
  sb.txtfont.size = 16;
  open([&](wxDialog* d) {
    click(d, Czmatrix::kIdShow);
    idle();
    ASSERT_TRUE(shell.zmatwinopen);
    ASSERT_TRUE(drawn(shell.zmatwin));
    wxTextCtrl* text = shell.zmatwin->Text();
    long at = 0, longest = 0, end = 0;
    for (int k = 0; k < text->GetNumberOfLines(); k++) {
      const long length = text->GetLineLength(k);
      if (length > longest) {
        longest = length;
        end = at + length;
      }
      at += length + 1;
    }
    ASSERT_GT(longest, 50);
    const wxPoint p = text->PositionToCoords(end);
    EXPECT_NE(p, wxDefaultPosition);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, text->GetClientSize().x) << "the end of the longest line at x " << p.x;
    const int which = wxDisplay::GetFromWindow(d);
    ASSERT_NE(which, wxNOT_FOUND);
    const wxRect r = shell.zmatwin->GetRect();
    EXPECT_TRUE(wxDisplay(static_cast<unsigned>(which)).GetClientArea().Contains(r));
    EXPECT_FALSE(r.Intersects(d->GetScreenRect()));
    shoot(shell.zmatwin, "zmatrix-listing-wide");
    click(d, wxID_CANCEL);
  });
  idle();
  sb.txtfont.size = points;
}

// Every field of the grid shows its number whole ("%f": six decimals after numbers of
// up to 1e10), the dialog growing with a column that needs it.
TEST_F(ZmatrixCommand, EveryGridFieldShowsItsNumberWhole)
{
  ZRows rows = chain(6);
  rows[1].dist = 12345.678;
  rows[3].angle = -1234.5;
  rows[4].dihed = -98765.4321;
  rows[5].bondatom = 12345;
  setzmat(rows);
  open([](wxDialog* d) {
    idle();
    EXPECT_EQ(fieldtext(d, cell(zfDihed, 4)), "-98765.432100");
    const wxRect inside(wxPoint(0, 0), d->GetClientSize());
    for (int r = 0; r < 6; r++)
      for (int f = 0; f < kZmatFields; f++) {
        auto* t = dynamic_cast<wxTextCtrl*>(d->FindWindow(cell(f, r)));
        ASSERT_NE(t, nullptr);
        if (!t->IsShown()) continue;
        SCOPED_TRACE(testing::Message() << "atom " << r + 1 << " field " << f << " \"" << t->GetValue() << "\"");
        EXPECT_LE(t->GetSizeFromText(t->GetValue()).x, t->GetSize().x);
        EXPECT_TRUE(inside.Contains(t->GetRect()));
      }
    shoot(d, "zmatrix-wide-numbers");
    click(d, wxID_CANCEL);
  });
}

// H2O2 typed into the grid, then Show: the numbers the grid shows again ("%f") widen
// their columns, and the widened fields keep the height of their rows; the dialog
// grows no taller, and the listing window below it keeps its room.
TEST_F(ZmatrixCommand, ShowWidensColumnsWithoutMakingTheirFieldsTaller)
{
  open([&](wxDialog* d) {
    idle();
    const char* rows[4][kZmatFields] = {{"O1", "8", "", "", "", "", "", ""},
                                        {"O2", "8", "1", "1.45", "", "", "", ""},
                                        {"H3", "1", "1", "0.97", "2", "100", "", ""},
                                        {"H4", "1", "2", "0.97", "1", "100", "3", "120"}};
    for (int r = 0; r < 4; r++)
      for (int f = 0; f < kZmatFields; f++)
        if (*rows[r][f]) type(d, cell(f, r), rows[r][f]);
    const wxSize before = d->GetSize();
    const int angle = d->FindWindow(cell(zfAngle, 2))->GetSize().x;
    click(d, Czmatrix::kIdShow);
    idle();
    ASSERT_TRUE(shell.zmatwinopen);
    EXPECT_EQ(fieldtext(d, cell(zfAngle, 2)), "100.000000");
    EXPECT_GT(d->FindWindow(cell(zfAngle, 2))->GetSize().x, angle);  // widened for the text
    EXPECT_EQ(d->GetSize().y, before.y);
    for (int r = 0; r < kZmatGridRows; r++) {
      const wxRect label = d->FindWindow(cell(zfLabel, r))->GetRect();
      for (int f = 0; f < kZmatFields; f++) {
        const wxWindow* t = d->FindWindow(cell(f, r));
        if (!t->IsShown()) continue;
        EXPECT_EQ(t->GetRect().y, label.y) << "atom " << r + 1 << " field " << f;
        EXPECT_EQ(t->GetSize().y, label.height) << "atom " << r + 1 << " field " << f;
      }
    }
    EXPECT_FALSE(shell.zmatwin->GetRect().Intersects(d->GetScreenRect()));
    shoot(d, "zmatrix-after-show");
    click(d, wxID_CANCEL);
  });
}

TEST_F(ZmatrixCommand, OpensFromTheGraphicsWindowToo)
{
  openFile(cube);
  ASSERT_NE(graxframe(), nullptr);
  ModalScript script;
  script.expect(kTitle, "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(d->GetParent(), graxframe());
                  click(d, wxID_CANCEL);
                }));
  command(graxframe(), id::ZMatrix);
}

}  // namespace vx::test
