// Recordialog: the window half of a record dialog (the record side of the
// list/record dialogs). It moves the edited copy between the fields and the copy
// through the fields' validators, which leave the value of a field the user did not
// touch alone (a real shown with six digits does not change the record by being
// shown). Every field is validated (number, range) before anything is read, and a
// refused one keeps the dialog on the record.
//
// A record dialog derives from it, binds its fields with the Attach* calls, and
// drives a RecordNavigator (recnav_data.h) from its Next, Last, OK and Cancel.
#pragma once

#include <wx/string.h>

#include "dialogs/base/recnav_data.h"
#include "dialogs/base/validialog.h"

namespace vx {

class Recordialog : public Validialog, public RecordView {
public:
  bool readfields() override;
  void showfields() override;
  bool asksave() override;

protected:
  // The question asked before a changed or new record is left.
  void SetSaveQuestion(const wxString& q) { savequestion = q; }
  // Fields the validators do not cover (a letter), both directions.
  virtual bool ReadOtherFields() { return true; }
  virtual void ShowOtherFields() {}
  // Title line and button labels from the navigator's state.
  virtual void UpdateTitle() {}
  // Integer typed into field id as far as it reads, else fallback (the swatch
  // follows the typing without touching the record).
  int TypedInt(int id, int fallback) const;
  // Text of text field id, empty when there is none.
  wxString FieldText(int id) const;

private:
  wxString savequestion;
};

}  // namespace vx
