// "Symmetry - Cartesian Matrices" on screen: Browse, Get Symmetry and Remove Symmetry,
// and OK, which closes only when the crystal has the matrices of the file named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include "app/ui_wx.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/crystal/symct.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

constexpr int kCrystalLine = Csymct::kIdCrystal, kName = Csymct::kIdName, kInfo = Csymct::kIdInfo;
constexpr int kBrowse = Csymct::kIdBrowse, kGet = Csymct::kIdGet, kRemove = Csymct::kIdRemove;

const std::string kSymDir = std::string(VORIX_SOURCE_DIR) + "/data/symmetry";

wxString chosen;  // the path the scripted file dialog answers with
wxString choose(wxFileDialog& dlg)
{
  EXPECT_EQ(dlg.GetMessage(), "Open a Cartesian symmetry file");
  EXPECT_EQ(dlg.GetWildcard().BeforeFirst('|'), "Symmetry files (*.sym)");
  return chosen;
}

class SymctTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ui::install(&wxui());
    clearmodel();
    cb.cartmode = 1;
    cb.ixtl = cb.nxtl = 1;
    cb.xtlsys(1) = 8;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 0;
    dir = tempDir("symct-gui");
    sb.workdir.set(dir.c_str());
    sb.lastdir.set(dir.c_str());
    cubic = dir + "/cubic.sym";
    fs::copy_file(kSymDir + "/m-3m.sym", cubic, fs::copy_options::overwrite_existing);
    bad = dir + "/bad.sym";
    std::ofstream(bad) << "m-3m  0 24\nMatrix 1\n1 0 0\n";
    SetFileChooser(choose);
  }
  void TearDown() override { SetFileChooser(nullptr); }

  // Runs the dialog with the user's actions; each box they cause is expected in order.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Csymct dlg;
    ModalScript script;
    script.expect("Symmetry - Cartesian Matrices", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
  std::string dir, cubic, bad;
};

}  // namespace

TEST_F(SymctTest, BrowseReadsAndShowsTheMatricesAndOkDoesNotReadAgain)
{
  chosen = wxString::FromUTF8(cubic);
  bool ok = run([&](wxDialog* d) {
    EXPECT_EQ(label(d, kCrystalLine), "Main crystal");
    EXPECT_EQ(fieldtext(d, kName), "");
    click(d, kBrowse);
    EXPECT_EQ(label(d, kInfo), "Symbol: m-3m - centric  - matrices: 24");
    EXPECT_EQ(fieldtext(d, kName), chosen);
    fs::remove(cubic);  // gone: OK must not read it again
    click(d, wxID_OK);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.symfile(1), cubic.c_str());
  EXPECT_EQ(cb.nsymmat(1), 24);
}

TEST_F(SymctTest, CancelKeepsWhatBrowseReadForAnEpitaxialCrystal)
{
  cb.nxtl = 2;
  cb.ixtl = 2;
  cb.xtlsys(2) = 8;
  cb.nsymop = 3;
  chosen = wxString::FromUTF8(cubic);
  bool ok = run([&](wxDialog* d) {
    EXPECT_EQ(label(d, kCrystalLine), "Epitaxial crystal number 2");
    click(d, kBrowse);
    EXPECT_EQ(label(d, kInfo), "Symbol: m-3m - centric  - matrices: 24");
    click(d, wxID_CANCEL);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(cb.symfile(2), cubic.c_str());
  EXPECT_EQ(cb.nsymmat(2), 24);
  EXPECT_EQ(cb.symfile(1), "");
  EXPECT_EQ(cb.nsymop, 3);  // the SYMOP lines are the main crystal's
}

TEST_F(SymctTest, AFailedBrowseKeepsTheCrystalAndOkWantsAFileThatReads)
{
  chosen = wxString::FromUTF8(bad);
  bool ok = run(
      [&](wxDialog* d) {
        click(d, kBrowse);  // "File read failed"
        EXPECT_EQ(fieldtext(d, kName), "");
        EXPECT_EQ(label(d, kInfo), "Symbol:  - centric  - matrices: 0");
        click(d, wxID_OK);  // nothing read: no file named yet
        EXPECT_TRUE(d->IsModal());
        type(d, kName, wxString::FromUTF8(bad));
        click(d, wxID_OK);  // read and refused again
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      },
      {{"Error", "File read failed: " + bad, wxID_OK},
       {"Error", "No file selected - enter File name or hit Browse", wxID_OK},
       {"Error", "File read failed: " + bad, wxID_OK}});
  EXPECT_FALSE(ok);
  EXPECT_EQ(cb.symfile(1), "");
  EXPECT_EQ(cb.nsymmat(1), 0);
}

TEST_F(SymctTest, GetSymmetryReadsTheTypedNameAndANameTypedLaterIsReadOnOk)
{
  bool ok = run(
      [&](wxDialog* d) {
        click(d, kGet);  // empty field
        type(d, kName, wxString::FromUTF8(cubic));
        click(d, kGet);
        EXPECT_EQ(label(d, kInfo), "Symbol: m-3m - centric  - matrices: 24");
        type(d, kName, wxString::FromUTF8(dir + "/missing.sym"));
        click(d, wxID_OK);  // the new name is read, and refused
        EXPECT_TRUE(d->IsModal());
        type(d, kName, wxString::FromUTF8(kSymDir + "/532.sym"));
        click(d, wxID_OK);
      },
      {{"Error", "No file selected - enter File name or hit Browse", wxID_OK},
       {"Error", "File open failed: " + dir + "/missing.sym: No such file or directory", wxID_OK}});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.symfile(1), (kSymDir + "/532.sym").c_str());
  EXPECT_EQ(cb.nsymmat(1), 60);
  EXPECT_EQ(cb.acentric(1), 1);
}

TEST_F(SymctTest, PathsLongerThanTheRecordCannotBeTyped)
{
  run([&](wxDialog* d) {
    auto* field = control<wxTextCtrl>(d, kName);
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    for (int i = 0; i < 300; i++) field->WriteText("x");  // typed one by one
    EXPECT_EQ(field->GetValue().length(), 255u);
    click(d, wxID_CANCEL);
  });
  EXPECT_EQ(cb.symfile(1), "");
}

TEST_F(SymctTest, RemoveSymmetryMakesEveryFaceAFormAndNamesNone)
{
  ASSERT_TRUE(run([&](wxDialog* d) {
    type(d, kName, wxString::FromUTF8(kSymDir + "/m-3m.sym"));
    click(d, wxID_OK);
  }));
  cb.nform = 1;
  cb.formlast(1) = 1;
  cb.formcart(1, 1) = 1.0;
  cb.formdist(1) = 1.0;
  calcmain();
  ASSERT_EQ(sb.iabort, 0);
  sb.calcstate = 2;
  ASSERT_EQ(cb.nface, 6);
  bool ok = run(
      [&](wxDialog* d) {
        click(d, kRemove);
        EXPECT_EQ(fieldtext(d, kName), "None");
        EXPECT_EQ(label(d, kInfo), "Symbol: 1 - acentric  - matrices: 1");
        click(d, wxID_OK);
      },
      {{"VORIX",
        "Current symmetry is m-3m.  There are 1 forms and 6 generated faces - do you want to remove symmetry "
        "and convert each face to a form ?",
        wxID_OK}});
  EXPECT_TRUE(ok);
  EXPECT_EQ(cb.symfile(1), "None");
  EXPECT_EQ(cb.nform, 6);
}

}  // namespace vx::test
