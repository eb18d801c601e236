// The New wizard with stand-in dialogs: the questions in order and words, the steps
// repeated until they hold what a crystal needs, the new data set, and the data set
// put back when New ends early.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/initframe.h"
#include "app/newdataset.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx::test {

namespace {

// Dialogs that record their calls and store what a user would enter.
class Entries : public NewDialogs {
public:
  std::vector<std::string> calls;
  int symmetrytries = 1;  // the symmetry dialog stores a symmetry from this call on (none before)
  int formtries = 1;      // the forms dialogs store a form from this call on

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
    cb.formhkl(1, 1) = 1;
    cb.formhkl(1, 2) = cb.formhkl(1, 3) = 0;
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
};

}  // namespace

// Yes or No to the last question: the data set is Untitled.vxm in the data directory,
// changed, and calculated only after Yes.
TEST_F(NewWizard, EntersCalculatesAndShowsUntitled)
{
  start();
  for (bool calculate : {true, false}) {
    SCOPED_TRACE(calculate);
    entries.restart();
    sb.changed = 0;
    sb.calcstate = 0;
    cb.ncorn = 0;
    sb.workdir.set(dir.c_str());
    ModalScript script;
    script.expect("", kDefaults, wxID_NO).expect("", kDonnay, wxID_NO).expect("", kCalculate,
                                                                             calculate ? wxID_YES : wxID_NO);
    NewDataSet(startup(), false);
    EXPECT_EQ(entries.calls, (std::vector<std::string>{"title", "point", "forms"}));
    EXPECT_STREQ(sb.dataname.c_str(), "Untitled.vxm");
    EXPECT_EQ(sb.datapath.c_str(), dir + "/Untitled.vxm");
    EXPECT_EQ(sb.changed, 1);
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
  script.expect("", kDefaults, wxID_NO)
      .expect("", "Symmetry file must be selected", wxID_OK)
      .expect("", kDonnay, wxID_YES)
      .expect("", "Forms must be entered", wxID_OK)
      .expect("", kDonnay, wxID_NO)
      .expect("", kCalculate, wxID_NO);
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
  const std::string cube = writeCube("cube.vxm");  // before start: it clears the model
  start();
  openFile(cube);
  ASSERT_EQ(sb.calcstate, 2);
  const int forms = cb.nform, corners = cb.ncorn;
  struct Row {
    const char* name;
    std::function<void(ModalScript&)> script;
  } rows[] = {
      {"display question", [](ModalScript& s) { s.expect("", kDefaults, wxID_CANCEL); }},
      {"symmetry box",
       [](ModalScript& s) {
         s.expect("", kDefaults, wxID_NO).expect("", "Symmetry group must be selected", wxID_CANCEL);
       }},
      {"forms box",
       [](ModalScript& s) {
         s.expect("", kDefaults, wxID_NO).expect("", kDonnay, wxID_NO).expect("", "Forms must be entered", wxID_CANCEL);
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
    EXPECT_EQ(sb.changed, 0);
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
  script.expect("", kDefaults, wxID_NO).expect("", kDonnay, wxID_NO).expect("", kCalculate, wxID_NO);
  NewDataSet(startup(), false);
  EXPECT_EQ(wxString::FromUTF8(sb.datapath.c_str()), wxFileName(wxGetCwd(), "Untitled.vxm").GetFullPath());
}

}  // namespace vx::test
