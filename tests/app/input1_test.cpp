// The Input1 crystal-data commands of the graphics window: each opens its dialog (the
// Cartesian variant in the Cartesian mode; Donnay-Harker there only a notice), after
// OK or Cancel the data set is calculated again only with automatic recalculation, and
// it counts as changed only when a dialog changed it. Donnay-Harker refuses a symbol
// that gives no group while it is open; the commands that delete the epitaxial crystals leave the forms list and the
// epitaxy bar showing the main crystal alone.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "app/app_support.h"
#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/formsbar.h"
#include "core/state_block.h"
#include "dialogs/crystal/spgrpdlg.h"
#include "dialogs/dlg_support.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

const char* const kSpaceGroupTitle = "Bravais/Donnay/Harker Morphology";
const char* const kEpitaxyQuestion =
    "There is currently at least one epitaxial crystal - these will be DELETED if you proceed with Donnay-Harker "
    "morphology - do you want to proceed";
const char* const kFormsQuestion = "Do you want to replace the current forms list with a Donnay-Harker list?";

// Hematite with three epitaxial rutile crystals (forms 1-2, 3-5, 6-8, 9-11), open in
// the graphics window with its right and epitaxy bars, HALL.DAT beside the program.
class GuestCommands : public AppTest {
protected:
  GraxFrame* g = nullptr;

  std::string path;

  void SetUp() override
  {
    AppTest::SetUp();
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "HALL.DAT", fs::path(dir) / "HALL.DAT");
    path = dir + "/rutile-on-hematite.vxm";
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "rutile-on-hematite.vxm", path);
    start();
    openFile(path);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    opened();
  }

  // The sample as it opens: four crystals in the forms list and the epitaxy bar.
  void opened()
  {
    ASSERT_NE(g->RightBar(), nullptr);
    ASSERT_EQ(cb.nxtl, 4);
    ASSERT_EQ(cb.nform, 11);
    ASSERT_EQ(forms().size(), 14u);  // the forms and the headers of crystals 2 to 4
    ASSERT_NE(g->EpiBar(), nullptr);
  }

  // The sample opened again in the graphics window, the changes discarded.
  void reopen()
  {
    markunchanged();
    chosenPath = path;
    command(g, id::Open);
    ASSERT_EQ(graxframe(), g);
    opened();
  }

  // The lines of the right bar's forms list.
  std::vector<std::string> forms()
  {
    std::vector<std::string> lines;
    auto* list = control<wxListBox>(g->RightBar(), id::RightForms);
    if (list)
      for (unsigned k = 0; k < list->GetCount(); k++) lines.push_back(list->GetString(k).utf8_string());
    return lines;
  }

  // The lines a list of the main crystal's forms alone shows.
  static std::vector<std::string> mainforms()
  {
    std::vector<std::string> lines;
    for (int f = 1; f <= cb.nform; f++) lines.push_back(formsbarline(f));
    return lines;
  }
};

}  // namespace

// A symbol of any kind that gives no group: OK shows the space-group layer's message
// with the dialog still open, and nothing is asked, deleted or replaced.
TEST_F(GuestCommands, DonnayHarkerRefusesASymbolThatGivesNoGroupWhileOpen)
{
  struct Case {
    int kind, field;
    const char* typed;
    const char* refusal;
  } cases[] = {
      {Cspgp::kIdKindFirst, Cspgp::kIdHm, "Q 9 9", "Space-group symbol not found in Int. Tables list"},
      {Cspgp::kIdKindFirst + 1, Cspgp::kIdHall, "Q 9 9",
       "Hall symbol Q 9 9 gives no space group (Error: Illegal lattice code)"},
      {Cspgp::kIdKindFirst + 2, Cspgp::kIdNumber, "999",
       "Space-group number 999 not found - the numbers run from 1 to 230"},
  };
  const std::vector<std::string> before = forms();
  const std::string hm = cb.sghm.c_str();
  const int epion = cb.epion;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    bool open = false;
    {
      ModalScript script;
      script.expect(kSpaceGroupTitle, "", wxID_NONE, live([&](wxDialog* d) {
                      pick(d, c.kind);
                      type(d, c.field, c.typed);
                      click(d, wxID_OK);
                      // The refusal has been answered: the dialog is still there, as typed.
                      open = d->IsModal();
                      EXPECT_EQ(fieldtext(d, c.field), c.typed);
                      EXPECT_EQ(cb.nxtl, 4);
                      click(d, wxID_CANCEL);
                    }));
      script.expect(kRefusalTitle, c.refusal, wxID_OK);
      command(g, id::DonnayHarker);
    }
    EXPECT_TRUE(open);
    EXPECT_EQ(cb.nxtl, 4);
    EXPECT_EQ(cb.epion, epion);
    EXPECT_EQ(cb.nform, 11);
    EXPECT_STREQ(cb.sghm.c_str(), hm.c_str());
    EXPECT_EQ(forms(), before);
    ASSERT_NE(g->EpiBar(), nullptr);
    EXPECT_EQ(g->EpiBar()->crystalChoice->GetCount(), 3u);
  }
}

