// The dialog commands of the graphics window: what follows each dialog after OK and
// after Cancel, with and without automatic recalculation; that every dialog command is
// enabled in the standard and the Cartesian mode; the check marks of the Input1,
// Input2, Display and Rotation items; Help Topics.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "app/app_support.h"
#include "app/dialogcmds.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/validialog.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/sympoint_data.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/movie.h"
#include "dialogs/view/align.h"
#include "dialogs/view/clino.h"
#include "dialogs/view/resetsc.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

class DialogCommands : public AppTest {
protected:
  GraxFrame* g = nullptr;
  void SetUp() override
  {
    AppTest::SetUp();
    std::filesystem::copy_file(std::string(VORIX_SOURCE_DIR) + "/data/HALL.DAT", dir + "/HALL.DAT");
    g = openCube();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(sb.calcstate, 2);
    // Shading and anaglyph settings as a data file of the program holds them (the
    // test cube was written from an empty model): an OK that shows them unchanged
    // stores them as they were.
    cb.shadezones = 16;
    cb.lightdir[0] = 1.0;
    cb.lightdir[1] = cb.lightdir[2] = 0.0;
    sb.anacol[0] = rgbpack(255, 0, 0);
    sb.anacol[1] = rgbpack(0, 0, 255);
  }
  void TearDown() override
  {
    cb.cartmode = 0;
    AppTest::TearDown();
  }
  void updatemenus()
  {
    wxMenuBar* bar = g->GetMenuBar();
    for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(g);
  }
  wxMenuItem* item(int id) { return g->GetMenuBar()->FindItem(id); }

  // What a command did: marked the data set changed, recalculated, replotted.
  struct Seen {
    bool changed, recalculated, replotted;
  };
  // Runs what `act` does from a calculated crystal whose face count is spoiled (a
  // calculation counts the faces again) and watches the kept picture (a replot makes
  // a new one).
  Seen watch(const std::function<void()>& act, bool recalcafter = true)
  {
    markunchanged();
    sb.calcstate = 2;
    g->Replot();
    const unsigned long before = g->replots;
    cb.nface = 0;
    act();
    Seen s{datasetchanged(), cb.nface != 0, g->replots != before};
    if (cb.nface == 0 && recalcafter) {
      wxCommandEvent calc;
      g->OnCalculate(calc);  // a sound crystal for the next case
    }
    return s;
  }
};

}  // namespace

