// The right and epitaxy bars of the graphics window (the forms list with its headers,
// Add, double-click and Delete on the right lines; the stereo and perspective fields;
// the epitaxy bar's crystal and numbers), the bar toggles, full screen with Escape and
// its options box, the right bar's cursor modes and rescale buttons, and the title and
// bars after each road that puts a data set in place.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/datasets.h"
#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/newdataset.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/epibar.h"
#include "core/formsbar.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/dlg_support.h"
#include "dialogs/view/fullscrn_data.h"
#include "files/datafile.h"
#include "files/datafiletext.h"
#include "files/defaults.h"

namespace vx::test {

namespace {

// The right bar's controls, found by their ids.
wxListBox* formsList(wxWindow* bar) { return control<wxListBox>(bar, id::RightForms); }
wxTextCtrl* stereoField(wxWindow* bar) { return control<wxTextCtrl>(bar, id::RightStereo); }
wxTextCtrl* perspField(wxWindow* bar) { return control<wxTextCtrl>(bar, id::RightPersp); }
wxStaticBox* stereoBox(wxWindow* bar) { return control<wxStaticBox>(bar, id::RightStereoBox); }
wxRadioBox* cursorRadio(wxWindow* bar) { return control<wxRadioBox>(bar, id::RightCursor); }
wxTextCtrl* rescaleField(wxWindow* bar) { return control<wxTextCtrl>(bar, id::RightRescale); }
wxCheckBox* clinoBox(wxWindow* bar) { return control<wxCheckBox>(bar, id::RightClino); }
wxCheckBox* sym3dBox(wxWindow* bar) { return control<wxCheckBox>(bar, id::RightSym3D); }

// Hematite with three epitaxial rutile crystals: forms 1-2, 3-5, 6-8 and 9-11.
class Bars : public AppTest {
protected:
  GraxFrame* g = nullptr;
  DBRPanel* bar = nullptr;

  void open(const char* sample = "rutile-on-hematite.vxm")
  {
    namespace fs = std::filesystem;
    const std::string path = dir + "/" + sample;
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / sample, path);
    start();
    openFile(path);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    bar = g->RightBar();
    ASSERT_NE(bar, nullptr);
  }

  void select(int line) { formsList(bar)->SetSelection(line); }

  void send(wxEventType type, int id, wxWindow* from, int item = 0)
  {
    wxCommandEvent ev(type, id);
    ev.SetEventObject(from);
    ev.SetInt(item);
    from->GetEventHandler()->ProcessEvent(ev);
    idle();
  }

  // The bar's Add, answering the one box it opens (none without a caption).
  void add(const char* caption = nullptr, const char* text = "")
  {
    ModalScript script;
    if (caption) script.expect(caption, text, wxID_OK);
    send(wxEVT_BUTTON, id::RightAdd, bar);
  }

  void doubleclick(int line)
  {
    select(line);
    send(wxEVT_LISTBOX_DCLICK, id::RightForms, formsList(bar), line);
  }

  // Types a text into a field of the bar (a text event follows, as for the user).
  void type(wxTextCtrl* field, const char* text)
  {
    field->SetValue(text);
    idle();
  }

  std::string line(int k) { return formsList(bar)->GetString(static_cast<unsigned>(k)).utf8_string(); }
};

// What the road tables start from: rutile.inp copied into the test's folder dir (inp)
// for File > Import, and New's dialogs entering the cube (cube) until the table ends.
struct RoadEntries {
  CubeEntry cube;
  std::string inp;

  explicit RoadEntries(const std::string& dir) : inp(dir + "/rutile.inp")
  {
    std::filesystem::copy_file(std::filesystem::path(VORIX_TEST_DATA) / "import" / "rutile.inp", inp);
    SetNewDialogs(&cube);
  }
  RoadEntries(const RoadEntries&) = delete;
  RoadEntries& operator=(const RoadEntries&) = delete;
  ~RoadEntries() { SetNewDialogs(nullptr); }
};

}  // namespace

TEST_F(Bars, FormsListShowsEveryCrystalsFormsUnderItsHeader)
{
  open();
  ASSERT_EQ(cb.nxtl, 4);
  ASSERT_EQ(formsList(bar)->GetCount(), 14u);
  EXPECT_EQ(line(0), formsbarline(1));
  EXPECT_EQ(line(2), "Epi xtl no. 2");
  EXPECT_EQ(line(6), "Epi xtl no. 3");
  EXPECT_EQ(line(10), "Epi xtl no. 4");
  EXPECT_EQ(line(13), formsbarline(11));

  // Three crystals with forms 1-4, 5-6 and 7-9: headers at lines 4 and 7; a
  // double-click on line 9 revises form 8 of crystal 3, one on a header nothing.
  cb.nxtl = 3;
  cb.nform = 9;
  cb.formfirst(1) = 1, cb.formlast(1) = 4;
  cb.formfirst(2) = 5, cb.formlast(2) = 6;
  cb.formfirst(3) = 7, cb.formlast(3) = 9;
  g->RefillFormsBar();
  ASSERT_EQ(formsList(bar)->GetCount(), 11u);
  EXPECT_EQ(line(4), "Epi xtl no. 2");
  EXPECT_EQ(line(7), "Epi xtl no. 3");
  {
    int shown = 0;
    ModalScript script;
    script.expect("Add/Revise Form", "", wxID_CANCEL,
                  [&shown](wxDialog* d) { shown = static_cast<Crevform*>(d)->Navigator().shown(); });
    doubleclick(9);
    EXPECT_EQ(shown, 8);
  }
  EXPECT_EQ(cb.ixtl, 3);
  EXPECT_EQ(formsList(bar)->GetSelection(), 9);  // the revised form stays selected
  {
    ModalScript none;
    doubleclick(7);
  }
  EXPECT_EQ(cb.nform, 9);
}

