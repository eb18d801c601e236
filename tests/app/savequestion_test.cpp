// When closing asks to save: the data set counts as changed exactly when what its data
// file would hold differs from what the file held when it was read or last saved. Each
// road below starts from a sample file just opened and ends in Close (or Quit); a road
// that edits ends in the save question, one that does not ends in none, and the file
// keeps its bytes unless the user answers Yes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/crystal/epilist.h"
#include "dialogs/crystal/titleaxes.h"
#include "dialogs/dlg_support.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveChanges = "Save changes to file:";
constexpr const char* kOrientation = "Save current orientation as initial rotations ?";

class SaveQuestion : public AppTest {
protected:
  std::string path, original;

  void SetUp() override
  {
    AppTest::SetUp();
    path = dir + "/pyrite.vxm";
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "pyrite.vxm", path,
                  fs::copy_options::overwrite_existing);
    original = dev::slurp(path);
    ASSERT_FALSE(original.empty());
    start();
  }

  // The sample as the file holds it, open in the graphics window.
  GraxFrame* openSample()
  {
    std::ofstream(path, std::ios::binary) << original;
    openFile(path);
    GraxFrame* g = graxframe();
    EXPECT_NE(g, nullptr);
    if (g) {
      EXPECT_TRUE(paint(g));
    }
    return g;
  }

  static void send(wxEventType type, int id, wxWindow* from, int item = 0)
  {
    wxCommandEvent ev(type, id);
    ev.SetEventObject(from);
    ev.SetInt(item);
    from->GetEventHandler()->ProcessEvent(ev);
    idle();
  }

  // A press on the middle of the drawing, where the crystal shows a front face.
  static void pressmiddle(GraxFrame* g, bool right = false)
  {
    wxMouseEvent ev(right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_DOWN);
    ev.m_x = static_cast<int>(shell.drawleft + sb.xcen);
    ev.m_y = static_cast<int>(sb.ycen);
    ev.SetEventObject(g);
    g->GetEventHandler()->ProcessEvent(ev);
    idle();
  }

  static void cursorradio(GraxFrame* g, int item)
  {
    auto* radio = control<wxRadioBox>(g->RightBar(), id::RightCursor);
    radio->SetSelection(item);
    send(wxEVT_RADIOBOX, id::RightCursor, radio, item);
  }

  // One dialog command answered by what `act` does to its dialog.
  static void dialog(GraxFrame* g, int command, const char* caption, std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect(caption, "", wxID_NONE, live(std::move(act)));
    AppTest::command(g, command);
  }
  static void cancelled(GraxFrame* g, int command, const char* caption)
  {
    dialog(g, command, caption, [](wxDialog* d) { click(d, wxID_CANCEL); });
  }
};

struct Road {
  const char* name;
  std::function<void(GraxFrame*)> act;
  bool edits;
};

}  // namespace

