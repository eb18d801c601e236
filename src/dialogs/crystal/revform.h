// Crevform, "Add/Revise Form": the record dialog of one form of the current crystal
// in the standard mode (Miller indices), opened by the forms list and the graphics
// window's add-form and revise-form commands. It steps through the crystal's forms
// with Last Form and Next Form, appends a form when Next is pressed on the last one,
// and removes a form it appended again on Cancel. Qrevform (below) is the same
// dialog for a normal in the Cartesian mode, through the hook of the indices' fields;
// RunFormRecord opens the one of the mode.
#pragma once

#include <memory>

#include <wx/string.h>

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/revform_data.h"

namespace vx {

class Crevform : public Recordialog {
public:
  static constexpr int kIdTitle = 6018, kIdBlank = 9157, kIdHText = 6033, kIdKText = 6034, kIdLText = 6035;
  static constexpr int kIdIndText = 6020, kIdH = 6019, kIdK = 6036, kIdL = 6037;
  static constexpr int kIdDistText = 6038, kIdDist = 6039, kIdLetterText = 6001, kIdLetter = 6052;
  static constexpr int kIdRates = 6051;
  static constexpr ColourRowIds kColourIds = {6032, 6042, 6043, 6044, 6045, 6046};
  static constexpr int kIdPatText = 6047, kIdPattern = 6048, kIdPenText = 6049, kIdPen = 6050;

  Crevform();

  // form: 1-based table position of a form of the current crystal (cb.ixtl); adding
  // 1 when the caller has just appended it (appendform) and it is to go again unless
  // kept. Returns 1 when the dialog ended with OK (the form is stored), else 0.
  int RunDialog(int form, int adding, wxWindow* parent);

  void OnRateConstants(wxCommandEvent& event);

  const RecordNavigator& Navigator() const { return nav; }

protected:
  // The dialog of the mode: its title and the adapter of its table.
  Crevform(DialogTitle title, std::unique_ptr<FormAdapter> table);

  // The hook of the mode: the indices' row in the grid under the column heads (here
  // the indices).
  virtual void CreateIndexFields(wxSizer* grid, const int (&ids)[3]);
  FormAdapter& Table() { return *table; }

  void ReadOtherFields() override;
  void ShowOtherFields() override;
  void UpdateTitle() override;

private:
  void CreateControls() override;

  DialogTitle title;
  std::unique_ptr<FormAdapter> table;
  RecordNavigator nav;
  wxString shownletter;    // the letter field's text when last filled

  wxDECLARE_EVENT_TABLE();
};

// Qrevform, "Add/Revise Form (Cartesian)": the form record dialog of the Cartesian
// mode. A form is given by the normal of its faces (stored as a unit vector) instead
// of Miller indices; everything else is Crevform's.
class Qrevform : public Crevform {
public:
  Qrevform();

private:
  void CreateIndexFields(wxSizer* grid, const int (&ids)[3]) override;
};

// The form record dialog of the data set's mode on form `form` of the current crystal
// (Qrevform in the Cartesian mode, Crevform otherwise); its RunDialog's result.
int RunFormRecord(int form, int adding, wxWindow* parent);

}  // namespace vx
