// The New wizard with stand-in dialogs: the questions in order and words, the steps
// repeated until they hold what a crystal needs, the new data set, and the data set
// put back when New ends early.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/newdataset.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

// Dialogs that record their calls and store what a user would enter.
class Entries : public NewDialogs {
public:
  std::vector<std::string> calls;
  int symmetrytries = 1;  // the symmetry dialog stores a symmetry from this call on (none before)
  int formtries = 1;      // the forms dialogs store a form from this call on
  int hkl[3] = {1, 0, 0};  // the form they store

  void restart()
  {
    calls.clear();
    symcalls = formcalls = 0;
  }

  void titleaxes(wxWindow*) override
  {
    calls.push_back("title");
    cb.xtltitle(1).set("Cube");
    cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
    cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  }
  void pointsymmetry(wxWindow*) override
  {
    calls.push_back("point");
    cb.xtlclass(1) = ++symcalls >= symmetrytries ? 32 : 0;
  }
  void cartsymmetry(wxWindow*) override
  {
    calls.push_back("cartesian");
    cb.symfile(1).set(++symcalls >= symmetrytries ? "m-3m.sym" : "");
  }
  void spacegroup(wxWindow*) override
  {
    calls.push_back("spacegroup");
    addform();
  }
  void formlist(wxWindow*) override
  {
    calls.push_back("forms");
    addform();
  }

private:
  int symcalls = 0, formcalls = 0;
  void addform()
  {
    if (++formcalls < formtries) return;
    cb.nform = 1;
    for (int k = 1; k <= 3; k++) cb.formhkl(1, k) = hkl[k - 1];
    cb.formdist(1) = 1.0;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 1;
  }
};

const char* kDefaults =
    "Entry of new data set - will step through Title/Axes, Symmetry and Forms dialogs - do you want to read "
    "default display variables ?";
const char* kDonnay = "Do you want to use a Donnay-Harker list of forms (you must know the space group)?";
const char* kCalculate = "New input completed - calculate now ?";

class NewWizard : public AppTest {
protected:
  Entries entries;
  void SetUp() override
  {
    AppTest::SetUp();
    SetNewDialogs(&entries);
  }
  void TearDown() override
  {
    SetNewDialogs(nullptr);
    AppTest::TearDown();
  }
  wxWindow* startup() { return sb.initframe; }
  // A new data set entered, calculated and shown, from the graphics window when there
  // is one.
  void enternew()
  {
    entries.restart();
    markunchanged();
    ModalScript script;
    script.expect("VORIX", kDefaults, wxID_NO).expect("VORIX", kDonnay, wxID_NO).expect("VORIX", kCalculate, wxID_YES);
    GraxFrame* g = graxframe();
    if (g)
      NewDataSet(g, true);
    else
      NewDataSet(startup(), false);
  }
};

// The picture kept by the graphics window.
wxImage keptimage()
{
  GraxFrame* g = graxframe();
  return g && g->keptbitmap ? g->keptbitmap->ConvertToImage() : wxImage();
}

bool sameimage(const wxImage& a, const wxImage& b)
{
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// What the Save As dialog was shown with; it answers with chosenPath.
struct NameDialog {
  int shown = 0;
  std::string name, folder;
  bool asksreplace = false;
};
NameDialog namedialog;

wxString choosename(wxFileDialog& dlg)
{
  namedialog.shown++;
  namedialog.name = dlg.GetFilename().utf8_string();
  namedialog.folder = dlg.GetDirectory().utf8_string();
  namedialog.asksreplace = dlg.HasFlag(wxFD_OVERWRITE_PROMPT);
  return wxString::FromUTF8(chosenPath);
}

}  // namespace

// Yes or No to the last question: the data set is Untitled.vxm in the data directory,
// changed, and calculated only after Yes.
TEST_F(NewWizard, EntersCalculatesAndShowsUntitled)
{
  start();
  for (bool calculate : {true, false}) {
    SCOPED_TRACE(calculate);
    entries.restart();
    markunchanged();
    sb.calcstate = 0;
    cb.ncorn = 0;
    sb.workdir.set(dir.c_str());
    ModalScript script;
    script.expect("VORIX", kDefaults, wxID_NO)
        .expect("VORIX", kDonnay, wxID_NO)
        .expect("VORIX", kCalculate, calculate ? wxID_YES : wxID_NO);
    NewDataSet(startup(), false);
    EXPECT_EQ(entries.calls, (std::vector<std::string>{"title", "point", "forms"}));
    EXPECT_STREQ(sb.dataname.c_str(), "Untitled.vxm");
    EXPECT_EQ(sb.datapath.c_str(), dir + "/Untitled.vxm");
    EXPECT_TRUE(datasetchanged());
    EXPECT_EQ(sb.calcstate, calculate ? 2 : 1);
    EXPECT_EQ(cb.ncorn, calculate ? 8 : 0);
    ASSERT_NE(graxframe(), nullptr);
    EXPECT_EQ(graxframe()->GetTitle(), "VORIX [Untitled.vxm]");
  }
}