TEST_F(SaveQuestion, OnlyARoadThatEditsEndsInTheSaveQuestion)
{
  const Road roads[] = {
      // Roads that edit.
      {"a form resized with the mouse",
       [](GraxFrame* g) {
         cursorradio(g, 1);  // Resize Forms
         pressmiddle(g);
       },
       true},
      {"a central distance given in Face at Cursor",
       [](GraxFrame* g) {
         cursorradio(g, 0);  // Identify Faces
         ModalScript script;
         script.expect("Face at Cursor", "", wxID_NONE, live([](wxDialog* d) {
                         type(d, Cfacecurs::kIdDist, "1.75");
                         click(d, wxID_OK);
                       }));
         pressmiddle(g);
       },
       true},
      {"a title typed in Title-Axes",
       [](GraxFrame* g) {
         dialog(g, id::TitleAxes, "Title - Axes", [](wxDialog* d) {
           type(d, CTitleAxes::kIdTitle, "Pyrite, edited");
           click(d, wxID_OK);
         });
       },
       true},
      {"the right bar's Enlarge", [](GraxFrame* g) { send(wxEVT_BUTTON, id::RightEnlarge, g->RightBar()); }, true},
      {"Shift+= zooms", [](GraxFrame* g) { command(g, id::KeyScaleUp); }, true},
      {"Remove Hidden Lines switched", [](GraxFrame* g) { command(g, id::HiddenLines); }, true},
      {"the left bar's draw mode",
       [](GraxFrame* g) {
         auto* draw = control<wxChoice>(g->LeftBar(), id::BarDraw);
         draw->SetSelection(1);
         send(wxEVT_CHOICE, id::BarDraw, draw, 1);
       },
       true},
      // Roads that do not.
      {"Calculate and Replot",
       [](GraxFrame* g) {
         command(g, id::Calculate);
         command(g, id::Replot);
       },
       false},
      {"the window resized",
       [](GraxFrame* g) {
         g->SetSize(g->GetSize() + wxSize(40, 30));
         idle();
         paint(g);
       },
       false},
      {"Modes > Cursor > Rotate", [](GraxFrame* g) { command(g, id::CursorRotate); }, false},
      {"the cursor modes' radio box and back",
       [](GraxFrame* g) {
         cursorradio(g, 2);
         cursorradio(g, 0);
       },
       false},
      {"Title-Axes, OK with nothing typed",
       [](GraxFrame* g) { dialog(g, id::TitleAxes, "Title - Axes", [](wxDialog* d) { click(d, wxID_OK); }); }, false},
      {"Title-Axes, Cancel", [](GraxFrame* g) { cancelled(g, id::TitleAxes, "Title - Axes"); }, false},
      {"Epitaxy, Cancel", [](GraxFrame* g) { cancelled(g, id::Epitaxy, "Epitaxial Crystals"); }, false},
      {"Epitaxy, Add, Cancel",
       [](GraxFrame* g) {
         ModalScript script;
         script.expect("Epitaxial Crystals", "", wxID_NONE, live([](wxDialog* d) {
                         click(d, Cepilist::kIdAdd);
                         click(d, wxID_CANCEL);
                       }));
         script.expect("Epitaxial Relations", "", wxID_CANCEL);
         command(g, id::Epitaxy);
       },
       false},
      {"Twins, Cancel", [](GraxFrame* g) { cancelled(g, id::Twins, "Twins"); }, false},
      {"Interfacial Angle, Cancel", [](GraxFrame* g) { cancelled(g, id::InterAngle, "Interfacial Angle"); }, false},
      {"Sections, Cancel", [](GraxFrame* g) { cancelled(g, id::Sections, "Sections and Growth Zones"); }, false},
      {"Fills, Cancel", [](GraxFrame* g) { cancelled(g, id::Fills, "Face or Form Fills"); }, false},
      {"Shading, Cancel", [](GraxFrame* g) { cancelled(g, id::Shading, "Shading"); }, false},
      {"Striations, Cancel", [](GraxFrame* g) { cancelled(g, id::Striations, "Striations"); }, false},
      {"Line Colors, OK with nothing changed",
       [](GraxFrame* g) { dialog(g, id::LineColors, "Line Colors", [](wxDialog* d) { click(d, wxID_OK); }); }, false},
  };
  for (const Road& r : roads) {
    // The answers live in named arrays: an initializer_list made inside the condition
    // would end with it, before the loop reads it.
    static const std::vector<int> editanswers{wxID_NO, wxID_YES}, noquestion{wxID_NONE};
    for (int answer : r.edits ? editanswers : noquestion) {
      SCOPED_TRACE(testing::Message() << r.name << (answer == wxID_YES ? ", Yes" : answer == wxID_NO ? ", No" : ""));
      GraxFrame* g = openSample();
      ASSERT_NE(g, nullptr);
      r.act(g);
      ASSERT_EQ(graxframe(), g);
      {
        ModalScript script;
        if (answer != wxID_NONE) script.expect(kSaveChanges, "pyrite.vxm", answer);
        g->Close();
        idle();
      }
      ASSERT_EQ(graxframe(), nullptr) << "the window stayed open";
      // No keeps the file as it was; Yes writes the edit.
      EXPECT_EQ(dev::slurp(path) == original, answer != wxID_YES);
    }
  }
}

