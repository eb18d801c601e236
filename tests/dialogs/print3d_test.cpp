// "3D Printer File" on screen: it opens on the stored settings, OK starts the writer
// of the chosen type once after storing them, a scale of 0 or below keeps it open, and
// Cancel stores and writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/output/print3d.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "output/writers.h"

namespace vx::test {

namespace {

wxRadioBox* types(wxDialog* d) { return control<wxRadioBox>(d, CPrint3D::kIdType); }

// Each test plays a user against the real dialog. SetUp fills the shared settings in cb and puts
// recorders in place of the writers, run() shows the dialog while a script works its controls, and
// the test then reads cb and calls to see what was stored and which writer started.
class Print3dDialog : public ::testing::Test {
protected:
  std::vector<std::string> calls;  // the writers started, with the type and scale they found

  void SetUp() override
  {
    clearmodel();
    calls.clear();
    cb.p3dtype = 1;
    cb.p3dapply = 0;
    cb.p3dscale = 25.0;
    // The two separation flags differ, so a dialog that swapped them would open with the wrong box
    // ticked.
    cb.p3dsepstl = 1;
    cb.p3dsepobj = 0;
    // The returned closure reads cb when the writer is called, not when it is installed, so the
    // text shows what had been stored by then. std::to_string gives six decimals: type 1 at 2.5
    // becomes "obj 1 2.500000".
    auto record = [this](const char* name) {
      return [this, name] {
        calls.push_back(std::string(name) + " " + std::to_string(cb.p3dtype) + " " + std::to_string(cb.p3dscale));
      };
    };
    writers().stl = record("stl");
    writers().obj = record("obj");
    writers().vrml = record("vrml");
  }
  // The recorders hold this, so they have to be out of the writer table before the fixture object
  // is destroyed.
  void TearDown() override { restorewriters(); }

  // The dialog is queued ahead of the message boxes because they open while it is still up.
  // RunDialog blocks until the dialog closes, so each act ends with OK, Cancel or Escape.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    CPrint3D dlg;
    ModalScript script;
    script.expect("3D Printer File", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(Print3dDialog, OpensOnTheSettingsAndOkWritesTheChosenType)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    // ASSERT_NE leaves only this lambda, before the null pointer could be used; the test body
    // still goes on.
    ASSERT_NE(types(d), nullptr);
    EXPECT_EQ(types(d)->GetSelection(), 1);
    EXPECT_TRUE(types(d)->IsEnabled() && types(d)->IsItemEnabled(0) && types(d)->IsItemEnabled(1));
    EXPECT_EQ(types(d)->GetString(0), "StereoLithography (.stl)");
    EXPECT_EQ(types(d)->GetString(1), "Wavefront (.obj)");
    EXPECT_EQ(fieldtext(d, CPrint3D::kIdScale), "25");
    EXPECT_EQ(d->FindWindow(CPrint3D::kIdScaleLabel)->GetLabel(), "Scale factor:");
    EXPECT_FALSE(checkbox(d, CPrint3D::kIdApply)->GetValue());
    EXPECT_TRUE(checkbox(d, CPrint3D::kIdSepStl)->GetValue());
    EXPECT_FALSE(checkbox(d, CPrint3D::kIdSepObj)->GetValue());
    EXPECT_EQ(checkbox(d, CPrint3D::kIdSepObj)->GetLabel(), "Separate objects/colors for .obj");
    checkbox(d, CPrint3D::kIdSepObj)->SetValue(true);
    checkbox(d, CPrint3D::kIdSepStl)->SetValue(false);
    type(d, CPrint3D::kIdScale, "2.5");
    click(d, wxID_OK);
  }));
  ASSERT_EQ(calls.size(), 1u);
  // SetUp stored 25, so finding 2.5 here proves that the settings were stored before the writer
  // ran.
  EXPECT_EQ(calls[0], "obj 1 2.500000");
  EXPECT_EQ(cb.p3dapply, 0);
  EXPECT_EQ(cb.p3dsepobj, 1);
  EXPECT_EQ(cb.p3dsepstl, 0);
  EXPECT_EQ(cb.p3dscale, 2.5);

  // Switched to STL with the scale applied.
  calls.clear();
  // SetUp is not run again, so this dialog opens on what the first OK stored: 2.5 instead of 25.
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, CPrint3D::kIdScale), "2.5");
    types(d)->SetSelection(0);
    checkbox(d, CPrint3D::kIdApply)->SetValue(true);
    click(d, wxID_OK);
  }));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "stl 0 2.500000");
  EXPECT_EQ(cb.p3dapply, 1);
}

TEST_F(Print3dDialog, RefusedScaleKeepsTheDialogOpen)
{
  struct Case {
    const char* text;
    const char* caption;
    const char* message;
  } cases[] = {
      {"0", "Error", "The scale factor must be greater than zero"},
      {"-1", "Error", "The scale factor must be greater than zero"},
      {"abc", "Error", "Scale factor: 'abc' is invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    const auto before = cbsnapshot();
    EXPECT_FALSE(run(
        [&c](wxDialog* d) {
          checkbox(d, CPrint3D::kIdApply)->SetValue(true);
          type(d, CPrint3D::kIdScale, c.text);
          click(d, wxID_OK);
          // Still modal after OK means the scale was refused; the Cancel that follows is what
          // makes run() return false.
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{c.caption, c.message, wxID_OK}}));
    EXPECT_EQ(cbsnapshot(), before);
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(Print3dDialog, CancelAndEscapeStoreAndWriteNothing)
{
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Escape" : "Cancel");
    const auto before = cbsnapshot();
    EXPECT_FALSE(run([esc](wxDialog* d) {
      // Each value moves away from the stored one (type 1 to 0, apply 0 to 1, scale 25 to 3), so
      // storing even one of them would change the snapshot.
      types(d)->SetSelection(0);
      checkbox(d, CPrint3D::kIdApply)->SetValue(true);
      type(d, CPrint3D::kIdScale, "3");
      if (esc)
        escape(d);
      else
        click(d, wxID_CANCEL);
    }));
    EXPECT_EQ(cbsnapshot(), before);
    EXPECT_TRUE(calls.empty());
  }
}

}  // namespace vx::test