// The symmetry and forms steps repeat after OK to their "must be" boxes; the Cartesian
// mode asks for a symmetry file; Yes to the Donnay-Harker question runs the space-group
// dialog.
TEST_F(NewWizard, StepsRepeatUntilTheyHoldACrystal)
{
  start();
  entries.symmetrytries = 2;
  entries.formtries = 2;
  cb.cartmode = 1;
  ModalScript script;
  script.expect("VORIX", kDefaults, wxID_NO)
      .expect("VORIX", "Symmetry file must be selected", wxID_OK)
      .expect("VORIX", kDonnay, wxID_YES)
      .expect("VORIX", "Forms must be entered", wxID_OK)
      .expect("VORIX", kDonnay, wxID_NO)
      .expect("VORIX", kCalculate, wxID_NO);
  NewDataSet(startup(), false);
  EXPECT_EQ(entries.calls,
            (std::vector<std::string>{"title", "cartesian", "cartesian", "spacegroup", "forms"}));
  EXPECT_STREQ(cb.symfile(1).c_str(), "m-3m.sym");
  EXPECT_EQ(sb.calcstate, 1);
  EXPECT_STREQ(sb.dataname.c_str(), "Untitled.vxm");
}

// A New that ends early (Cancel at the display question, or at a "must be" box) puts
// back the data set it would have replaced, so a later Save cannot write an empty
// model over the old file.
TEST_F(NewWizard, EndingEarlyPutsTheDataSetBack)
{
  ASSERT_NE(openCube(), nullptr);
  ASSERT_EQ(sb.calcstate, 2);
  const int forms = cb.nform, corners = cb.ncorn;
  struct Row {
    const char* name;
    std::function<void(ModalScript&)> script;
  } rows[] = {
      {"display question", [](ModalScript& s) { s.expect("VORIX", kDefaults, wxID_CANCEL); }},
      {"symmetry box",
       [](ModalScript& s) {
         s.expect("VORIX", kDefaults, wxID_NO).expect("VORIX", "Symmetry group must be selected", wxID_CANCEL);
       }},
      {"forms box",
       [](ModalScript& s) {
         s.expect("VORIX", kDefaults, wxID_NO)
             .expect("VORIX", kDonnay, wxID_NO)
             .expect("VORIX", "Forms must be entered", wxID_CANCEL);
       }},
  };
  entries.formtries = 100;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    entries.restart();
    entries.symmetrytries = std::string(r.name) == "symmetry box" ? 100 : 1;
    {
      ModalScript script;
      r.script(script);
      NewDataSet(graxframe(), true);
    }
    EXPECT_STREQ(sb.dataname.c_str(), "cube.vxm");
    EXPECT_EQ(sb.calcstate, 2);
    EXPECT_FALSE(datasetchanged());
    EXPECT_EQ(cb.nform, forms);
    EXPECT_EQ(cb.ncorn, corners);
    EXPECT_EQ(graxframe()->GetTitle(), "VORIX [cube.vxm]");
  }
}

// Without a data directory the new data set goes to the current directory, not to the
// root.
TEST_F(NewWizard, WithoutDataDirectoryTheCurrentOne)
{
  start();
  sb.workdir.set("");
  ModalScript script;
  script.expect("VORIX", kDefaults, wxID_NO).expect("VORIX", kDonnay, wxID_NO).expect("VORIX", kCalculate, wxID_NO);
  NewDataSet(startup(), false);
  EXPECT_EQ(wxString::FromUTF8(sb.datapath.c_str()), wxFileName(wxGetCwd(), "Untitled.vxm").GetFullPath());
}

// New from the graphics window showing a crystal: the window draws the new crystal at
// once, as Replot would, and not the crystal it replaced.
TEST_F(NewWizard, FromTheGraphicsWindowTheNewCrystalIsDrawn)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  const wxImage before = keptimage();
  ASSERT_TRUE(before.IsOk());
  entries.hkl[1] = entries.hkl[2] = 1;  // an octahedron in place of the cube
  enternew();
  ASSERT_EQ(graxframe(), g);
  ASSERT_EQ(sb.calcstate, 2);
  EXPECT_EQ(g->GetTitle(), "VORIX [Untitled.vxm]");
  const wxImage shown = keptimage();
  g->Replot();
  EXPECT_TRUE(sameimage(shown, keptimage()));
  EXPECT_FALSE(sameimage(shown, before));
  markunchanged();
}