// The orientation question keeps its own rule: a turned crystal with no other edit is
// written at once on Yes, with no save question after it; a turn after an edit stores
// the orientation and leaves the writing to the save question. Open and Quit ask as
// Close does.
TEST_F(SaveQuestion, TheOrientationQuestionWritesOnlyAnOtherwiseUnchangedDataSet)
{
  const struct {
    const char* name;
    bool resized;  // a form resized with the mouse before the turn
    bool quit;     // Quit instead of the left bar's Open
  } rows[] = {{"turned only, Open", false, false},
              {"resized and turned, Open", true, false},
              {"resized and turned, Quit", true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    GraxFrame* g = openSample();
    ASSERT_NE(g, nullptr);
    const double dist = cb.formdist(1);
    if (r.resized) {
      cursorradio(g, 1);
      pressmiddle(g);
      ASSERT_NE(cb.formdist(1), dist);
    }
    control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
    send(wxEVT_BUTTON, id::BarRot1, g->LeftBar());
    {
      ModalScript script;
      if (r.quit) script.expect("VORIX", "Are you sure you want to quit VORIX? ", wxID_YES);
      script.expect("VORIX", kOrientation, wxID_YES);
      if (r.resized) script.expect(kSaveChanges, "pyrite.vxm", wxID_NO);
      chosenPath.clear();  // Open's file dialog cancelled
      if (r.quit) {
        command(g, id::Quit);
      } else {
        send(wxEVT_BUTTON, id::BarOpen, g->LeftBar());
      }
    }
    // Turned only, the stored angles were written at once; with the resize, No
    // dropped both.
    EXPECT_EQ(dev::slurp(path) == original, r.resized);
    if (r.quit) {
      EndProgram();
      started = false;
      start();
    } else {
      // Open's file dialog was cancelled: the data set stays, with its edits unsaved.
      ASSERT_EQ(graxframe(), g);
      ModalScript script;
      if (r.resized) script.expect(kSaveChanges, "pyrite.vxm", wxID_NO);
      g->Close();
      idle();
    }
  }
}

// Quit reaches the graphics window through the start-up window, which is hidden: the
// save question stands over the graphics window it keeps open, so that a click on that
// window cannot bury it. Cancel keeps the program running.
TEST_F(SaveQuestion, TheQuitRoadsSaveQuestionStandsOverTheGraphicsWindow)
{
  GraxFrame* g = openSample();
  ASSERT_NE(g, nullptr);
  command(g, id::KeyScaleUp);  // an edit
  wxWindow* parent = nullptr;
  GtkWindow* transient = nullptr;
  {
    ModalScript script;
    // The first question is shown and answered with its button, as a user does: the
    // second comes up as it goes.
    script
        .expect("VORIX", "Are you sure you want to quit VORIX? ", wxID_NONE, live([](wxDialog* d) {
                  if (drawn(d)) click(d, wxID_YES);
                }))
        .expect(kSaveChanges, "pyrite.vxm", wxID_CANCEL, [&](wxDialog* d) {
          parent = d->GetParent();
          transient = gtk_window_get_transient_for(GTK_WINDOW(d->GetHandle()));
        });
    command(g, id::Quit);
  }
  ASSERT_EQ(graxframe(), g);
  EXPECT_EQ(parent, g);
  EXPECT_EQ(transient, GTK_WINDOW(g->GetHandle()));
  ModalScript script;
  script.expect(kSaveChanges, "pyrite.vxm", wxID_NO);
  g->Close();
  idle();
}

}  // namespace vx::test
