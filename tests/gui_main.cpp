// Entry point of the GUI test program: owns the wx application for all its tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/ui_wx.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace {

// A failed wx assertion fails the running test instead of opening a dialog.
void assertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " "
      << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed

  vx::test::useTempHome();
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 2;
  }
  wxSetAssertHandler(assertHandler);
  // Log messages go to stderr: a log window at exit would wait for a click forever.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxTheApp->CallOnInit();
  vx::test::watchpaints();
  vx::test::keepfolder();
  vx::ui::install(&vx::wxui());
  int rc = RUN_ALL_TESTS();
  vx::ui::install(nullptr);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return rc;
}