// The commands whose dialog is in the program, as the user meets them.
TEST_F(DialogCommands, AfterOkAndCancelEachDialogDoesWhatItsCommandSays)
{
  struct Row {
    int id;
    int cartmode;
    const char* dialog;
    const char* text;  // a notice's text, or "" for a dialog
    bool recalc;       // with automatic recalculation, OK or not
    bool replotok = false;  // a replot of its own after OK
  } rows[] = {
      {id::TitleAxes, 0, "Title - Axes", "", true},
      {id::Symmetry, 0, "Point Symmetry", "", true},
      {id::Forms, 0, "Forms List", "", true},
      {id::DonnayHarker, 0, "Bravais/Donnay/Harker Morphology", "", true},
      {id::Twins, 0, "Twins", "", true},
      {id::Epitaxy, 0, "Epitaxial Crystals", "", true},
      {id::Fills, 0, "Face or Form Fills", "", true},
      {id::Shading, 0, "Shading", "", true, true},
      {id::Striations, 0, "Striations", "", true},
      {id::InterAngle, 0, "Interfacial Angle", "", false},
      {id::LineColors, 0, "Line Colors", "", false, true},
      {id::Background, 0, "Background Color", "", false, true},
      {id::Anaglyph, 0, "Anaglyph Settings", "", false, true},
      {id::LinePatterns, 0, "Line Patterns and Pen Numbers", "", false, true},
      {id::LineAttributes, 0, "Line Attributes", "", false, true},
      {id::Labels, 0, "Face Index Labels", "", false, true},
      {id::ScaleGrid, 0, "Scale Grid", "", false, true},
      {id::Scaling, 0, "Scaling", "", false, true},
      {id::InitialOrient, 0, "Initial Orientation", "", false},  // an unchanged OK: no replot
      {id::Perspective, 0, "Perspective", "", false, true},
      {id::StereoAngle, 0, "Stereopair Angle", "", false, true},
      {id::Centering, 0, "Centering and Displacement", "", false, true},
      {id::CrystalAxes, 0, "Crystal Axes", "", false, true},
      // The rotation dialogs change no data: Done or OK replots; the clinographic
      // view opens on the current state, whose OK turns and draws nothing.
      {id::RotCartesian, 0, "Rotate on Cartesian Axes", "", false, true},
      {id::RotVector, 0, "Rotate on Crystal Vector", "", false, true},
      {id::RotAlign, 0, "Align Face or Vector", "", false, true},
      {id::RotClino, 0, "Clinographic Viewing", "", false},
      {id::RotSaveRecover, 0, "Save/Recover Orientation", "", false, true},
      {id::RotCurrent, 0, "Current Orientation", "", false},
      // The Cartesian mode, after the standard one.
      {id::TitleAxes, 1, "Title - Axes", "", true},
      {id::Symmetry, 1, "Symmetry - Cartesian Matrices", "", true},
      {id::Forms, 1, "Forms List", "", true},
      {id::DonnayHarker, 1, "Message", "Donnay-Harker morphology is not applicable to quasi-crystals", true},
      {id::RotCartesian, 1, "Rotate on Cartesian Axes", "", false, true},
      {id::InterAngle, 1, "Interfacial Angle (Cartesian)", "", false},
      {id::RotVector, 1, "Rotate on Cartesian Crystal Vector", "", false, true},
  };
  for (const Row& r : rows) {
    if (r.cartmode && cb.nform != 3) cartesiancube();
    for (int answer : {wxID_OK, wxID_CANCEL})
      for (int autocalc : {0, 1}) {
        // Donnay-Harker's OK rebuilds the forms from the space group: Cancel tells the same.
        if (r.id == id::DonnayHarker && r.cartmode == 0 && answer == wxID_OK) continue;
        SCOPED_TRACE(testing::Message() << r.dialog << (r.cartmode ? " (Cartesian)" : "")
                                        << (answer == wxID_OK ? ", OK" : ", Cancel") << ", autocalc " << autocalc);
        cb.cartmode = r.cartmode;
        sb.autocalc = autocalc;
        cb.ixtl = 2;
        Seen s = watch([&] {
          ModalScript script;
          // The Cartesian mode asks for unit Cartesian axes before and after OK; the
          // cube keeps its own.
          const char* unit = "Axes should be unit Cartesian for DUZUVA mode - do you want to convert ?";
          const bool asks = r.id == id::TitleAxes && r.cartmode;
          if (asks) script.expect("VORIX", unit, wxID_NO);
          script.expect(r.dialog, r.text, answer);
          if (asks && answer == wxID_OK) script.expect("VORIX", unit, wxID_NO);
          command(g, r.id);
        });
        // Nothing was edited: OK or Cancel, the data set is what its file holds.
        EXPECT_FALSE(s.changed);
        EXPECT_EQ(s.recalculated, r.recalc && autocalc);
        // Shading and the view dialogs replot by themselves (their Replot box is
        // ticked); the others draw only through the recalculation.
        EXPECT_EQ(s.replotted, (r.recalc && autocalc) || (r.replotok && answer == wxID_OK));
        if (r.id == id::TitleAxes || r.id == id::Forms) {
          EXPECT_EQ(cb.ixtl, 1);
        }
      }
  }
}

