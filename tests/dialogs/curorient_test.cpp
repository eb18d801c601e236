// "Current Orientation" on screen: the four value texts of crystal 1, only an OK
// button (Escape and Return press it), and nothing changed whichever way it closes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/uiaction.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/state_block.h"
#include "dialogs/base/validialog.h"
#include "dialogs/view/curorient.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

TEST(CurorientDialog, ShowsCrystalOneAndChangesNothing)
{
  clearmodel();
  initdefaults();
  unitcrystal(27);
  cb.cellc(1) = 1.6;
  cb.nxtl = 1;
  ASSERT_EQ(setaxes(), 1);
  auto axes = [] {
    std::vector<double> v;
    for (int i = 1; i <= 3; i++)
      for (int k = 1; k <= 3; k++) v.push_back(cb.axismat(i, k, 1));
    return v;
  };
  const std::vector<double> before = axes();
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Escape");
    ModalScript script;
    script.expect("Current Orientation", "", wxID_NONE, live([ok](wxDialog* d) {
                    EXPECT_EQ(label(d, Ccurorient::kIdViewVector), " 0.894    0.447    0.000");
                    EXPECT_EQ(label(d, Ccurorient::kIdViewFace), " 1.000    0.000    0.000");
                    EXPECT_EQ(label(d, Ccurorient::kIdVerticalVector), " 0.000    0.000    1.000");
                    EXPECT_EQ(label(d, Ccurorient::kIdVerticalFace), " 0.000    0.000    1.000");
                    EXPECT_EQ(d->FindWindow(wxID_CANCEL), nullptr);
                    if (ok)
                      click(d, wxID_OK);
                    else
                      escape(d);
                  }));
    Ccurorient dlg;
    EXPECT_TRUE(dlg.RunDialog(nullptr));
    EXPECT_EQ(axes(), before);
  }
}

// Return typed on the keyboard as the dialog opens presses OK, its default button, which
// has the focus: the dialog shows no field, and Help, the first button of the row, is
// not pressed.
TEST(CurorientDialog, ReturnPressesOk)
{
  clearmodel();
  initdefaults();
  unitcrystal(27);
  cb.nxtl = 1;
  ASSERT_EQ(setaxes(), 1);
  std::vector<std::string> pages;
  SetHelpDisplay([&](const wxString& page) { pages.push_back(page.utf8_string()); });
  ModalScript script;
  script.expect("Current Orientation", "", wxID_NONE, live([&](wxDialog* d) {
                  ASSERT_TRUE(drawn(d));
                  d->Raise();  // and takes the keyboard: there is no window manager to give it
                  wxTheApp->Yield(true);
                  EXPECT_EQ(wxWindow::FindFocus(), d->FindWindow(wxID_OK)) << "the focus is not on OK";
                  wxUIActionSimulator sim;
                  sim.Char(WXK_RETURN);
                  yielduntil([&] { return !d->IsModal() || !pages.empty(); }, "the dialog to take Return");
                }));
  Ccurorient dlg;
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  SetHelpDisplay({});
  EXPECT_EQ(pages, std::vector<std::string>{});
}

}  // namespace vx::test
