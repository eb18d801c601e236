// The New wizard: the questions before the data set is replaced, a reset model, the
// display defaults on request, then title and axes, symmetry and forms, each repeated
// until it holds what a crystal needs or the user gives up.
#include "app/newdataset.h"

#include <memory>

#include <wx/filename.h>
#include <wx/utils.h>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/spgrpdlg.h"
#include "dialogs/crystal/symct.h"
#include "dialogs/crystal/sympoint.h"
#include "dialogs/crystal/titleaxes.h"
#include "files/datafiletext.h"
#include "files/defaults.h"

namespace vx {

namespace {

// The crystal-data dialogs of the program.
class ProgramDialogs : public NewDialogs {
public:
  void titleaxes(wxWindow* parent) override { runone<CTitleAxes>(parent); }
  void pointsymmetry(wxWindow* parent) override { runone<Csympt>(parent); }
  void cartsymmetry(wxWindow* parent) override { runone<Csymct>(parent); }
  void spacegroup(wxWindow* parent) override { runone<Cspgp>(parent); }
  void formlist(wxWindow* parent) override { runone<Cformlist>(parent); }
};

ProgramDialogs programdialogs;
NewDialogs* installed = &programdialogs;

constexpr const char* kUntitled = "Untitled.vxm";

// The class codes a main crystal may have: the 32 classes and the alternative settings.
bool knownclass(int code)
{
  return (code >= 1 && code <= 32) || code == 111 || code == 112 || code == 113 || code == 119 || code == 126;
}

// The display defaults: the configuration's copy, else the DEFAULTS file, which is
// then copied into the configuration.
void readdisplaydefaults()
{
  if (cfgreaddef()) return;
  readdefaults();
  cfgwritedef();
}

// A question of the wizard with an empty caption.
ui::Answer ask(ui::Ask kind, const char* text) { return ui::question(kind, "", text); }

// The symmetry step of a mode: its dialog, whether the main crystal now has the
// symmetry that mode needs, and what the user is told when it has none.
struct SymmetryStep {
  void (NewDialogs::*run)(wxWindow* parent);
  bool (*done)();
  const char* missing;
};

const SymmetryStep kPointSymmetry = {&NewDialogs::pointsymmetry, [] { return knownclass(cb.xtlclass(1)); },
                                     "Symmetry group must be selected"};
const SymmetryStep kCartSymmetry = {&NewDialogs::cartsymmetry, [] { return !cb.symfile(1).empty(); },
                                    "Symmetry file must be selected"};

// Repeats the symmetry dialog of the data set's mode (ofmode, asked again at each try)
// until the main crystal has a symmetry; false when the user gives up.
bool symmetrystep(NewDialogs& d, wxWindow* parent)
{
  for (;;) {
    const SymmetryStep* step = ofmode(&kPointSymmetry, &kCartSymmetry);
    (d.*step->run)(parent);
    if (step->done()) return true;
    if (ask(ui::Ask::OkCancel, step->missing) != ui::Answer::Ok) return false;
  }
}

// Repeats the forms step until the main crystal has forms; false when the user gives up.
bool formsstep(NewDialogs& d, wxWindow* parent)
{
  for (;;) {
    if (ask(ui::Ask::YesNo, "Do you want to use a Donnay-Harker list of forms (you must know the space group)?") ==
        ui::Answer::Yes) {
      d.spacegroup(parent);
    } else {
      cb.ixtl = 1;
      d.formlist(parent);
    }
    if (cb.formlast(1) != 0) return true;
    if (ask(ui::Ask::OkCancel, "Forms must be entered") != ui::Answer::Ok) return false;
  }
}

// The path of the new data set: the name in the data directory (the current directory
// when none is set).
wxString untitledpath()
{
  wxString dir = wxs(sb.workdir.c_str());
  if (dir.empty()) dir = wxGetCwd();
  return wxFileName(dir, kUntitled).GetFullPath();
}

}  // namespace

void SetNewDialogs(NewDialogs* dialogs) { installed = dialogs ? dialogs : &programdialogs; }

void NewDataSet(wxWindow* parent, bool fromgraphics)
{
  if (!DataCommandAllowed()) return;
  if (!AskSaveOrientation()) return;
  if (datasetchanged() && !AskSaveChanges()) return;

  // What New replaces, put back when it ends early: the model, the data set's name,
  // path and state, and how its drawing is displaced and zoomed. (Display settings
  // read from DEFAULTS on request stay.)
  auto keptmodel = std::make_unique<CrystalBlock>(cb);
  const auto keptname = sb.dataname, keptpath = sb.datapath;
  const int keptcalc = sb.calcstate;
  const double keptorigin[2] = {sb.origin[0], sb.origin[1]}, keptrescale = sb.rescale;
  auto putback = [&] {
    cb = *keptmodel;
    sb.dataname = keptname;
    sb.datapath = keptpath;
    sb.calcstate = keptcalc;
    sb.origin[0] = keptorigin[0];
    sb.origin[1] = keptorigin[1];
    sb.rescale = keptrescale;
    if (GraxFrame* g = graxframe()) g->UpdateRightBarFields();  // DEFAULTS may have been read
  };

  resetnewmodel();
  switch (ask(ui::Ask::YesNoCancel,
              "Entry of new data set - will step through Title/Axes, Symmetry and Forms dialogs - do you want to "
              "read default display variables ?")) {
    case ui::Answer::Cancel: putback(); return;
    case ui::Answer::Yes: readdisplaydefaults(); break;
    default: break;
  }

  NewDialogs& d = *installed;
  d.titleaxes(parent);  // OK or Cancel: New goes on
  if (!symmetrystep(d, parent) || !formsstep(d, parent)) {
    putback();
    return;
  }

  sb.calcstate = 1;
  if (ask(ui::Ask::YesNo, "New input completed - calculate now ?") == ui::Answer::Yes) {
    sb.iabort = 0;
    calcxtl();
    if (sb.iabort == 0) sb.calcstate = 2;
  }
  sb.dataname.set(kUntitled);
  sb.datapath.set(utf8(untitledpath()).c_str());
  markunsaved();
  ShowDataSet(DataFile::Proposed);  // the first save asks for a name
}

}  // namespace vx
