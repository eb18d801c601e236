// Import: the questions before the data set is replaced, replace or add, the reader of
// the import type, and the data set shown (replacing) or the new epitaxial crystal
// placed on its host (adding).
#include "app/importfile.h"

#include <wx/filefn.h>
#include <wx/filehistory.h>

#include "app/datasets.h"
#include "app/epibar.h"
#include "app/graxframe.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/guests.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/import/butimport.h"
#include "files/datafiletext.h"
#include "files/modeltxn.h"
#include "files/startup.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kToStandard =
    "VORIX is in DUZUVA mode and imports are crystallographic - do you want to switch to standard mode ?";
constexpr const char* kReplaceOrAdd =
    "Crystal(s) are already present - do you want to replace them (Yes) or add an epitaxial crystal (No) ?";
constexpr const char* kCalculate = "The file %s has been imported - calculate now ?";

// The relation a guest read from a file starts with: host face (0 0 -1) with the
// direction [0 1 0] in it, guest face (0 0 1) with [0 1 0], no distance, no translation.
void presetrelation(int n)
{
  static constexpr int kRel[2][2][3] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}};
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++) cb.epirel(k, kind, side, n) = kRel[side - 1][kind - 1][k - 1];
  cb.epidist(n) = 0.0;
  cb.epitype(n) = 0;
  cb.epitrans(1, n) = cb.epitrans(2, n) = 0.0;
  cb.epitrflag(n) = 0;
}

// The end of the adding road: the right bar's fields, and the host's data file first
// in the recent files. Only a data file Open Recent can read goes there (a data set
// imported in place of another has none until it is saved: ShowDataSet keeps it out).
void finishadding()
{
  if (GraxFrame* g = graxframe()) g->UpdateRightBarFields();
  const wxString path = wxs(sb.datapath.c_str());
  if (sb.recentfiles && HasDataFile() && wxFileExists(path)) sb.recentfiles->AddFileToHistory(path);
}

// Adding: the guest read is placed by the relations dialog. OK keeps it, and the data
// set, which its data file no longer holds, is changed; Cancel drops the import.
bool placeguest(int n)
{
  presetrelation(n);
  // The relations dialog of the mode the import ran in: the standard one, the
  // Cartesian mode having been left before it.
  const bool kept = RunEpiRelations(nullptr) == 1;
  if (!kept) return false;
  endadd(n, true);
  if (GraxFrame* g = graxframe()) {
    g->RefillFormsBar();
    UpdateEpitaxyBar();
  }
  return true;
}

// Replacing: the data set takes the import file's name with the data-file extension,
// counts as changed until saved (it has no data file yet) and is calculated on request.
void replaced()
{
  Str<224> from = sb.imppath;  // newext may write into its path argument
  Str<256> path;
  newext(path, from, ".vxm");
  markunsaved();
  if (sb.impdefaults) readstoreddefaults();
  cb.nxtl = 1;
  RememberFilePath(wxs(path.c_str()));
  sb.calcstate = 1;
  if (ui::question(ui::Ask::YesNo, "", strformat(kCalculate, sb.dataname.c_str())) == ui::Answer::Yes) {
    sb.iabort = 0;
    calcxtl();
    if (sb.iabort == 0) sb.calcstate = 2;
  }
  ShowDataSet(DataFile::Proposed);  // the name is only proposed: the first save asks for one
}

// While an import runs, the graphics window may paint the emptied model: a box shown
// over it has the bars painted afresh, and the left bar's axes picture then shows the
// axes of no crystal, all in one point. An import that ends without a crystal puts
// the model back (ModelTxn) and has the picture drawn again from it; taken before the
// transaction, so that it acts after the model is back.
class RedrawnIfRefused {
public:
  ~RedrawnIfRefused()
  {
    if (kept) return;
    if (GraxFrame* g = graxframe()) g->RefreshIndicator();
  }
  void keep() { kept = true; }

private:
  bool kept = false;
};

}  // namespace

void ImportFile(int type)
{
  if (!DataCommandAllowed()) return;
  cddata();
  // The switch to the standard mode is made once the current data set has been saved
  // in its own mode, and is undone with the rest when nothing is imported.
  const bool tostandard = cb.cartmode != 0;
  if (tostandard && ui::question(ui::Ask::OkCancel, "", kToStandard) != ui::Answer::Ok) return;
  if (!AskBeforeReplace()) return;

  RedrawnIfRefused indicator;
  ModelTxn txn;  // whatever follows is undone unless the import ends with a crystal
  if (tostandard) cb.cartmode = 0;
  // Crystals are present only while a data set is: not in the start-up window.
  const bool adding = sb.calcstate != 0 && cb.nxtl > 0 && ui::question(ui::Ask::YesNo, "", kReplaceOrAdd) == ui::Answer::No;
  int guest = 0;
  if (adding) {
    // Twins and guests exclude each other; addguest checks the room of the tables.
    if (!asktwins() || (guest = addguest()) == 0) return;
  } else {
    resetforimport();
  }
  shell.busy = true;
  const bool read = readimport(type);
  shell.busy = false;
  if (!read) return;  // the reader or the driver has said why
  if (adding) {
    if (!placeguest(guest)) return;
    txn.commit();
    indicator.keep();
    finishadding();
  } else {
    txn.commit();
    indicator.keep();
    replaced();
  }
}

void ImportCommand(wxWindow* parent)
{
  if (!DataCommandAllowed()) return;
  const int type = runone<Cbutimport>(parent);
  if (type >= 0) ImportFile(type);
}

}  // namespace vx
