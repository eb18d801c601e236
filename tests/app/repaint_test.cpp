// The drawing stays on the screen while a question or a dialog stands over the
// graphics window: the parts it uncovers are painted from the kept picture, not left
// grey, until something draws a new picture.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/dialog.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/importfile.h"
#include "app/newdataset.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
#include "dialogs/zones/section.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

// New's dialogs as a user fills them: a cubic octahedron {111}.
class Octahedron : public NewDialogs {
public:
  void titleaxes(wxWindow*) override
  {
    cb.xtltitle(1).set("Octahedron");
    cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
    cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  }
  void pointsymmetry(wxWindow*) override { cb.xtlclass(1) = 32; }
  void cartsymmetry(wxWindow*) override {}
  void spacegroup(wxWindow*) override {}
  void formlist(wxWindow*) override
  {
    cb.nform = 1;
    for (int k = 1; k <= 3; k++) cb.formhkl(1, k) = 1;
    cb.formdist(1) = 1.0;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 1;
  }
};

class Repaint : public AppTest {
protected:
  GraxFrame* g = nullptr;
  Octahedron octahedron;
  wxPoint at;  // a point of the drawing's white background, near its lower right corner

  void SetUp() override
  {
    AppTest::SetUp();
    SetNewDialogs(&octahedron);
    g = openCube();
    ASSERT_NE(g, nullptr);
    const wxSize client = g->GetClientSize();
    at = g->ClientToScreen(wxPoint(shell.drawleft + client.x - shell.barwidths - 12, client.y - 12));
    ASSERT_TRUE(paint(g));
    ASSERT_EQ(screenColour(at), *wxWHITE);
  }
  void TearDown() override
  {
    SetNewDialogs(nullptr);
    AppTest::TearDown();
  }
  // What a paint of the graphics window shows at `at` now, as "#RRGGBB" ("no paint"
  // when none came).
  std::string painted(const char* shot)
  {
    if (!paint(g)) return "no paint";
    shoot(g, shot);
    return screenColour(at).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
  }
};

}  // namespace

TEST_F(Repaint, TheDrawingStaysBehindTheQuestionsAndDialogsOverIt)
{
  const std::string white = wxWHITE->GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
  const std::string rutile = dir + "/rutile.inp";
  fs::copy_file(fs::path(VORIX_TEST_DATA) / "import" / "rutile.inp", rutile);
  // While a box is up: what its act saw.
  std::string seen;
  auto look = [&](const char* shot) { return [&seen, this, shot](wxDialog*) { seen = painted(shot); }; };
  auto lookover = [&](const char* shot, int end) {
    return live([&seen, this, shot, end](wxDialog* d) {
      ASSERT_FALSE(d->GetScreenRect().Contains(at));
      seen = painted(shot);
      click(d, end);
    });
  };
  const struct {
    const char* what;
    std::function<void(ModalScript&)> run;  // expects its boxes, then runs the command
  } cases[] = {
      {"New, calculate now ?",
       [&](ModalScript& s) {
         s.expect("VORIX", "", wxID_NO)     // the display defaults
             .expect("VORIX", "", wxID_NO)  // no Donnay-Harker list
             .expect("VORIX", "New input completed - calculate now ?", wxID_YES, look("repaint_new_question"));
         NewDataSet(g, true);
       }},
      {"Import, calculate now ?",
       [&](ModalScript& s) {
         chosenPath = rutile;
         s.expect("VORIX", "", wxID_YES)  // replace the crystal
             .expect("Import File", "", wxID_OK)
             .expect("VORIX", "The file rutile.vxm has been imported - calculate now ?", wxID_YES,
                     look("repaint_import_question"));
         ImportFile(0);  // Free-Form .INP
       }},
      {"Sections and Growth Zones",
       [&](ModalScript& s) {
         s.expect("Sections and Growth Zones", "", wxID_NONE, lookover("repaint_sections", wxID_CANCEL));
         command(g, id::Sections);
       }},
      {"Growth Zone Settings",
       [&](ModalScript& s) {
         s.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
                    click(d, Csection::kIdZoneSettings);
                    click(d, wxID_CANCEL);
                  }))
             .expect("Growth Zone Settings", "", wxID_NONE, lookover("repaint_zones", wxID_CANCEL));
         command(g, id::Sections);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the crystal drawn on its white background.
    g->Replot();
    ASSERT_TRUE(paint(g));
    ASSERT_EQ(screenColour(at), *wxWHITE);
    seen.clear();
    {
      ModalScript script;
      c.run(script);
    }
    EXPECT_EQ(seen, white);
    markunchanged();
  }

  // Answered No, the new data set waits for Calculate: once the question has gone the
  // old picture goes too, and the window asks for Calculate on its grey.
  seen.clear();
  {
    ModalScript script;
    script.expect("VORIX", "", wxID_NO)
        .expect("VORIX", "", wxID_NO)
        .expect("VORIX", "New input completed - calculate now ?", wxID_NO, look("repaint_new_no"));
    NewDataSet(g, true);
  }
  EXPECT_EQ(seen, white);
  ASSERT_EQ(sb.calcstate, 1);
  ASSERT_TRUE(paint(g));
  EXPECT_EQ(screenColour(at), *wxLIGHT_GREY);
  markunchanged();
}

}  // namespace vx::test