// The left bar's Auto box keeps the picture up to date after every change: with it
// ticked, and the preference for automatic recalculation off, OK in Point Symmetry
// turning the pyritohedron {210} of m-3 into the tetrahexahedron of m3m recalculates
// the crystal and draws it anew. Unticked, the picture waits for the user.
TEST_F(DialogCommands, AutoBoxRecalculatesAndRedrawsAfterADialogOk)
{
  ASSERT_NE(g->LeftBar(), nullptr);
  auto image = [this] { return g->keptbitmap ? g->keptbitmap->ConvertToImage() : wxImage(); };
  auto same = [](const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
  };
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "Auto ticked" : "Auto not ticked");
    // The box as the user ticks it.
    wxCheckBox* box = control<wxCheckBox>(g->LeftBar(), id::BarAuto);
    box->SetValue(ticked);
    wxCommandEvent tick(wxEVT_CHECKBOX, id::BarAuto);
    tick.SetEventObject(box);
    tick.SetInt(ticked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(tick);
    sb.autocalc = 0;
    cb.ixtl = 1;
    cb.formhkl(1, 1) = 2;
    cb.formhkl(1, 2) = 1;
    cb.formhkl(1, 3) = 0;
    cb.xtlclass(1) = 29;  // m-3
    setpgsym();
    wxCommandEvent calc;
    g->OnCalculate(calc);
    ASSERT_EQ(cb.nface, 12);
    const wxImage before = image();
    const unsigned long replots = g->replots;
    {
      ModalScript script;
      script.expect("Point Symmetry", "", wxID_NONE, live([](wxDialog* d) {
                      pick(d, kFirstClassId + classposition(32));  // m3m
                      click(d, wxID_OK);
                    }));
      command(g, id::Symmetry);
    }
    EXPECT_EQ(cb.xtlclass(1), 32);
    EXPECT_TRUE(datasetchanged());
    if (ticked) {
      EXPECT_EQ(cb.nface, 24);
      EXPECT_GT(g->replots, replots);
      EXPECT_FALSE(same(image(), before));
    } else {
      EXPECT_EQ(cb.nface, 12);
      EXPECT_EQ(g->replots, replots);
      EXPECT_TRUE(same(image(), before));
    }
  }
  markunchanged();
}

TEST_F(DialogCommands, DonnayHarkerOkRecalculatesOnlyWithAutomaticRecalculation)
{
  // A symbol that gives a group: OK goes on to its question. No there stores nothing:
  // the data set stays unchanged.
  cb.sgentry = 0;
  cb.sghm = "P m -3 m";
  for (int autocalc : {0, 1}) {
    SCOPED_TRACE(autocalc);
    sb.autocalc = autocalc;
    Seen s = watch([&] {
      ModalScript script;
      script.expect("Bravais/Donnay/Harker Morphology", "", wxID_OK);
      script.expect("VORIX", "Do you want to replace the current forms list with a Donnay-Harker list?", wxID_NO);
      command(g, id::DonnayHarker);
    });
    EXPECT_FALSE(s.changed);
    EXPECT_EQ(s.recalculated, autocalc == 1);
  }
}

