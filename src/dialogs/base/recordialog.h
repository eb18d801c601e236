// Recordialog: the window half of a record dialog (the record side of the
// list/record dialogs). It moves the edited copy between the fields and the copy
// through the fields' validators, which leave the value of a field the user did not
// touch alone (a real shown with six digits does not change the record by being
// shown). Every field is validated (number, range) before anything is read, and a
// refused one keeps the dialog on the record.
//
// A record dialog derives from it, builds its controls in CreateControls (each field
// made and bound by the kit's calls, validialog.h steps 4-5: CreateNumField,
// AddNumberRow, AddIndexRow, CreateColourRow, CreatePatternChoice, or a CreateField
// after its CreateLabelled label, bound with Attach*; its Last and Next buttons from
// CreateMoveButtons)
// and names the RecordNavigator (recnav_data.h) it drives with Drive(); its run opens
// the record and calls RunRecord. OK, Last, Next and Cancel then move the navigator;
// a dialog with its own driver overrides the four *Record hooks instead. OK is the
// kit's: the fields are taken, then OkRefusal stores the record. A store's refusal,
// which OK, Last and Next return, is shown by the kit (ShowRefusal, titled
// kRefusalTitle) with the dialog left open on the record.
#pragma once

#include <wx/string.h>

class wxBoxSizer;

#include "dialogs/base/recnav_data.h"
#include "dialogs/base/validialog.h"

namespace vx {

// The ids of the Last and Next buttons of every record dialog.
inline constexpr int kIdRecordLast = 6040, kIdRecordNext = 6041;


class Recordialog : public Validialog, public RecordView {
public:
  bool ReadFields() override;
  void ShowFields() override;
  bool AskSave() override;

  void OnLast(wxCommandEvent& event);
  void OnNext(wxCommandEvent& event);

protected:
  // The navigator the OK, Last, Next and Cancel of the dialog move (set by the
  // derived dialog's constructor).
  void Drive(RecordNavigator& n) { navigator = &n; }
  // Shows the dialog on the record the caller has opened in the navigator: the
  // window (title, help key), its controls, the record; true when OK ended it.
  // Otherwise, and when the window cannot be made, the navigator's Cancel drops
  // what this opening appended.
  bool RunRecord(wxWindow* parent, const wxString& title, const wxString& titlekey, const wxString& question);
  virtual void CreateControls() = 0;
  // The Last and Next buttons side by side, labelled as given, each with the border
  // on the sides of flags.
  wxBoxSizer* CreateMoveButtons(const wxString& last, const wxString& next, int border, int flags);
  // OK's store, once the fields are taken: the record's other fields, then OkRecord.
  Refusal OkRefusal() override;
  // The moves; the navigator's by default. OkRecord returns the store's refusal,
  // empty when the record is stored; LastRecord and NextRecord the move with its
  // refusal.
  virtual std::string OkRecord() { return navigator->ok(); }
  virtual RecordMove LastRecord() { return navigator->previous(); }
  virtual RecordMove NextRecord() { return navigator->next(); }
  virtual void CancelRecord() { navigator->cancel(); }
  // The question asked before a changed or new record is left.
  void SetSaveQuestion(const wxString& q) { savequestion = q; }
  // Fields the validators do not cover (a letter), both directions.
  virtual void ReadOtherFields() {}
  virtual void ShowOtherFields() {}
  // Title line and button labels from the navigator's state.
  virtual void UpdateTitle() {}

private:
  wxString savequestion;
  RecordNavigator* navigator = nullptr;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