// The forms list is read whole at its own font in both modes, the Cartesian mode's
// lines (a normal and the distance) too, under a caption naming their columns.
TEST_F(Bars, FormsListLinesAreReadWholeAtTheListsFontInBothModes)
{
  namespace fs = std::filesystem;
  open("halite.vxm");
  const std::string quasi = dir + "/quasicrystal-dodecahedron.vxm";
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "cartesian" / "quasicrystal-dodecahedron.vxm", quasi);
  const wxFont own = formsList(bar)->GetFont();
  auto operate = [this](int id, const char* question) {
    markunchanged();
    ModalScript script;
    script.expect("VORIX", question, wxID_OK);
    command(g, id);
    command(g, id::Calculate);
  };
  const struct Row {
    const char* name;
    std::function<void()> run;
    int cartmode;
    const char* shot;  // VORIX_SHOTS/shot.png
  } rows[] = {
      {"standard", [] {}, 0, "formslist_standard"},
      {"Modes > Operate > Cartesian",
       [&] { operate(id::OperCartesian, "Do you want to switch to Cartesian (DUZUVA) mode ?"); }, 1,
       "formslist_cartesian"},
      {"Modes > Operate > Crystal",
       [&] { operate(id::OperStandard, "Do you want to switch to Standard (VORIX) mode ?"); }, 0,
       "formslist_standard_again"},
      {"a Cartesian data file",
       [&] {
         markunchanged();
         ModalScript script;
         script.expect("VORIX",
                       "VORIX is in standard mode and this is a DUZUVA file - do you want to switch to DUZUVA mode ?",
                       wxID_OK);
         chosenPath = quasi;
         command(g, id::Open);
       },
       1, "formslist_cartesian_file"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.run();
    ASSERT_EQ(cb.cartmode, r.cartmode);
    wxListBox* list = formsList(bar);
    ASSERT_GT(list->GetCount(), 0u);
    EXPECT_EQ(line(0), formsbarline(1));
    EXPECT_EQ(list->GetFont(), own);
    const int room = list->GetClientSize().x - 2 * DBRPanel::kLineInset;
    for (unsigned i = 0; i < list->GetCount(); i++)
      EXPECT_LE(list->GetTextExtent(list->GetString(i)).x, room) << "line " << i << " \"" << line(i) << "\"";
    // The widest line the list makes room for: a unit normal and a distance below 100.
    EXPECT_LE(list->GetTextExtent(kLongestCartesianLine).x, room);
    // The caption over the list, read whole, names the columns of the mode.
    auto* caption = control<wxStaticText>(bar, id::RightCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLabel().utf8_string(), r.cartmode ? "Normal (x y z)  c.d." : "Indices - c.d.");
    EXPECT_GE(caption->GetSize().x, caption->GetBestSize().x);
    const wxRect inside(wxPoint(0, 0), bar->GetClientSize());
    EXPECT_TRUE(inside.Contains(caption->GetRect()));
    EXPECT_TRUE(inside.Contains(list->GetRect()));
    shoot(g, r.shot);
  }
  markunchanged();
}

TEST_F(Bars, AddOnAGuestsLineAddsToThatGuest)
{
  open();
  // Crystal 2's {100} would stand twice: it becomes {310}.
  ASSERT_EQ(cb.formhkl(4, 1), 1);
  cb.formhkl(4, 1) = 3;
  cb.formhkl(4, 2) = 1;
  select(3);  // crystal 2's first form
  add("Add/Revise Form");
  EXPECT_EQ(cb.nform, 12);
  EXPECT_EQ(cb.formlast(1), 2);
  EXPECT_EQ(cb.formlast(2), 6);
  EXPECT_EQ(cb.formfirst(3), 7);
  EXPECT_EQ(cb.formhkl(6, 1), 1);
  EXPECT_EQ(formsList(bar)->GetCount(), 15u);
  EXPECT_EQ(sb.calcstate, 2);

  // On a header line Add does nothing.
  select(2);
  add();
  EXPECT_EQ(cb.nform, 12);
}

