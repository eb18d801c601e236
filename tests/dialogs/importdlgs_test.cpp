// The import dialogs under the display: the format chooser, the import options and
// the data-set chooser, and the three as the import driver's window side.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/import/butimport.h"
#include "dialogs/import/ciflst.h"
#include "dialogs/import/impgen.h"
#include "dialogs/import/importdlgs.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// The ids are taken from the dialog classes themselves, so renumbering a control there cannot
// leave these tests looking up the wrong one.
constexpr int kFormat = Cbutimport::kIdFormat;
constexpr int kCaption = Cimpgen::kIdCaption, kDefaults = Cimpgen::kIdDefaults, kExt = Cimpgen::kIdExt,
              kSym = Cimpgen::kIdSym;
constexpr int kFile = Cciflst::kIdFile;

// Runs each test with the import tables and labels set up on top of the model's own state. The
// base class is set up first and torn down last.
class ImportDialogs : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initimport();
    setimportlabels();
  }
  void TearDown() override
  {
    // The driver's window functions and the file chooser are set outside the fixture object, so
    // they would outlast the test. Clearing them here keeps a later test from getting this one's
    // answers.
    setimportseams({});
    SetFileChooser(nullptr);
    ModelTest::TearDown();
  }
};

wxChoice* formats(wxDialog* d) { return control<wxChoice>(d, kFormat); }
wxRadioBox* symbox(wxDialog* d) { return control<wxRadioBox>(d, kSym); }

// Runs the format chooser and returns the chosen format's type, or -1 when nothing was chosen.
// RunDialog is modal, so the script has to be in place before the call, and act must end by
// closing the dialog or the call does not come back.
int runchooser(std::function<void(wxDialog*)> act)
{
  Cbutimport dlg;
  ModalScript script;
  script.expect("Import a File", "", wxID_NONE, live(std::move(act)));
  return dlg.RunDialog(nullptr);
}

// Works like runchooser, but returns true for OK and false for Cancel. The dialog reads its format
// from sb.imptype, so a test sets that and the format's options first.
bool runoptions(std::function<void(wxDialog*)> act)
{
  Cimpgen dlg;
  ModalScript script;
  script.expect("Import File", "", wxID_NONE, live(std::move(act)));
  return dlg.RunDialog(nullptr);
}

// Returns the number of the chosen data set, counted from 1, which leaves 0 to mean that none was
// taken.
int runsets(std::function<void(wxDialog*)> act)
{
  Cciflst dlg;
  ModalScript script;
  script.expect("Data Sets in Import File", "", wxID_NONE, live(std::move(act)));
  return dlg.RunDialog(nullptr);
}

// Three data sets of a file, as a reader stores them.
void threesets()
{
  SetImportType(3);
  // The sets are stored from slot 1, while the rows of the list count from 0: row 2 shows set 3,
  // "gamma".
  sb.imppath = "/data/phases.cif";
  sb.impsets[1] = "alpha";
  sb.impsets[2] = "beta";
  sb.impsets[3] = "gamma";
  sb.nimpset = 3;
}

}  // namespace

TEST_F(ImportDialogs, FormatChooserOpensOnTheLastChoiceAndGivesItsType)
{
  // sb.impchoice is a row of the list, not a type, and the two can differ: row 9 gives type 19,
  // while row 2 gives type 2. The dialog returns the type and stores the row.
  sb.impchoice = 9;
  EXPECT_EQ(runchooser([](wxDialog* d) {
              ASSERT_EQ(formats(d)->GetCount(), 21u);
              EXPECT_EQ(formats(d)->GetStringSelection(), "ICSD - FINDIT");
              click(d, wxID_OK);
            }),
            19);
  EXPECT_EQ(sb.impchoice, 9);

  EXPECT_EQ(runchooser([](wxDialog* d) {
              formats(d)->SetSelection(2);
              click(d, wxID_OK);
            }),
            2);
  EXPECT_EQ(sb.impchoice, 2);
}

TEST_F(ImportDialogs, FormatChooserCancelledOrClosedChoosesNothing)
{
  sb.impchoice = 9;
  EXPECT_EQ(runchooser([](wxDialog* d) {
              // The selection is moved off row 9 first, so a chooser that stored it before OK
              // would leave 3 in sb.impchoice.
              formats(d)->SetSelection(3);
              click(d, wxID_CANCEL);
            }),
            -1);
  EXPECT_EQ(sb.impchoice, 9);
  EXPECT_EQ(runchooser([](wxDialog* d) {
              formats(d)->SetSelection(3);
              escape(d);
            }),
            -1);
  EXPECT_EQ(sb.impchoice, 9);
}

