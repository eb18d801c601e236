// New: the wizard that enters a data set through the crystal-data dialogs in turn
// (title and axes, symmetry, forms), calculates it after a question and shows it as
// "Untitled.vxm".
#pragma once

class wxWindow;

namespace vx {

// The dialogs New steps through, each run modally with the given parent; what they
// store is read from the model afterwards. The program's are the crystal-data dialogs;
// tests put their own in place.
class NewDialogs {
public:
  virtual ~NewDialogs() = default;
  virtual void titleaxes(wxWindow* parent) = 0;      // title, system and cell
  virtual void pointsymmetry(wxWindow* parent) = 0;  // point-group class (standard mode)
  virtual void cartsymmetry(wxWindow* parent) = 0;   // symmetry file (Cartesian mode)
  virtual void spacegroup(wxWindow* parent) = 0;     // Donnay-Harker forms of a space group
  virtual void formlist(wxWindow* parent) = 0;       // forms typed in
};

// The dialogs New runs; nullptr puts the program's back.
void SetNewDialogs(NewDialogs* dialogs);

// The wizard, from the start-up window (fromgraphics false) or the graphics window,
// whose window is the dialogs' parent. When it ends early, the data set it replaced
// is put back: model, name, path and calculation state.
void NewDataSet(wxWindow* parent, bool fromgraphics);

}  // namespace vx