// Add of the form {111} with a central distance above the largest the forms take: the
// form dialog refuses it naming the field and its limit and stays open; Cancel then
// keeps the forms and the bar's lines as they were. The limit itself is taken.
TEST_F(Bars, AddRefusesACentralDistanceAboveTheLargest)
{
  open("pyrite.vxm");
  const int nform = cb.nform;
  const std::vector<std::string> lines = formsbarlines();
  struct Row {
    const char* dist;
    const char* refusal;  // null: taken
  } rows[] = {{"1e300", "Central distance must be at most 100000"},
              {"100001", "Central distance must be at most 100000"},
              {"100000", nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dist);
    ModalScript script;
    script.expect("Add/Revise Form", "", wxID_NONE, live([&r](wxDialog* d) {
                    for (int id : {Crevform::kIdH, Crevform::kIdK, Crevform::kIdL}) vx::test::type(d, id, "1");
                    vx::test::type(d, Crevform::kIdDist, r.dist);
                    click(d, wxID_OK);
                    if (!r.refusal) return;
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    if (r.refusal) script.expect(kRefusalTitle, r.refusal, wxID_OK);
    send(wxEVT_BUTTON, id::RightAdd, bar);
    if (r.refusal) {
      EXPECT_EQ(cb.nform, nform);
      EXPECT_EQ(formsbarlines(), lines);
    } else {
      ASSERT_EQ(cb.nform, nform + 1);
      EXPECT_EQ(cb.formdist(nform + 1), 100000.0);
      EXPECT_EQ(line(nform), "1,1,1    100000.00");
    }
  }
}

// A full form table: Add warns with the table's size and changes nothing.
TEST_F(Bars, AddOnAFullFormTableWarnsAndAddsNothing)
{
  open();
  ASSERT_EQ(cb.nform, 11);
  cb.maxform = 11;
  select(3);
  add("Warning", "Limit reached for input forms: 11");
  EXPECT_EQ(cb.nform, 11);
  EXPECT_EQ(cb.formlast(2), 5);
  EXPECT_EQ(cb.formfirst(3), 6);
}

TEST_F(Bars, DeleteAsksForTheFormOfItsCrystalAndRemovesIt)
{
  open();
  select(3);
  {
    ModalScript script;
    script.expect("VORIX", "Delete form number 1 for crystal number 2?", wxID_NO);
    send(wxEVT_BUTTON, id::RightDelete, bar);
  }
  EXPECT_EQ(cb.nform, 11);
  const int next = cb.formhkl(4, 1);
  {
    ModalScript script;
    script.expect("VORIX", "Delete form number 1 for crystal number 2?", wxID_YES);
    send(wxEVT_BUTTON, id::RightDelete, bar);
  }
  EXPECT_EQ(cb.nform, 10);
  EXPECT_EQ(cb.formlast(2), 4);
  EXPECT_EQ(cb.formhkl(3, 1), next);
  EXPECT_EQ(formsList(bar)->GetCount(), 13u);
  EXPECT_EQ(sb.calcstate, 2);
}

TEST_F(Bars, StereoAndPerspectiveFieldsRefuseBadNumbersAndKeepTheLastGood)
{
  open("halite.vxm");
  SetDrawMode(g, kDraw2DStereo);
  type(stereoField(bar), "");
  EXPECT_EQ(sb.stangle, 3.0);
  type(stereoField(bar), "1");
  EXPECT_EQ(sb.stangle, 1.0);
  EXPECT_EQ(sb.stangbar, 1.0);
  {
    ModalScript script;
    script.expect("Error", "Stereo rotation angle out of bounds: from -10 to 10 degrees", wxID_OK);
    type(stereoField(bar), "12");
  }
  EXPECT_EQ(sb.stangle, 1.0);
  {
    ModalScript script;
    script.expect(kRefusalTitle, "Stereo Angle: 'x1' is invalid", wxID_OK);
    type(stereoField(bar), "x1");
  }
  {
    ModalScript none;  // a minus sign alone is a number being typed
    type(stereoField(bar), "-");
  }
  EXPECT_EQ(sb.stangle, 1.0);

  // Shift+A steps the angle and shows it with two decimals.
  sb.stangle = 9.0;
  command(g, id::KeyStereoUp);
  EXPECT_EQ(sb.stangle, 10.0);
  EXPECT_EQ(stereoField(bar)->GetValue(), "  10.00");

  // Shift+P from 2.2 shows 1.83, warns, and the shorter distance stays.
  sb.persp = 1;
  sb.perspdist = 2.2;
  {
    ModalScript script;
    script.expect("Error", "Perspective distance less than 2 A", wxID_OK);
    command(g, id::KeyPerspDown);
  }
  EXPECT_EQ(perspField(bar)->GetValue(), "   1.83");
  EXPECT_NEAR(sb.perspdist, 2.2 / 1.2, 1e-12);
  {
    ModalScript script;
    script.expect(kRefusalTitle, "Perspective Distance: 'x1' is invalid", wxID_OK);
    type(perspField(bar), "x1");
  }
  EXPECT_NEAR(sb.perspdist, 2.2 / 1.2, 1e-12);
  // The stereo group shows in the stereo modes, the perspective group with perspective.
  g->UpdateRightBarFields();
  EXPECT_TRUE(stereoField(bar)->IsShown());
  EXPECT_TRUE(perspField(bar)->IsShown());
  shoot(g, "rightbar_fields");
  SetDrawMode(g, kDraw2D);
  EXPECT_FALSE(stereoField(bar)->IsShown());
  EXPECT_FALSE(stereoBox(bar)->IsShown());
  type(perspField(bar), "");
  EXPECT_EQ(sb.perspdist, 100.0);
  // Perspective off: Shift+[ does nothing.
  sb.persp = 0;
  command(g, id::KeyPerspUp);
  EXPECT_EQ(sb.perspdist, 100.0);
}

// The stereo angle typed as the user types it, one keystroke at a time: an angle
// beyond -10 .. 10 or a text that is no number is refused, the range named, and the
// field shows the angle in use again; a number only begun is passed over in silence.
TEST_F(Bars, StereoFieldRefusesWhatItCannotUseAndShowsTheAngleInUse)
{
  open("halite.vxm");
  SetDrawMode(g, kDraw2DStereo);
  const char* out = "Stereo rotation angle out of bounds: from -10 to 10 degrees";
  const struct Key {
    const char* text;     // the field's text after the keystroke
    const char* caption;  // the refusal's box (nullptr: none)
    const char* refusal;
    double angle;       // the angle in use after it
    const char* shown;  // the field's text after it
  } keys[] = {
      {"2", nullptr, nullptr, 2.0, "2"},
      {"20", kRefusalTitle, out, 2.0, "   2.00"},
      {"-", nullptr, nullptr, 2.0, "-"},
      {"-1", nullptr, nullptr, -1.0, "-1"},
      {"-10", nullptr, nullptr, -10.0, "-10"},
      {"-10.", nullptr, nullptr, -10.0, "-10."},
      {"-10.5", kRefusalTitle, out, -10.0, " -10.00"},
      {"1", nullptr, nullptr, 1.0, "1"},
      {"1,", kRefusalTitle, "Stereo Angle: '1,' is invalid", 1.0, "   1.00"},
      {"1e", nullptr, nullptr, 1.0, "1e"},
      {"1e1", nullptr, nullptr, 10.0, "1e1"},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.text);
    {
      ModalScript script;
      if (k.caption) script.expect(k.caption, k.refusal, wxID_OK);
      type(stereoField(bar), k.text);
    }
    EXPECT_EQ(sb.stangle, k.angle);
    EXPECT_EQ(stereoField(bar)->GetValue(), k.shown);
  }
  markunchanged();
}

// A value the user types and the program refuses looks the same wherever it was
// typed: a bar's setting out of its range, a bar's field that holds no number, a
// dialog's field its validator refuses and a dialog's own check of the value. Each
// box is titled "Error" and shows the warning sign; nothing is stored.
TEST_F(Bars, EveryRefusedValueHasOneTitleAndOneSign)
{
  open("halite.vxm");
  SetDrawMode(g, kDraw2DStereo);
  sb.persp = 1;
  g->UpdateRightBarFields();
  const double angle = sb.stangle, distance = sb.perspdist, central = cb.formdist(cb.formfirst(1));
  const auto warning = [](wxDialog* box) {
    auto* message = dynamic_cast<wxMessageDialogBase*>(box);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetMessageDialogStyle() & wxICON_MASK, wxICON_WARNING) << box->GetTitle();
  };
  {
    ModalScript script;
    script.expect("Error", "Stereo rotation angle out of bounds: from -10 to 10 degrees", wxID_OK, warning);
    script.expect("Error", "Perspective Distance: 'far' is invalid", wxID_OK, warning);
    script.expect("Forms List", "", wxID_NONE, live([](wxDialog* d) {
                    vx::test::type(d, Cformlist::kIdFactor, "half");
                    click(d, Cformlist::kIdMultiply);
                    vx::test::type(d, Cformlist::kIdFactor, "0");
                    click(d, Cformlist::kIdMultiply);
                    click(d, wxID_CANCEL);
                  }));
    script.expect("Error", "central distances by factor: 'half' is invalid", wxID_OK, warning);
    script.expect("Error", "The factor must be greater than zero", wxID_OK, warning);
    type(stereoField(bar), "20");
    type(perspField(bar), "far");
    command(g, id::Forms);
    EXPECT_EQ(script.shown(), 5);
  }
  EXPECT_EQ(sb.stangle, angle);
  EXPECT_EQ(sb.perspdist, distance);
  EXPECT_EQ(cb.formdist(cb.formfirst(1)), central);
  markunchanged();
}

// Each number field of the right bar shows the longest value it holds whole and
// stands clear of the bar's other controls: the rescale step of 1000 %, the stereo
// angle of -90 .. 90 degrees as the bar writes it and as Preferences leaves it, and a
// perspective distance of five digits.
TEST_F(Bars, NumberFieldsShowTheirLongestValuesWhole)
{
  open("halite.vxm");
  cb.rescinc = 1000;
  command(g, id::BarRight);  // the bar built again shows the step
  command(g, id::BarRight);
  bar = g->RightBar();
  ASSERT_NE(bar, nullptr);
  SetDrawMode(g, kDraw2DStereo);
  sb.persp = 1;
  g->UpdateRightBarFields();
  auto whole = [](wxTextCtrl* field) {
    EXPECT_LE(field->GetSizeFromText(field->GetValue()).x, field->GetSize().x) << "'" << field->GetValue() << "'";
  };
  EXPECT_EQ(rescaleField(bar)->GetValue(), "1000");
  whole(rescaleField(bar));
  const struct {
    double angle;
    DBRPanel::AngleForm form;
    const char* shown;
  } angles[] = {{-90.0, DBRPanel::AngleForm::Bar, " -90.00"},
                {-89.9999, DBRPanel::AngleForm::Short, "-89.9999"},
                {-10.0, DBRPanel::AngleForm::Bar, " -10.00"}};
  for (const auto& a : angles) {
    sb.stangle = a.angle;
    bar->ShowViewValues(a.form);
    EXPECT_EQ(stereoField(bar)->GetValue(), a.shown);
    whole(stereoField(bar));
  }
  sb.perspdist = 99999.99;
  bar->ShowViewValues();
  EXPECT_EQ(perspField(bar)->GetValue(), "99999.99");
  whole(perspField(bar));
  idle();
  // Inside the bar, and no control over another (the group boxes hold theirs).
  const wxRect area(wxPoint(0, 0), bar->GetClientSize());
  std::vector<wxWindow*> shown;
  for (wxWindow* w : bar->GetChildren())
    if (w->IsShown() && !dynamic_cast<wxStaticBox*>(w)) shown.push_back(w);
  for (std::size_t i = 0; i < shown.size(); i++) {
    const wxRect r = shown[i]->GetRect();
    const std::string what = shown[i]->GetLabel().utf8_string() + " (" + std::to_string(shown[i]->GetId()) + ")";
    EXPECT_TRUE(area.Contains(r)) << what;
    for (std::size_t j = i + 1; j < shown.size(); j++)
      EXPECT_FALSE(r.Intersects(shown[j]->GetRect()))
          << what << " and " << shown[j]->GetLabel().utf8_string() << " (" << shown[j]->GetId() << ")";
  }
  shoot(g, "rightbar_longest");
  markunchanged();
}

// Every road that changes the stereo angle or the perspective distance under the bar
// leaves its two fields showing the values now in use.
TEST_F(Bars, StereoAndPerspectiveFieldsShowTheValuesInUseAfterEveryRoad)
{
  open("halite.vxm");
  SetDrawMode(g, kDraw2DStereo);
  sb.persp = 1;
  g->UpdateRightBarFields();
  // A copy of halite and the stored display defaults with the angle 7 and the distance 60.
  const std::string copy = dir + "/halite-7.vxm";
  sb.stangle = 7.0;
  sb.perspdist = 60.0;
  int status = 1;
  writecryst(copy.c_str(), status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(cfgwritedef());
  RoadEntries entries(dir);
  const char* defaults =
      "Entry of new data set - will step through Title/Axes, Symmetry and Forms dialogs - do you want to read "
      "default display variables ?";

  const struct Road {
    const char* name;
    std::function<void()> run;
  } roads[] = {
      {"File > Open",
       [&] {
         chosenPath = copy;
         command(g, id::Open);
       }},
      {"File > New reading the defaults",
       [&] {
         ModalScript script;
         script.expect("VORIX", defaults, wxID_YES)
             .expect("VORIX", "Do you want to use a Donnay-Harker list of forms (you must know the space group)?",
                     wxID_NO)
             .expect("VORIX", "New input completed - calculate now ?", wxID_YES);
         command(g, id::New);
       }},
      {"File > New given up after reading the defaults",
       [&] {
         entries.cube.symmetry = false;
         ModalScript script;
         script.expect("VORIX", defaults, wxID_YES).expect("VORIX", "Symmetry group must be selected", wxID_CANCEL);
         command(g, id::New);
         entries.cube.symmetry = true;
       }},
      {"File > Import replacing, with the defaults",
       [&] {
         sb.impdefaults = 1;
         importReplacing(g, entries.inp);
       }},
      {"Forms List > Multiply all parameters by 2",
       [&] {
         ModalScript script;
         script.expect("Forms List", "", wxID_NONE, live([](wxDialog* d) {
                         control<wxTextCtrl>(d, Cformlist::kIdFactor)->SetValue("2");
                         control<wxCheckBox>(d, Cformlist::kIdAll)->SetValue(true);
                         click(d, Cformlist::kIdMultiply);
                         click(d, wxID_OK);
                       }));
         command(g, id::Forms);
       }},
      {"the drawing corrects a distance too small",
       [&] {
         sb.perspdist = 1e-3;
         ModalScript script;
         script.expect("Message", "Perspective distance too small - corrected", wxID_OK);
         g->Replot();
         idle();
       }},
      {"File > Close, then Open in a new window",
       [&] {
         command(g, id::Close);
         ASSERT_EQ(graxframe(), nullptr);
         openFile(copy);
       }},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    bar = g->RightBar();
    ASSERT_NE(bar, nullptr);
    // In use before: the angle 3 and the distance 40, and the bar shows them.
    sb.stangle = 3.0;
    sb.perspdist = 40.0;
    stereoField(bar)->ChangeValue("   3.00");
    perspField(bar)->ChangeValue("  40.00");
    markunchanged();
    r.run();
    g = graxframe();
    ASSERT_NE(g, nullptr);
    bar = g->RightBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(sb.stangle != 3.0 || sb.perspdist != 40.0) << "the road changed neither value";
    EXPECT_EQ(stereoField(bar)->GetValue().utf8_string(), barnumber(sb.stangle));
    EXPECT_EQ(perspField(bar)->GetValue().utf8_string(), barnumber(sb.perspdist));
  }
  markunchanged();
  shoot(g, "rightbar_values");
}

// Every road that puts a data set in place of the one shown shows it the same way in
// the window there: the title, the left bar's mode choices, the picture drawn afresh,
// the new forms in the right bar and no epitaxy bar for a crystal without guests. A
// data file read goes first in the recent files; a data set entered or imported has
// none until it is saved and stays out of them.
TEST_F(Bars, EveryRoadShowsTheDataSetInTheTitleAndTheBars)
{
  namespace fs = std::filesystem;
  open();
  const std::string guests = dir + "/rutile-on-hematite.vxm";
  const std::string halite = dir + "/halite.vxm";
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "halite.vxm", halite);
  RoadEntries entries(dir);
  sb.impdefaults = 0;

  const struct Road {
    const char* name;
    std::string shown;  // the data set's name in the title
    bool datafile;      // read from its data file
    std::function<void()> run;
    const char* shot;  // the picture of the window after the road (VORIX_SHOTS)
  } roads[] = {
      {"File > Open", "halite.vxm", true,
       [&] {
         chosenPath = halite;
         command(g, id::Open);
       },
       "road_open"},
      {"File > Open Recent", "halite.vxm", true,
       [&] {
         int k = 0;
         while (k < static_cast<int>(sb.recentfiles->GetCount()) &&
                sb.recentfiles->GetHistoryFile(static_cast<size_t>(k)).utf8_string() != halite)
           k++;
         ASSERT_LT(k, static_cast<int>(sb.recentfiles->GetCount())) << "halite is not in the recent files";
         command(g, id::RecentFirst + k);
       },
       "road_recent"},
      {"a data file named on the command line", "halite.vxm", true,
       [&] {
         ModalScript script;
         script.expect("VORIX", "Replace the current data set with the file " + halite + "?", wxID_OK);
         pendingpath = wxString::FromUTF8(halite);
         OpenFinderFile();
       },
       "road_commandline"},
      {"File > New", "Untitled.vxm", false, [&] { newCalculated(g); }, "road_new"},
      {"File > Import replacing", "rutile.vxm", false, [&] { importReplacing(g, entries.inp); }, "road_import"},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    // Before each road: the crystal with its three guests, and mode choices that show
    // nothing.
    markunchanged();
    chosenPath = guests;
    command(g, id::Open);
    ASSERT_EQ(graxframe(), g);
    ASSERT_NE(g->EpiBar(), nullptr);
    DBLPanel* left = g->LeftBar();
    ASSERT_NE(left, nullptr);
    for (int id : {id::BarModel, id::BarDraw, id::BarCart}) control<wxChoice>(left, id)->SetSelection(wxNOT_FOUND);
    const unsigned long replots = g->replots;
    markunchanged();

    r.run();
    idle();
    ASSERT_EQ(graxframe(), g);
    EXPECT_EQ(g->GetTitle().utf8_string(), "VORIX [" + r.shown + "]");
    EXPECT_EQ(control<wxChoice>(left, id::BarModel)->GetSelection(), cb.modelmode);
    EXPECT_EQ(DrawModeOfChoice(control<wxChoice>(left, id::BarDraw)->GetSelection()), sb.drawmode);
    EXPECT_EQ(control<wxChoice>(left, id::BarCart)->GetSelection(), cb.cartmode);
    EXPECT_EQ(sb.calcstate, 2);
    EXPECT_GT(g->replots, replots) << "the picture was not drawn afresh";
    EXPECT_EQ(g->EpiBar(), nullptr);
    ASSERT_EQ(g->RightBar(), bar);
    std::vector<std::string> shown;
    for (unsigned k = 0; k < formsList(bar)->GetCount(); k++) shown.push_back(line(static_cast<int>(k)));
    EXPECT_EQ(shown, formsbarlines());
    EXPECT_EQ(HasDataFile(), r.datafile);
    const std::string first = sb.recentfiles->GetHistoryFile(0).utf8_string();
    EXPECT_EQ(first, r.datafile ? std::string(sb.datapath.c_str()) : guests);
    shoot(g, r.shot);
  }
  markunchanged();
}

TEST_F(Bars, EpitaxyBarShowsOneGuestAndStoresWhatCalculateReads)
{
  open();
  ASSERT_NE(g->EpiBar(), nullptr);
  ASSERT_NE(g->LeftBar(), nullptr);
  DBMPanel* epi = g->EpiBar();
  // The epitaxy and right bars are at least 100 and 140 wide, each as wide as it was
  // made (its number fields or its forms list take more room at the toolkit's fonts);
  // the left bar is as wide as its widest control.
  EXPECT_EQ(epi->GetSize().x, epi->Width());
  EXPECT_GE(epi->Width(), DBMPanel::kWidth);
  EXPECT_EQ(bar->GetSize().x, bar->Width());
  EXPECT_GE(bar->Width(), DBRPanel::kWidth);
  const int left = g->LeftBar()->GetSize().x, right = epi->Width() + bar->Width();
  EXPECT_EQ(shell.barwidths, left + right);
  EXPECT_EQ(shell.drawleft, left);
  EXPECT_EQ(sb.drawwh[0], g->GetClientSize().x - left - right);
  EXPECT_EQ(epi->crystalChoice->GetCount(), 3u);

  sb.barxtl = 7;
  UpdateEpitaxyBar();
  EXPECT_EQ(g->EpiBar(), epi);
  EXPECT_EQ(epi->crystalChoice->GetStringSelection(), "2");
  const std::string plane = epibarview().plane;
  EXPECT_EQ(epi->hostPlaneText->GetLabel().utf8_string(), plane);

  epi->crystalChoice->SetSelection(2);
  wxCommandEvent choose(wxEVT_CHOICE, id::EpiCrystal);
  choose.SetEventObject(epi->crystalChoice);
  epi->crystalChoice->GetEventHandler()->ProcessEvent(choose);
  EXPECT_EQ(sb.barxtl, 3);

  // A field that is no number is named and nothing is stored.
  const double dist = cb.epidist(4), along = cb.epitrans(1, 4);
  epi->parallelField->ChangeValue("1.5");
  epi->distanceField->ChangeValue("abc");
  {
    ModalScript script;
    script.expect(kRefusalTitle, "Distance: 'abc' is invalid", wxID_OK);
    send(wxEVT_BUTTON, id::EpiCalculate, epi);
  }
  EXPECT_EQ(cb.epidist(4), dist);
  EXPECT_EQ(cb.epitrans(1, 4), along);
  epi->distanceField->ChangeValue(wxString::Format("%7.2f", dist));
  epi->parallelField->ChangeValue("");
  epi->perpendicularField->ChangeValue("0.5");
  send(wxEVT_BUTTON, id::EpiCalculate, epi);
  EXPECT_EQ(cb.epitrans(1, 4), 0.0);
  EXPECT_EQ(cb.epitrans(2, 4), 0.5);
  EXPECT_EQ(cb.epitrflag(4), 1);
  EXPECT_NEAR(cb.epidist(4), dist, 0.005);
  EXPECT_EQ(sb.calcstate, 2);
  shoot(g, "threebars");

  // Without guests the bar goes.
  cb.epion = 0;
  UpdateEpitaxyBar();
  EXPECT_EQ(g->EpiBar(), nullptr);
  EXPECT_EQ(shell.barwidths, left + bar->Width());
}

// The rutile guests stand on the hematite by contact: the bar refuses the distances
// the relations dialog refuses for them, names the limit of one too far to draw, and
// stores and calculates nothing then; the guest stays in the picture.
TEST_F(Bars, EpitaxyBarRefusesTheDistancesTheRelationsDialogRefuses)
{
  open();
  DBMPanel* epi = g->EpiBar();
  ASSERT_NE(epi, nullptr);
  ASSERT_EQ(cb.epitype(2), 1);
  const double dist = cb.epidist(2);
  const int corners = cb.cornlast(2) - cb.cornfirst(2) + 1;
  ASSERT_GT(corners, 0);
  struct Case {
    const char* typed;
    const char* refusal;
  } cases[] = {
      {"-1", "The distance must be zero or greater"},
      {"1e300", "The distance must be at most 10000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    sb.calcstate = 1;
    epi->distanceField->ChangeValue(c.typed);
    epi->parallelField->ChangeValue("2");
    {
      ModalScript script;
      script.expect(kRefusalTitle, c.refusal, wxID_OK);
      send(wxEVT_BUTTON, id::EpiCalculate, epi);
    }
    EXPECT_EQ(cb.epidist(2), dist);
    EXPECT_EQ(cb.epitrans(1, 2), 0.0);
    EXPECT_EQ(sb.calcstate, 1);  // nothing calculated
  }
  epi->distanceField->ChangeValue("0.5");
  epi->parallelField->ChangeValue("0");
  send(wxEVT_BUTTON, id::EpiCalculate, epi);
  EXPECT_EQ(cb.epidist(2), 0.5);
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.cornlast(2) - cb.cornfirst(2) + 1, corners);
}

// The epitaxy bar's number fields show the longest numbers they hold whole: a
// distance and translations of 10000 either way. A translation further is refused with
// the limit named, and nothing is stored or calculated.
TEST_F(Bars, EpitaxyBarFieldsShowTheirLongestNumbersWhole)
{
  open();
  DBMPanel* epi = g->EpiBar();
  ASSERT_NE(epi, nullptr);
  cb.epitype(2) = 2;  // interpenetration: the distance may be below 0
  cb.epidist(2) = -10000.0;
  cb.epitrans(1, 2) = 10000.0;
  cb.epitrans(2, 2) = -10000.0;
  sb.barxtl = 1;
  UpdateEpitaxyBar();
  ASSERT_EQ(g->EpiBar(), epi);
  idle();
  const struct {
    wxTextCtrl* field;
    const char* shown;
  } fields[] = {
      {epi->distanceField, "-10000.00"}, {epi->parallelField, "10000.00"}, {epi->perpendicularField, "-10000.00"}};
  const wxRect inside(wxPoint(0, 0), epi->GetClientSize());
  for (const auto& f : fields) {
    EXPECT_EQ(f.field->GetValue(), f.shown);
    EXPECT_LE(f.field->GetSizeFromText(f.field->GetValue()).x, f.field->GetSize().x) << f.shown;
    EXPECT_TRUE(inside.Contains(f.field->GetRect())) << f.shown;
  }
  shoot(g, "epibar_longest");
  const struct {
    wxTextCtrl* field;
    const char* refusal;
  } far[] = {
      {epi->parallelField, "The translation parallel to the host vector must lie between -10000 and 10000"},
      {epi->perpendicularField, "The translation perpendicular to the host vector must lie between -10000 and 10000"}};
  for (const auto& f : far) {
    SCOPED_TRACE(f.refusal);
    sb.calcstate = 1;
    f.field->ChangeValue("10000.5");
    {
      ModalScript script;
      script.expect(kRefusalTitle, f.refusal, wxID_OK);
      send(wxEVT_BUTTON, id::EpiCalculate, epi);
    }
    EXPECT_EQ(cb.epitrans(1, 2), 10000.0);
    EXPECT_EQ(cb.epitrans(2, 2), -10000.0);
    EXPECT_EQ(sb.calcstate, 1);  // nothing calculated
    f.field->ChangeValue("0");
  }
  markunchanged();
}

TEST_F(Bars, OpeningAFileWithoutGuestsLeavesNoColumnWhereTheEpitaxyBarWas)
{
  open();  // with guests: the epitaxy bar between the drawing and the right bar
  ASSERT_NE(g->EpiBar(), nullptr);
  const int rightleft = g->RightBar()->GetPosition().x;
  const std::string halite = dir + "/halite.vxm";
  std::filesystem::copy_file(std::filesystem::path(VORIX_SOURCE_DIR) / "data" / "samples" / "halite.vxm", halite);
  markunchanged();
  chosenPath = halite;
  command(g, id::Open);
  idle();
  ASSERT_EQ(graxframe(), g);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(g->EpiBar(), nullptr);
  // The drawing area reaches the right bar, and the picture fills it.
  EXPECT_EQ(g->RightBar()->GetPosition().x, rightleft);
  EXPECT_EQ(shell.barwidths, g->LeftBar()->GetSize().x + g->RightBar()->GetSize().x);
  const wxSize client = g->GetClientSize();
  ASSERT_NE(g->keptbitmap, nullptr);
  EXPECT_EQ(shell.drawleft + g->keptbitmap->GetWidth(), g->RightBar()->GetPosition().x);
  EXPECT_EQ(g->keptbitmap->GetWidth(), client.x - shell.barwidths);
  EXPECT_EQ(g->keptbitmap->GetHeight(), client.y);
  shoot(g, "noguests");
}

TEST_F(Bars, TogglesRemoveAndRestoreEachBar)
{
  open();
  const int width = shell.barwidths, right = g->RightBar()->Width();
  markunchanged();
  command(g, id::BarRight);
  EXPECT_EQ(g->RightBar(), nullptr);
  EXPECT_EQ(sb.barright, 0);
  EXPECT_EQ(shell.barwidths, width - right);
  EXPECT_FALSE(datasetchanged());  // the bars are settings of the program, not of the data set
  command(g, id::BarRight);
  ASSERT_NE(g->RightBar(), nullptr);
  EXPECT_EQ(formsList(g->RightBar())->GetCount(), 14u);
  command(g, id::BarEpi);
  EXPECT_EQ(g->EpiBar(), nullptr);
  EXPECT_EQ(sb.barepi, 0);
  command(g, id::BarEpi);
  EXPECT_NE(g->EpiBar(), nullptr);
  EXPECT_EQ(shell.barwidths, width);
}

TEST_F(Bars, EscapeLeavesFullScreenAsItWasEnteredButNotDuringARotation)
{
  open("halite.vxm");
  command(g, id::CursorRotate);
  const wxRect before = g->GetRect();
  command(g, id::FullScreen);
  EXPECT_EQ(shell.fullscreen, 1);
  EXPECT_EQ(sb.cursormode, kCursorModeFullScreen);
  EXPECT_EQ(g->LeftBar(), nullptr);
  EXPECT_EQ(g->RightBar(), nullptr);
  EXPECT_EQ(sb.barleft + sb.barright + sb.barepi, 0);
  EXPECT_EQ(shell.barwidths, 0);

  wxKeyEvent esc(wxEVT_CHAR_HOOK);
  esc.m_keyCode = WXK_ESCAPE;
  esc.SetEventObject(g);
  shell.rotating = true;
  g->GetEventHandler()->ProcessEvent(esc);
  shell.rotating = false;
  EXPECT_EQ(shell.fullscreen, 1);

  g->GetEventHandler()->ProcessEvent(esc);
  idle();
  EXPECT_EQ(shell.fullscreen, 0);
  EXPECT_EQ(sb.cursormode, kCursorModeRotate);
  EXPECT_EQ(sb.barleft, 1);
  EXPECT_EQ(sb.barright, 1);
  ASSERT_NE(g->LeftBar(), nullptr);
  ASSERT_NE(g->RightBar(), nullptr);
  EXPECT_EQ(cursorRadio(g->RightBar())->GetSelection(), 2);
  EXPECT_EQ(g->GetRect(), before);
  EXPECT_EQ(stereoField(g->RightBar())->GetValue().utf8_string(), barnumber(sb.stangle));

  // Outside full screen Escape does nothing.
  g->GetEventHandler()->ProcessEvent(esc);
  EXPECT_EQ(shell.fullscreen, 0);
}

TEST_F(Bars, FullScreenOptionsCarryOutTheButtonsCode)
{
  open("halite.vxm");
  command(g, id::BarFullScreen, true);
  ASSERT_EQ(shell.fullscreen, 1);
  auto run = [this](int code) {
    ModalScript script;
    script.expect("Fullscreen Options", "", code);
    g->FullScreenOptions();
  };
  // Continue, and Closer with perspective off: nothing, not even a replot.
  sb.persp = 0;
  sb.perspdist = 10.0;
  const wxBitmap* kept = g->keptbitmap.get();
  run(wxID_OK);
  run(kFullCloser);
  run(wxID_CANCEL);  // the close box
  EXPECT_EQ(sb.perspdist, 10.0);
  EXPECT_EQ(g->keptbitmap.get(), kept);
  sb.persp = 1;
  run(kFullCloser);
  EXPECT_NEAR(sb.perspdist, 10.0 / 1.2, 1e-12);
  run(kFullFurther);
  EXPECT_NEAR(sb.perspdist, 10.0, 1e-12);
  sb.persp = 0;
  // More Stereo in the anaglyph mode: 9 becomes 10, not 10.8; in a single picture
  // nothing changes.
  sb.drawmode = kDrawAnaglyph;
  sb.stangle = 9.0;
  run(kFullMoreStereo);
  EXPECT_EQ(sb.stangle, 10.0);
  sb.drawmode = kDraw2D;
  run(kFullLessStereo);
  EXPECT_EQ(sb.stangle, 10.0);
  const double rescale = sb.rescale;
  run(kFullScaleUp);
  EXPECT_NEAR(sb.rescale, rescale * 1.05, 1e-12);
  run(kFullScaleDown);
  EXPECT_NEAR(sb.rescale, rescale, 1e-12);
  EXPECT_EQ(shell.fullscreen, 1);
  run(kFullQuit);
  EXPECT_EQ(shell.fullscreen, 0);
  EXPECT_NE(g->RightBar(), nullptr);
  EXPECT_EQ(sb.cursormode, kCursorModeIndex);
}

TEST_F(Bars, FullScreenRoundTripKeepsTheCursorModeAndTheWindowsPlace)
{
  open();  // with the epitaxy bar
  ASSERT_NE(g->EpiBar(), nullptr);
  g->SetSize(40, 30, 1000, 760);
  idle();
  // The cursor mode before full screen, its cursor kind, the right bar's radio item
  // (-1: the radio keeps what it showed), and how full screen is left.
  const struct {
    int mode, kind, radio;
    bool escape;
  } rows[] = {{kCursorModeIndex, kCursorStandard, 0, true},  {kCursorModeResize, kCursorResize, 1, true},
              {kCursorModeRotate, kCursorRotate, 2, false},  {kCursorModeResize, kCursorResize, 1, false},
              {kCursorModeCentre, kCursorStandard, -1, true}, {kCursorModeAxes, kCursorStandard, -1, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << (r.escape ? " Escape" : " Quit"));
    sb.cursormode = r.mode;
    sb.cursorkind = r.kind;
    const wxRect before = g->GetRect();
    const wxSize client = g->GetClientSize();
    const int barwidths = shell.barwidths;
    command(g, id::FullScreen);
    ASSERT_EQ(shell.fullscreen, 1);
    EXPECT_EQ(sb.cursormode, kCursorModeFullScreen);
    if (r.escape) {
      wxKeyEvent esc(wxEVT_CHAR_HOOK);
      esc.m_keyCode = WXK_ESCAPE;
      esc.SetEventObject(g);
      g->GetEventHandler()->ProcessEvent(esc);
    } else {
      ModalScript script;
      script.expect("Fullscreen Options", "", kFullQuit);
      g->FullScreenOptions();
    }
    idle();
    EXPECT_EQ(shell.fullscreen, 0);
    EXPECT_EQ(sb.cursormode, r.mode);
    EXPECT_EQ(sb.cursorkind, r.kind);
    EXPECT_EQ(g->GetRect(), before);
    EXPECT_EQ(g->GetClientSize(), client);
    // All three bars back, and the drawing area between them as it was.
    ASSERT_NE(g->LeftBar(), nullptr);
    ASSERT_NE(g->RightBar(), nullptr);
    EXPECT_NE(g->EpiBar(), nullptr);
    EXPECT_EQ(shell.barwidths, barwidths);
    if (r.radio >= 0) {
      EXPECT_EQ(cursorRadio(g->RightBar())->GetSelection(), r.radio);
    }
    if (&r == rows) shoot(g, "after_fullscreen");
    ASSERT_NE(g->keptbitmap, nullptr);
    EXPECT_EQ(g->keptbitmap->GetWidth(), client.x - barwidths);
  }
}

// The left bar's Cryst-Cartes choice shows the mode in use: a switch given up at the
// switch question or at the save question leaves it on the mode kept, a switch carried
// out on the new one.
TEST_F(Bars, CrystCartesChoiceShowsTheModeInUse)
{
  open("halite.vxm");
  wxChoice* cart = control<wxChoice>(g->LeftBar(), id::BarCart);
  const char* tocart = "Do you want to switch to Cartesian (DUZUVA) mode ?";
  const char* tostandard = "Do you want to switch to Standard (VORIX) mode ?";
  const struct Row {
    const char* name;
    int item;      // the item chosen
    int changed;   // the data set has unsaved changes before
    int answer;    // to the switch question
    int save;      // to the save question (wxID_NONE: not asked)
    int cartmode;  // the mode in use after
  } rows[] = {
      {"Cartesian, switch cancelled", 1, 0, wxID_CANCEL, wxID_NONE, 0},
      {"Cartesian, save question cancelled", 1, 1, wxID_OK, wxID_CANCEL, 0},
      {"Cartesian, switched", 1, 0, wxID_OK, wxID_NONE, 1},
      {"Crystal, switch cancelled", 0, 0, wxID_CANCEL, wxID_NONE, 1},
      {"Crystal, switched", 0, 0, wxID_OK, wxID_NONE, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.changed)
      markunsaved();
    else
      markunchanged();
    {
      ModalScript script;
      script.expect("VORIX", r.item ? tocart : tostandard, r.answer);
      if (r.save != wxID_NONE) script.expect("Save changes to file:", "halite.vxm", r.save);
      cart->SetSelection(r.item);
      send(wxEVT_CHOICE, id::BarCart, cart, r.item);
    }
    EXPECT_EQ(cb.cartmode, r.cartmode);
    EXPECT_EQ(cart->GetSelection(), r.cartmode);
  }
  markunchanged();
}

TEST_F(Bars, CursorRadioReplotsOnlyAcrossTheResizeMode)
{
  open("halite.vxm");
  command(g, id::CursorIndex);
  auto radio = [this](int item) {
    cursorRadio(bar)->SetSelection(item);
    send(wxEVT_RADIOBOX, id::RightCursor, cursorRadio(bar), item);
  };
  const wxBitmap* kept = g->keptbitmap.get();
  radio(2);
  EXPECT_EQ(sb.cursormode, kCursorModeRotate);
  EXPECT_EQ(sb.cursorkind, kCursorRotate);
  EXPECT_EQ(g->keptbitmap.get(), kept);
  radio(1);
  EXPECT_EQ(sb.cursormode, kCursorModeResize);
  EXPECT_NE(g->keptbitmap.get(), kept);
  kept = g->keptbitmap.get();
  radio(0);
  EXPECT_EQ(sb.cursormode, kCursorModeIndex);
  EXPECT_NE(g->keptbitmap.get(), kept);

  // The menu's Resize explains first; Cancel keeps the mode.
  const char* why =
      "Resize cursor mode - each click on a face will increase (left button) or decrease (right button) the "
      "central distance of the FORM.  Click in box in upper left of window to return to identification cursor "
      "mode.  Set the resize amount in the Settings/Preferences dialog";
  {
    ModalScript script;
    script.expect("VORIX", why, wxID_CANCEL);
    command(g, id::CursorResize);
  }
  EXPECT_EQ(sb.cursormode, kCursorModeIndex);
  {
    ModalScript script;
    script.expect("VORIX", why, wxID_OK);
    command(g, id::CursorResize);
  }
  EXPECT_EQ(sb.cursormode, kCursorModeResize);
  EXPECT_EQ(cursorRadio(bar)->GetSelection(), 1);
  command(g, id::CursorIndex);
  EXPECT_EQ(cursorRadio(bar)->GetSelection(), 0);

  // Set Center: the next click defines the centre, the mode it returns to is kept.
  {
    ModalScript script;
    script.expect("VORIX", "Next click in graphics window will define a new center point", wxID_OK);
    send(wxEVT_BUTTON, id::RightSetCenter, bar);
  }
  EXPECT_EQ(sb.cursormode, kCursorModeCentre);
  EXPECT_EQ(sb.savecursor, kCursorModeIndex);
}

TEST_F(Bars, RescaleButtonsZoomByTheFieldsPercentage)
{
  open("halite.vxm");
  sb.scalemode = 0;
  double r = sb.rescale;
  rescaleField(bar)->ChangeValue("10");
  send(wxEVT_BUTTON, id::RightEnlarge, bar);
  EXPECT_NEAR(sb.rescale, r * 1.1, 1e-12);
  send(wxEVT_BUTTON, id::RightShrink, bar);
  EXPECT_NEAR(sb.rescale, r, 1e-12);
  rescaleField(bar)->ChangeValue("");
  send(wxEVT_BUTTON, id::RightEnlarge, bar);
  EXPECT_NEAR(sb.rescale, r * 1.05, 1e-12);
  r = sb.rescale;
  for (const char* bad : {"abc", "-150"}) {
    SCOPED_TRACE(bad);
    rescaleField(bar)->ChangeValue(bad);
    ModalScript script;
    script.expect(kRefusalTitle, "", wxID_OK);
    send(wxEVT_BUTTON, id::RightShrink, bar);
  }
  EXPECT_EQ(sb.rescale, r);
  // Fixed factors: all three grow.
  sb.scalemode = 2;
  const double scr = sb.scalescr, pr = sb.scalepr;
  rescaleField(bar)->ChangeValue("10");
  send(wxEVT_BUTTON, id::RightEnlarge, bar);
  EXPECT_NEAR(sb.scalescr, scr * 1.1, 1e-12);
  EXPECT_NEAR(sb.scalepr, pr * 1.1, 1e-12);
}

TEST_F(Bars, HelpOfTheRightBarShowsAlsoDuringARotationThatOfTheEpitaxyBarNot)
{
  open();
  std::vector<std::string> shown;
  SetHelpDisplay([&shown](const wxString& page) { shown.push_back(page.utf8_string()); });
  shell.rotating = true;
  send(wxEVT_BUTTON, id::RightHelp, bar);
  send(wxEVT_BUTTON, kIdHelp, g->EpiBar());
  shell.rotating = false;
  send(wxEVT_BUTTON, kIdHelp, g->EpiBar());
  SetHelpDisplay({});
  EXPECT_EQ(shown, (std::vector<std::string>{"hidd_dlgbar3.htm", "dialog_bar_epitaxial.htm"}));
}

TEST_F(Bars, ClinoAndSymmetryBoxesFollowTheState)
{
  open("halite.vxm");
  // Calculate without data only brings the Clino View box in line.
  sb.calcstate = 0;
  clinoBox(bar)->SetValue(sb.clino == 0);
  command(g, id::Calculate);
  EXPECT_EQ(clinoBox(bar)->GetValue(), sb.clino != 0);
  EXPECT_EQ(sb.calcstate, 0);
  sb.calcstate = 2;
  const int clino = sb.clino;
  send(wxEVT_CHECKBOX, id::RightClino, clinoBox(bar), clino ? 0 : 1);
  EXPECT_EQ(sb.clino, clino ? 0 : 1);
  EXPECT_EQ(clinoBox(bar)->GetValue(), sb.clino != 0);
  command(g, id::ClinoView);
  EXPECT_EQ(sb.clino, clino);
  EXPECT_EQ(clinoBox(bar)->GetValue(), sb.clino != 0);
  command(g, id::SymElements);
  EXPECT_EQ(sym3dBox(bar)->GetValue(), cb.showsym != 0);
  send(wxEVT_CHECKBOX, id::RightSym3D, sym3dBox(bar), 0);
  EXPECT_EQ(cb.showsym, 0);
}

// "Original" and "Initial" act only on a calculated crystal, as Shift+O and Shift+I
// do; they turn the view, which no data file holds.
TEST_F(Bars, OrientationButtonsResetTheViewOnceCalculated)
{
  open("halite.vxm");
  ASSERT_EQ(sb.calcstate, 2);
  auto turn = [] {
    unitmat(sb.viewmat);
    rotviewabout(3, 30.0);
    rotmodel(0);
    unitmat(sb.viewmat);
  };
  turn();
  double turned[9];
  std::memcpy(turned, sb.keptmat, sizeof turned);
  sb.calcstate = 1;
  markunchanged();
  send(wxEVT_BUTTON, id::RightOriginal, bar);
  EXPECT_FALSE(datasetchanged()) << "not calculated: nothing happens";
  for (int i = 0; i < 9; i++) EXPECT_EQ(sb.keptmat[i], turned[i]) << i;

  sb.calcstate = 2;
  send(wxEVT_BUTTON, id::RightOriginal, bar);
  EXPECT_FALSE(datasetchanged());  // the view turns; the data file holds no view
  double byButton[9];
  std::memcpy(byButton, sb.keptmat, sizeof byButton);
  turn();
  command(g, id::KeyOriginal);
  for (int i = 0; i < 9; i++) EXPECT_NEAR(sb.keptmat[i], byButton[i], 1e-9) << i;

  turn();
  markunchanged();
  send(wxEVT_BUTTON, id::RightInitial, bar);
  EXPECT_FALSE(datasetchanged());
  for (int i = 0; i < 9; i++) EXPECT_NEAR(sb.keptmat[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12) << i;
  EXPECT_EQ(clinoBox(bar)->GetValue(), sb.clino != 0);
}

}  // namespace vx::test