TEST_F(ImportDialogs, OptionsShowTheSymmetrySourceOnlyWhereItCounts)
{
  sb.imptype = 3;  // CIF
  sb.impext[3] = ".cif";
  sb.impdefaults = 1;
  sb.impsym = 0;
  EXPECT_TRUE(runoptions([](wxDialog* d) {
    EXPECT_EQ(d->FindWindow(kCaption)->GetLabel(), "Import CIF file");
    EXPECT_TRUE(symbox(d)->IsShown());
    EXPECT_EQ(fieldtext(d, kExt), ".cif");
    EXPECT_TRUE(control<wxCheckBox>(d, kDefaults)->GetValue());
    symbox(d)->SetSelection(1);
    control<wxCheckBox>(d, kDefaults)->SetValue(false);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.impsym, 1);
  EXPECT_EQ(sb.impdefaults, 0);

  sb.imptype = 2;  // SHELX: hidden, and OK stores the value it holds all the same
  // Starting from 1 shows that the hidden box was filled from the setting: one left at its first
  // button would make OK store 0.
  sb.impsym = 1;
  sb.impdefaults = 0;
  EXPECT_TRUE(runoptions([](wxDialog* d) {
    EXPECT_FALSE(symbox(d)->IsShown());
    EXPECT_EQ(symbox(d)->GetSelection(), 1);
    control<wxCheckBox>(d, kDefaults)->SetValue(true);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.impsym, 1);
  EXPECT_EQ(sb.impdefaults, 1);
}

TEST_F(ImportDialogs, OptionsExtensionGetsItsDotAndFitsTheSlot)
{
  sb.imptype = 14;
  struct Row {
    const char* typed;
    const char* stored;
  } rows[] = {{"pcr", ".pcr"}, {".xyz", ".xyz"}, {"abcd", ".abc"}};
  // A missing dot is put in front before the text is cut to four characters, so "abcd" becomes
  // ".abcd" and then ".abc".
  for (const Row& r : rows) {
    // Reset for each row, so that a value stored by the row before cannot pass for this one's.
    sb.impext[14] = ".old";
    EXPECT_TRUE(runoptions([&r](wxDialog* d) {
      type(d, kExt, r.typed);
      click(d, wxID_OK);
    }));
    EXPECT_STREQ(sb.impext[14].c_str(), r.stored) << r.typed;
  }
  // Typed a key at a time, the field takes no more than the slot holds.
  EXPECT_TRUE(runoptions([](wxDialog* d) {
    auto* t = control<wxTextCtrl>(d, kExt);
    // The field opens with the ".abc" stored by the last row, which would use up its room before
    // the first key.
    t->Clear();
    for (char c : std::string(".abcdefgh")) t->WriteText(wxString(c));
    EXPECT_LE(t->GetValue().length(), 4u);
    click(d, wxID_OK);
  }));
  EXPECT_STREQ(sb.impext[14].c_str(), ".abc");
}

TEST_F(ImportDialogs, OptionsCancelledStoreNothing)
{
  sb.imptype = 3;
  sb.impext[3] = ".cif";
  sb.impdefaults = 1;
  sb.impsym = 0;
  EXPECT_FALSE(runoptions([](wxDialog* d) {
    // Each of the three options is changed to something other than its stored value, so a write of
    // any of them on Cancel would show.
    type(d, kExt, "txt");
    symbox(d)->SetSelection(1);
    control<wxCheckBox>(d, kDefaults)->SetValue(false);
    click(d, wxID_CANCEL);
  }));
  EXPECT_STREQ(sb.impext[3].c_str(), ".cif");
  EXPECT_EQ(sb.impdefaults, 1);
  EXPECT_EQ(sb.impsym, 0);
}

// The first data set is offered, and OK takes it; OK with the selection taken away
// is refused and the dialog stays open for a choice.
TEST_F(ImportDialogs, DataSetChooserOffersTheFirstAndRefusesOkWithoutSelection)
{
  threesets();
  EXPECT_EQ(runsets([](wxDialog* d) {
              EXPECT_EQ(d->FindWindow(kFile)->GetLabel(), "File: /data/phases.cif");
              ASSERT_EQ(listof(d)->GetCount(), 3u);
              EXPECT_EQ(listof(d)->GetString(2), "  3   gamma");
              EXPECT_EQ(listof(d)->GetSelection(), 0);
              click(d, wxID_OK);
            }),
            1);
  // The refused OK must leave exactly one message and a dialog still modal. Only then is row 2
  // selected, and the second OK returns set 3.
  EXPECT_EQ(runsets([this](wxDialog* d) {
              listof(d)->SetSelection(wxNOT_FOUND);
              click(d, wxID_OK);
              ASSERT_EQ(ui.count("message"), 1);
              EXPECT_EQ(ui.of("message")[0].title, "Error");
              EXPECT_EQ(ui.of("message")[0].text, "Select a data set, phase or crystal in the list");
              EXPECT_TRUE(d->IsModal());
              listof(d)->SetSelection(2);
              click(d, wxID_OK);
            }),
            3);
  // Cancel gives 0 even with a row selected.
  EXPECT_EQ(runsets([](wxDialog* d) {
              listof(d)->SetSelection(1);
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(runsets([](wxDialog* d) {
              listof(d)->SetSelection(1);
              click(d, wxID_OK);
            }),
            2);
}

// A file name wider than the dialog is shown whole, on as many lines as it takes, each
// within the list's width: broken before a "/", a name longer than a line between
// characters; "&" stays a character.
TEST_F(ImportDialogs, DataSetChooserShowsALongFileNameWhole)
{
  threesets();
  const std::string path =
      "/home/crystallographer/structure-files/feldspars & other framework silicates/"
      "plagioclase_series_from_albite_to_anorthite_at_low_temperature_refined/"
      "an40.cif";
  sb.imppath = path.c_str();
  // Makes sure the setting holds the path uncut, so that a mismatch further down comes from the
  // dialog.
  ASSERT_STREQ(sb.imppath.c_str(), path.c_str());
  runsets([&path](wxDialog* d) {
    auto* file = control<wxStaticText>(d, kFile);
    ASSERT_NE(file, nullptr);
    // GetLabelText takes out mnemonic marks, so the "&" of the path comes back only if the dialog
    // escaped it when it set the label.
    const wxString shown = file->GetLabelText();
    wxString joined = shown;
    // With the line breaks removed the text must equal the path exactly: wrapping may add breaks
    // but not drop or replace a character.
    joined.Replace("\n", "");
    EXPECT_EQ(joined.utf8_string(), "File: " + path);
    EXPECT_GT(shown.Freq('\n'), 0) << shown.utf8_string();
    const int room = listof(d)->GetSize().x;
    // The 0 turns off wxSplit's escape character, which is otherwise a backslash.
    for (const wxString& line : wxSplit(shown, '\n', 0)) EXPECT_LE(file->GetTextExtent(line).x, room) << line;
    // A control smaller than its best size would clip the text even though its label is complete.
    EXPECT_GE(file->GetSize().x, file->GetBestSize().x);
    EXPECT_GE(file->GetSize().y, file->GetBestSize().y);
    EXPECT_TRUE(wxRect(wxPoint(0, 0), d->GetClientSize()).Contains(file->GetRect()));
    click(d, wxID_CANCEL);
  });
}

TEST_F(ImportDialogs, DataSetChooserDoubleClickTakesTheItem)
{
  threesets();
  // The double click ends the dialog by itself, with no OK: row 2 gives set 3.
  EXPECT_EQ(runsets([](wxDialog* d) { doubleclick(d, 2); }), 3);
}

TEST_F(ImportDialogs, DataSetChooserWithoutDataSetsIsEmpty)
{
  SetImportType(3);
  // With an empty list there is nothing to select, so OK closes the dialog and returns 0, the same
  // as Cancel.
  EXPECT_EQ(runsets([](wxDialog* d) {
              EXPECT_EQ(listof(d)->GetCount(), 0u);
              click(d, wxID_OK);
            }),
            0);
}

std::string chosen;
// Answers in place of the user when a file is asked for, and checks that the title names the
// current format. An empty chosen stands for a cancelled dialog.
wxString answer(wxFileDialog& dlg)
{
  EXPECT_EQ(dlg.GetMessage(), "Import CIF File");
  return wxString::FromUTF8(chosen.c_str());
}

TEST_F(ImportDialogs, InstalledAsTheDriversWindowSide)
{
  // From here the test calls the driver's own functions instead of the dialog classes, which shows
  // that the installed functions reach the right dialogs and pass their results back.
  installimportdialogs(nullptr);
  threesets();
  sb.impext[3] = ".cif";
  {
    ModalScript script;
    script.expect("Import File", "", wxID_NONE, live([](wxDialog* d) {
      type(d, kExt, "mcif");
      click(d, wxID_OK);
    }));
    EXPECT_TRUE(ShowCimpgen());
  }
  // "mcif" gets its dot and is cut to four characters, as when the dialog is run directly.
  EXPECT_STREQ(sb.impext[3].c_str(), ".mci");
  {
    ModalScript script;
    script.expect("Import File", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_CANCEL); }));
    EXPECT_FALSE(ShowCimpgen());
  }
  {
    ModalScript script;
    script.expect("Data Sets in Import File", "", wxID_NONE, live([](wxDialog* d) { doubleclick(d, 1); }));
    EXPECT_EQ(ChooseDataSet(), 2);
  }

  // A real file is written and closed before the chooser names it.
  std::string file = tempDir("impdlg") + "/one.cif";
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_TRUE(f);
  std::fputs("data_one\n", f);
  std::fclose(f);
  SetFileChooser(answer);
  chosen = file;
  EXPECT_TRUE(OpenImportFile(false));
  EXPECT_STREQ(sb.imppath.c_str(), file.c_str());
  // A cancelled choice returns false and leaves the path of the last file opened in place.
  chosen.clear();
  EXPECT_FALSE(OpenImportFile(false));
  EXPECT_STREQ(sb.imppath.c_str(), file.c_str());
}

}  // namespace vx::test