// Each step of a row, run by the one handler with a dialog of the test's own.
TEST_F(DialogCommands, TheHandlerRunsEachStepOfARowAfterOkOrCancel)
{
  static bool answer, edits;
  static int calls;
  static int ixtlseen, outbusyseen;
  struct Step {
    const char* what;
    unsigned steps;
    bool ok;
    int autocalc;
    Seen expect;
    bool edits = false;  // the dialog changes a form's central distance
  } steps[] = {
      {"recalculation, Cancel, automatic", kRecalc, false, 1, {false, true, true}},
      {"recalculation, OK, not automatic", kRecalc, true, 0, {false, false, false}},
      {"recalculation after OK, Cancel", kRecalcOk, false, 1, {false, false, false}},
      {"recalculation after OK, OK", kRecalcOk, true, 1, {false, true, true}},
      {"replot after OK, OK", kReplotOk, true, 0, {false, false, true}},
      {"replot after OK, Cancel", kReplotOk, false, 0, {false, false, false}},
      {"nothing", 0, true, 1, {false, false, false}},
      // What the data file holds decides, OK or Cancel.
      {"changed by an edit, Cancel", 0, false, 0, {true, false, false}, true},
      {"changed by an edit, OK", 0, true, 0, {true, false, false}, true},
  };
  auto run = [](wxWindow*) {
    calls++;
    if (edits) cb.formdist(1) += 1.0;
    ixtlseen = cb.ixtl;
    outbusyseen = sb.outbusy;
    return answer;
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    answer = st.ok;
    edits = st.edits;
    calls = 0;
    const double dist = cb.formdist(1);
    sb.autocalc = st.autocalc;
    const DialogRow row{id::Twins, {run, run}, st.steps};
    Seen s = watch([&] { RunDialogRow(g, row); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.changed, st.expect.changed);
    EXPECT_EQ(s.recalculated, st.expect.recalculated);
    EXPECT_EQ(s.replotted, st.expect.replotted);
    cb.formdist(1) = dist;
    markunchanged();
  }
  edits = false;

  // The main crystal is the current one while the dialog runs; the window does not
  // repaint while a movie's dialog runs, and repaints after it.
  answer = false;
  cb.ixtl = 3;
  RunDialogRow(g, DialogRow{id::Twins, {run, run}, kFirstCrystal | kOutBusy});
  EXPECT_EQ(ixtlseen, 1);
  EXPECT_EQ(outbusyseen, 1);
  EXPECT_EQ(sb.outbusy, 0);
  cb.ixtl = 3;
  RunDialogRow(g, DialogRow{id::Twins, {run, run}, 0});
  EXPECT_EQ(ixtlseen, 3);
  EXPECT_EQ(outbusyseen, 0);

  // The left bar's model choice follows a model mode the dialog set, OK or not.
  ASSERT_NE(g->LeftBar(), nullptr);
  auto stereonet = [](wxWindow*) {
    cb.modelmode = kModelStereonet;
    return false;
  };
  RunDialogRow(g, DialogRow{id::Sections, {stereonet, stereonet}, kModelChoice});
  EXPECT_EQ(control<wxChoice>(g->LeftBar(), id::BarModel)->GetSelection(), kModelStereonet);
  cb.modelmode = kModelStandard;

  // In the Cartesian mode a row runs its own Cartesian dialog, or none.
  cb.cartmode = 1;
  calls = 0;
  markunchanged();
  RunDialogRow(g, DialogRow{id::InterAngle, {nullptr, run}, 0});
  EXPECT_EQ(calls, 1);
  RunDialogRow(g, DialogRow{id::InterAngle, {run, nullptr}, 0});
  RunDialogRow(g, DialogRow{id::InterAngle, {run, run}, 0});
  EXPECT_EQ(calls, 2);
  cb.cartmode = 0;
  RunDialogRow(g, DialogRow{id::InterAngle, {nullptr, run}, 0});
  EXPECT_EQ(calls, 2);
}

// The roads that change nothing of the data set leave it unchanged (Open then asks
// nothing about it); an edit made on the same roads marks it, also when the dialog is
// cancelled after a button that acts at once.
TEST_F(DialogCommands, OnlyAnEditMarksTheDataSetChanged)
{
  const char* dh = "Bravais/Donnay/Harker Morphology";
  const char* cartform = "Add/Revise Form (Cartesian)";
  std::filesystem::create_directories(dir + "/movie");
  struct Road {
    const char* name;
    int cartmode;
    int command;  // a menu command, or the right bar's Add button
    std::function<void(ModalScript&)> answers;
    bool changed;
  } roads[] = {
      {"Donnay-Harker, Cancel", 0, id::DonnayHarker, [&](ModalScript& m) { m.expect(dh, "", wxID_CANCEL); }, false},
      {"Donnay-Harker, Escape", 0, id::DonnayHarker,
       [&](ModalScript& m) { m.expect(dh, "", wxID_NONE, live([](wxDialog* d) { escape(d); })); }, false},
      {"Point Symmetry, Cancel", 0, id::Symmetry, [](ModalScript& m) { m.expect("Point Symmetry", "", wxID_CANCEL); },
       false},
      {"Rotation Movie written", 0, id::RotationMovie,
       [this](ModalScript& m) {
         chosenPath = dir + "/movie/spin.mov";
         m.expect("Rotation Movie File", "", wxID_NONE, live([](wxDialog* d) {
                    pick(d, Cmovie::kIdType, 0);
                    pick(d, Cmovie::kIdUnits, 0);
                    type(d, Cmovie::kIdAcross, "32");
                    type(d, Cmovie::kIdDown, "24");
                    click(d, wxID_OK);
                  }));
         m.expect("Message", "Finished writing movie", wxID_OK);
       },
       false},
      {"List Results, OK", 0, id::ListResults, [](ModalScript& m) { m.expect("List Input", "", wxID_OK); }, false},
      {"Forms List, Multiply, Cancel", 0, id::Forms,
       [](ModalScript& m) {
         m.expect("Forms List", "", wxID_NONE, live([](wxDialog* d) {
                    type(d, Cformlist::kIdFactor, "2");
                    click(d, Cformlist::kIdMultiply);
                    click(d, wxID_CANCEL);
                  }));
       },
       true},
      // The Cartesian mode.
      {"Forms List, Add, Cancel the form, Cancel", 1, id::Forms,
       [&](ModalScript& m) {
         m.expect("Forms List", "", wxID_NONE, live([](wxDialog* d) {
                    click(d, Cformlist::kIdAdd);
                    click(d, wxID_CANCEL);
                  }));
         m.expect(cartform, "", wxID_CANCEL);
       },
       false},
      {"Forms List, Add, Cancel the form, OK", 1, id::Forms,
       [&](ModalScript& m) {
         m.expect("Forms List", "", wxID_NONE, live([](wxDialog* d) {
                    click(d, Cformlist::kIdAdd);
                    click(d, wxID_OK);
                  }));
         m.expect(cartform, "", wxID_CANCEL);
       },
       false},
      {"right bar Add, Cancel", 1, id::RightAdd, [&](ModalScript& m) { m.expect(cartform, "", wxID_CANCEL); }, false},
      {"Symmetry, Cancel", 1, id::Symmetry,
       [](ModalScript& m) { m.expect("Symmetry - Cartesian Matrices", "", wxID_CANCEL); }, false},
      {"Donnay-Harker notice", 1, id::DonnayHarker,
       [](ModalScript& m) {
         m.expect("Message", "Donnay-Harker morphology is not applicable to quasi-crystals", wxID_OK);
       },
       false},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(testing::Message() << r.name << (r.cartmode ? " (Cartesian)" : ""));
    if (r.cartmode && cb.nform != 3) cartesiancube();
    cb.cartmode = r.cartmode;
    Seen s = watch([&] {
      ModalScript script;
      r.answers(script);
      command(g, r.command, r.command == id::RightAdd);
    });
    EXPECT_EQ(s.changed, r.changed);
  }
  markunchanged();
}

TEST_F(DialogCommands, EveryDialogCommandIsEnabledInBothModes)
{
  struct Case {
    int id;
    int cartmode;
    bool enabled;
  } cases[] = {
      {id::TitleAxes, 0, true},       {id::Symmetry, 0, true},       {id::Forms, 0, true},
      {id::DonnayHarker, 0, true},    {id::Twins, 0, true},          {id::Epitaxy, 0, true},
      {id::Sections, 0, true},        {id::Fills, 0, true},          {id::Shading, 0, true},
      {id::Striations, 0, true},      {id::InterAngle, 0, true},     {id::LineColors, 0, true},
      {id::Perspective, 0, true},     {id::ResetCentering, 0, true},  {id::Params3D, 0, true},
      {id::ScaleGrid, 0, true},       {id::Anaglyph, 0, true},       {id::Labels, 0, true},
      {id::CrystalAxes, 0, true},
      {id::RotCartesian, 0, true},    {id::RotCurrent, 0, true},     {id::RotationMovie, 0, true},
      {id::RotVector, 0, true},       {id::RotAlign, 0, true},       {id::RotClino, 0, true},
      {id::RotSaveRecover, 0, true},  {id::RotContinuous, 0, true},
      // The Cartesian mode: the symmetry matrices, the notice of Donnay-Harker, the
      // Cartesian angle, vector and align dialogs.
      {id::TitleAxes, 1, true},       {id::Symmetry, 1, true},       {id::Forms, 1, true},
      {id::DonnayHarker, 1, true},    {id::InterAngle, 1, true},     {id::RotVector, 1, true},
      {id::RotAlign, 1, true},        {id::Twins, 1, true},
      {id::RotCartesian, 1, true},    {id::RotClino, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << ", cartmode " << c.cartmode);
    if (c.cartmode && cb.nform != 3) cartesiancube();
    cb.cartmode = c.cartmode;
    updatemenus();
    wxMenuItem* m = item(c.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IsEnabled(), c.enabled);
    EXPECT_EQ(DialogAvailable(c.id), c.enabled);
    if (c.enabled) continue;
    // Reached all the same (an accelerator): no dialog, no change, no calculation.
    sb.autocalc = 1;
    Seen s = watch([&] {
      ModalScript script;  // fails the test on any dialog
      command(g, c.id);
      EXPECT_EQ(script.shown(), 0);
    });
    EXPECT_FALSE(s.changed);
    EXPECT_FALSE(s.recalculated);
    EXPECT_FALSE(s.replotted);
  }
  // The right bar's Reset Scale is Reset Centering's command.
  EXPECT_EQ(FindDialogRow(id::RightResetScale), FindDialogRow(id::ResetCentering));
  EXPECT_TRUE(DialogAvailable(id::RightResetScale));
}

// The right bar's Reset Scale and the menu command open the same dialog; its Last
// redraws, Cancel does not, and neither marks the data set changed.
TEST_F(DialogCommands, ResetScaleRedrawsOnlyAfterLastOrDefault)
{
  for (int cmd : {id::RightResetScale, id::ResetCentering})
    for (bool last : {false, true}) {
      SCOPED_TRACE(testing::Message() << "command " << cmd << (last ? ", Last" : ", Cancel"));
      sb.autocalc = 0;
      Seen s = watch([&] {
        ModalScript script;
        script.expect("Reset Scaling and Centering", "", wxID_NONE, live([last](wxDialog* d) {
                        click(d, last ? Cresetsc::kIdLast : wxID_CANCEL);
                      }));
        if (last) script.expect("VORIX", "Reset scaling and centering modes to previous values?", wxID_OK);
        if (cmd == id::RightResetScale) {
          wxCommandEvent press(wxEVT_BUTTON, cmd);  // the bar's button reaches the frame
          g->GetEventHandler()->ProcessEvent(press);
        } else {
          command(g, cmd);
        }
      });
      EXPECT_FALSE(s.changed);
      EXPECT_FALSE(s.recalculated);
      EXPECT_EQ(s.replotted, last);
    }
}

// A change of the clinographic view replots and sets the right bar's Clino View box;
// the alignment leaves the view, replots and clears the box; Cancel does neither.
TEST_F(DialogCommands, ClinographicViewAndAlignmentReplotAndSetTheClinoBox)
{
  ASSERT_NE(g->RightBar(), nullptr);
  sb.autocalc = 0;
  auto other = [](wxDialog* d) { pick(d, Cclino::kIdChoice, sb.clino ? 1 : 0); };
  auto face100 = [](wxDialog* d) {
    type(d, Calign::kIdH, "1");
    type(d, Calign::kIdK, "0");
    type(d, Calign::kIdL, "0");
    pick(d, Calign::kIdDefault, 1);
  };
  struct Step {
    const char* what;
    int id;
    const char* dialog;
    std::function<void(wxDialog*)> act;
    int answer;
    int clino;  // -1: the other state than before
    bool replotted;
  } steps[] = {
      {"the other state", id::RotClino, "Clinographic Viewing", other, wxID_OK, -1, true},
      {"and back", id::RotClino, "Clinographic Viewing", other, wxID_OK, -1, true},
      {"on for the alignment", id::RotClino, "Clinographic Viewing", [](wxDialog* d) { pick(d, Cclino::kIdChoice, 0); },
       wxID_OK, 1, !sb.clino},  // back in the state it started in: a change when that was off
      {"alignment", id::RotAlign, "Align Face or Vector", face100, wxID_OK, 0, true},
      {"cancelled", id::RotClino, "Clinographic Viewing", other, wxID_CANCEL, 0, false},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    const int want = st.clino < 0 ? 1 - sb.clino : st.clino;
    Seen s = watch([&] {
      ModalScript script;
      script.expect(st.dialog, "", wxID_NONE, live([&st](wxDialog* d) {
                      st.act(d);
                      click(d, st.answer);
                    }));
      command(g, st.id);
    });
    EXPECT_EQ(sb.clino, want);
    EXPECT_EQ(control<wxCheckBox>(g->RightBar(), id::RightClino)->GetValue(), want != 0);
    EXPECT_EQ(s.replotted, st.replotted);
    EXPECT_FALSE(s.changed);
  }
}

// Clinographic viewing shows in three places: Display > Clinographic Viewing, Rotation
// > Clinographic Viewing... and the right bar's Clino View box. Whichever way it is
// turned on or off, the three show the setting.
TEST_F(DialogCommands, TheThreeClinographicMarksFollowTheSetting)
{
  ASSERT_NE(g->RightBar(), nullptr);
  ASSERT_TRUE(item(id::RotClino)->IsCheckable());
  auto toggle = [](wxDialog* d) { pick(d, Cclino::kIdChoice, sb.clino ? 1 : 0); };
  const struct {
    const char* what;
    std::function<void()> act;
  } ways[] = {
      {"Display > Clinographic Viewing", [&] { command(g, id::ClinoView); }},
      {"the Clino View box",
       [&] {
         wxCheckBox* box = control<wxCheckBox>(g->RightBar(), id::RightClino);
         box->SetValue(!box->GetValue());  // the click ticks or clears it, then tells the window
         wxCommandEvent click(wxEVT_CHECKBOX, id::RightClino);
         click.SetEventObject(box);
         click.SetInt(box->GetValue() ? 1 : 0);
         box->GetEventHandler()->ProcessEvent(click);
         idle();
       }},
      {"Rotation > Clinographic Viewing...",
       [&] {
         ModalScript script;
         script.expect("Clinographic Viewing", "", wxID_NONE, live([&](wxDialog* d) {
                         toggle(d);
                         click(d, wxID_OK);
                       }));
         command(g, id::RotClino);
       }},
  };
  for (const auto& way : ways)
    for (int turn = 0; turn < 2; turn++) {
      const int before = sb.clino;
      way.act();
      updatemenus();
      SCOPED_TRACE(testing::Message() << way.what << ", clino " << sb.clino);
      ASSERT_NE(sb.clino, before);  // on, then off again
      const bool on = sb.clino != 0;
      EXPECT_EQ(item(id::ClinoView)->IsChecked(), on);
      EXPECT_EQ(item(id::RotClino)->IsChecked(), on);
      EXPECT_EQ(control<wxCheckBox>(g->RightBar(), id::RightClino)->GetValue(), on);
    }
}

TEST_F(DialogCommands, InputAndDisplayItemsTickWhatIsOn)
{
  struct Case {
    const char* what;
    int id;
    int* field;
    int on;  // a value that ticks
  } cases[] = {
      {"twins", id::Twins, &cb.ntwin, 2},
      {"epitaxy", id::Epitaxy, &cb.epion, 1},
      {"fills", id::Fills, &cb.nfill, 3},
      {"shading", id::Shading, &cb.shadeon, 1},
      {"striations", id::Striations, &cb.nstri, 1},
      {"perspective", id::Perspective, &sb.persp, 1},
      {"stereo pair", id::StereoAngle, &sb.drawmode, kDraw2DStereo},
      {"anaglyph", id::StereoAngle, &sb.drawmode, kDrawAnaglyph},
      {"crystal axes", id::CrystalAxes, &cb.showaxes, 1},
      {"scale grid", id::ScaleGrid, &cb.gridon, 1},
      {"labels", id::Labels, &cb.labels, 2},
      {"symmetry elements", id::SymElements, &cb.showsym, 1},
      {"hidden lines", id::HiddenLines, &sb.hidelines, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int kept = *c.field;
    wxMenuItem* m = item(c.id);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->IsCheckable());
    *c.field = c.on;
    updatemenus();
    EXPECT_TRUE(m->IsChecked());
    *c.field = 0;
    updatemenus();
    EXPECT_FALSE(m->IsChecked());
    *c.field = kept;
  }
  // The grid needs data: greyed until there is some.
  for (int calc : {0, 1, 2}) {
    sb.calcstate = calc;
    updatemenus();
    EXPECT_EQ(item(id::ScaleGrid)->IsEnabled(), calc != 0) << calc;
  }
  sb.calcstate = 2;
}

TEST_F(DialogCommands, HelpTopicsShowsTheMainIndexOfTheHelpBook)
{
  std::vector<std::string> pages;
  SetHelpDisplay([&](const wxString& page) { pages.push_back(page.utf8_string()); });
  command(g, id::HelpTopics);
  SetHelpDisplay({});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], "main_index.htm");
  EXPECT_TRUE(std::filesystem::exists(std::string(VORIX_SOURCE_DIR) + "/data/html/" + pages[0]));
}

}  // namespace vx::test