// Each command that deletes the epitaxial crystals after its question: the forms list
// shows the forms of the main crystal alone and the epitaxy bar goes.
TEST_F(GuestCommands, DeletingTheEpitaxialCrystalsLeavesTheBarsShowingTheMainCrystal)
{
  struct Case {
    const char* what;
    int command;
    std::vector<ExpectedModal> boxes;
  } cases[] = {
      {"Donnay-Harker with a symbol that gives a group",
       id::DonnayHarker,
       {{kSpaceGroupTitle, "", wxID_NONE, live([](wxDialog* d) {
           pick(d, Cspgp::kIdKindFirst + 2);
           type(d, Cspgp::kIdNumber, "167:H");
           click(d, wxID_OK);
         })},
        {"VORIX", kEpitaxyQuestion, wxID_OK},
        {"VORIX", kFormsQuestion, wxID_OK}}},
      {"Twins",
       id::Twins,
       {{"VORIX", "Epitaxial crystals are present - do you want to delete them ?", wxID_YES},
        {"Twins", "", wxID_CANCEL}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reopen();
    {
      ModalScript script;
      for (const ExpectedModal& b : c.boxes) script.expect(b.title, b.text, b.answer, b.act);
      command(g, c.command);
    }
    EXPECT_EQ(cb.nxtl, 1);
    EXPECT_EQ(cb.epion, 0);
    EXPECT_EQ(forms(), mainforms());
    EXPECT_EQ(g->EpiBar(), nullptr);
    shoot(g, c.command == id::Twins ? "guests_deleted_twins" : "guests_deleted_donnay_harker");
  }
}

TEST_F(AppTest, Input1CommandsOpenTheirDialogs)
{
  std::filesystem::copy_file(std::string(VORIX_SOURCE_DIR) + "/data/HALL.DAT", dir + "/HALL.DAT");
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  struct Row {
    int id;
    int cartmode;
    const char* dialog;
    int answer;
    int autocalc;
    int changed;  // the data set counts as changed after it
  } rows[] = {
      {id::TitleAxes, 0, "Title - Axes", wxID_OK, 1, 0},
      {id::Symmetry, 0, "Point Symmetry", wxID_CANCEL, 1, 0},
      {id::Symmetry, 1, "Symmetry - Cartesian Matrices", wxID_CANCEL, 0, 0},
      {id::Forms, 0, "Forms List", wxID_OK, 0, 0},
      {id::DonnayHarker, 0, "Bravais/Donnay/Harker Morphology", wxID_CANCEL, 0, 0},
      {id::DonnayHarker, 1, "Message", wxID_OK, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dialog);
    cb.cartmode = r.cartmode;
    sb.autocalc = r.autocalc;
    markunchanged();
    sb.calcstate = 1;  // a calculation sets 2
    {
      ModalScript script;
      script.expect(r.dialog,
                    r.cartmode && r.id == id::DonnayHarker
                        ? "Donnay-Harker morphology is not applicable to quasi-crystals"
                        : "",
                    r.answer);
      AppTest::command(g, r.id);
    }
    EXPECT_EQ(datasetchanged(), r.changed != 0);
    EXPECT_EQ(sb.calcstate, r.autocalc ? 2 : 1);
  }
  cb.cartmode = 0;
}

}  // namespace vx::test