// A new data set has no data file: whatever saves it first asks for its name in the
// Save As dialog, which would ask before replacing a file; an Untitled.vxm there (a
// crystal entered before) is never written over without it. Cancel there cancels the
// save and what asked for it. Once named, the data set saves to its file.
TEST_F(NewWizard, FirstSaveOfANewDataSetAsksForItsName)
{
  start();
  sb.workdir.set(dir.c_str());
  SetShellFileChooser(choosename);
  const std::string untitled = dir + "/Untitled.vxm";
  struct Route {
    const char* name;
    std::function<void(ModalScript&)> before;  // the questions up to the name dialog
    std::function<void()> act;
    std::function<void(ModalScript&)> after;  // the questions after a save
  } routes[] = {
      {"File > Save", [](ModalScript&) {}, [] { command(graxframe(), id::Save); }, [](ModalScript&) {}},
      {"the left bar's Save", [](ModalScript&) {}, [] { command(graxframe(), id::BarSave, true); },
       [](ModalScript&) {}},
      {"Yes to saving before New", [](ModalScript& s) { s.expect("Save changes to file:", "Untitled.vxm", wxID_YES); },
       [] { NewDataSet(graxframe(), true); }, [](ModalScript& s) { s.expect("VORIX", kDefaults, wxID_CANCEL); }},
      {"Yes to saving before the window closes",
       [](ModalScript& s) { s.expect("Save changes to file:", "Untitled.vxm", wxID_YES); },
       [] {
         graxframe()->Close(true);
         idle();
       },
       [](ModalScript&) {}},
  };
  int n = 0;
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    std::ofstream(untitled) << "the crystal entered before\n";
    enternew();
    ASSERT_NE(graxframe(), nullptr);
    ASSERT_TRUE(datasetchanged());
    const std::string named = dir + "/crystal" + std::to_string(++n) + ".vxm";
    for (bool cancel : {true, false}) {
      SCOPED_TRACE(cancel ? "Cancel in the name dialog" : "a name given");
      namedialog = {};
      chosenPath = cancel ? "" : named;
      {
        ModalScript script;
        r.before(script);
        if (!cancel) r.after(script);
        r.act();
      }
      EXPECT_EQ(namedialog.shown, 1);
      EXPECT_EQ(namedialog.name, "Untitled.vxm");
      EXPECT_EQ(namedialog.folder, dir);
      EXPECT_TRUE(namedialog.asksreplace);
      EXPECT_EQ(dev::slurp(untitled), "the crystal entered before\n");
      if (cancel) {
        // Nothing written and nothing done: the window, its data set and the question.
        ASSERT_NE(graxframe(), nullptr);
        EXPECT_EQ(graxframe()->GetTitle(), "VORIX [Untitled.vxm]");
        EXPECT_TRUE(datasetchanged());
        EXPECT_EQ(entries.calls.size(), 3u);  // no second New: only the first one's dialogs
        EXPECT_FALSE(std::filesystem::exists(named));
      } else {
        EXPECT_TRUE(std::filesystem::exists(named));
        EXPECT_STREQ(sb.datapath.c_str(), named.c_str());
        EXPECT_FALSE(datasetchanged());
        if (graxframe()) {
          EXPECT_EQ(graxframe()->GetTitle(), "VORIX [" + named.substr(dir.size() + 1) + "]");
        }
      }
    }
  }
  // Named once, the data set saves to its own file without the dialog.
  enternew();
  chosenPath = dir + "/named.vxm";
  command(graxframe(), id::Save);
  ASSERT_STREQ(sb.datapath.c_str(), chosenPath.c_str());
  namedialog = {};
  std::filesystem::remove(chosenPath);
  markunsaved();
  command(graxframe(), id::Save);
  EXPECT_EQ(namedialog.shown, 0);
  EXPECT_TRUE(std::filesystem::exists(chosenPath));
  EXPECT_FALSE(datasetchanged());
}

// A name typed without extension is completed; when the completed name is a file
// already there, the program asks before replacing it (the dialog could not), and No
// keeps the file and cancels the save.
TEST_F(NewWizard, FirstSaveAsksBeforeReplacingTheCompletedName)
{
  start();
  sb.workdir.set(dir.c_str());
  SetShellFileChooser(choosename);
  const std::string untitled = dir + "/Untitled.vxm";
  const std::string question = "The file " + untitled + " already exists. Do you want to replace it?";
  for (int answer : {wxID_NO, wxID_YES}) {
    SCOPED_TRACE(answer == wxID_YES ? "Yes" : "No");
    std::ofstream(untitled) << "the crystal entered before\n";
    enternew();
    chosenPath = dir + "/Untitled";
    {
      ModalScript script;
      script.expect("VORIX", question, answer);
      command(graxframe(), id::Save);
    }
    EXPECT_FALSE(std::filesystem::exists(chosenPath));
    EXPECT_EQ(dev::slurp(untitled) == "the crystal entered before\n", answer == wxID_NO);
    EXPECT_EQ(datasetchanged(), answer == wxID_NO);
  }
}

}  // namespace vx::test
