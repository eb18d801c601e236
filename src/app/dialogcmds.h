// The dialog commands of the graphics window's Input1, Input2, Display and Rotation
// menus, as one table: which dialog a command opens (in the standard and in the
// Cartesian mode) and what follows it. One handler runs any row; a row without a
// dialog in the current mode does nothing. The mode picks the dialog as it does for
// the record dialogs (dialogs/base/modedialog.h).
#pragma once

#include <span>

#include "app/menurules.h"
#include "dialogs/base/modedialog.h"

class wxWindow;

namespace vx {

class GraxFrame;

// Shows a dialog modally; true when OK ended it.
using DialogRun = bool (*)(wxWindow* parent);

// Creates dialog D, runs it, destroys it. Every dialog's RunDialog answers nonzero for OK.
template <class D>
bool rundialog(wxWindow* parent)
{
  return runone<D>(parent) != 0;
}

// What a row does around its dialog. "Always" steps follow OK and Cancel alike.
enum DialogStep : unsigned {
  kFirstCrystal = 1u << 0,   // before: the main crystal is the current one
  kOutBusy = 1u << 1,        // no repaints while the dialog runs; the window refreshed after
  kRecalc = 1u << 2,         // recalculated when automatic recalculation or the Auto box is on
  kRecalcOk = 1u << 3,       // the same, after OK only
  kRefreshNoCalc = 1u << 4,  // without automatic recalculation the window is refreshed
  kReplotOk = 1u << 5,       // replotted after OK
  kBarFields = 1u << 6,      // the right bar's field groups and values shown for the view settings
  kIndicator = 1u << 7,      // the left bar's orientation indicator repainted
  kIndicatorOk = 1u << 8,    // the same, after OK only
  kClinoBox = 1u << 9,       // the right bar's Clino View box shows clino
  kClinoBoxOk = 1u << 10,    // the same, after OK only
  kModelChoice = 1u << 11,   // the left bar's model choice shows the model mode
  kFormsList = 1u << 12,     // the right bar's forms list refilled
  kEpitaxyBar = 1u << 13,    // the epitaxy bar brought in line; a redraw asked for
  kRotateOk = 1u << 14,      // after OK the window shows and the continuous rotation runs
  kRefreshOk = 1u << 15,     // after OK the window refreshed while the right bar is shown
};

// The dialogs of a command in the two modes, the standard mode's and the Cartesian
// mode's; nullptr where a mode has none. Chosen by the data set's mode (ofmode).
struct DialogRuns {
  DialogRun standard;
  DialogRun cartesian;
};

// The runs of a command served by dialog C in both modes, or by C in the standard mode
// and its Cartesian Q in the Cartesian mode.
template <class C, class Q = C>
inline constexpr DialogRuns dialogs = {rundialog<C>, rundialog<Q>};

struct DialogRow {
  int id;
  DialogRuns runs;
  unsigned steps;  // DialogStep bits
  int alias = 0;   // a second command served by the same row (a bar button), or 0
};

// The table.
std::span<const DialogRow> DialogRows();
// The row of a command id (or its alias); nullptr when none.
const DialogRow* FindDialogRow(int id);
// The dialog the row opens in the current mode; nullptr when there is none.
DialogRun DialogOf(const DialogRow& row);
// Whether the command of id has its dialog in the current mode.
bool DialogAvailable(int id);
// Runs the row of id: its dialog, then its steps. Does nothing for a command without
// its dialog in the current mode.
void RunDialogCommand(GraxFrame* frame, int id);
// The same with a given row (the tests run rows of their own through it).
void RunDialogRow(GraxFrame* frame, const DialogRow& row);

// The update rule of a dialog command: enabled while its dialog is available;
// checked, when given, shows its state.
template <int Id>
bool dialogavailable(wxWindow*)
{
  return DialogAvailable(Id);
}
template <int Id>
constexpr MenuRule dialogrule(bool (*checked)(wxWindow*) = nullptr)
{
  return rule(Id, dialogavailable<Id>, checked);
}

}  // namespace vx
