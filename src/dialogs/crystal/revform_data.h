// The window-free half of the form record dialogs (Miller indices in the standard
// mode, a normal in the Cartesian mode): the edited copy of one form of the shared
// form table, the adapters the record navigator steps through the current crystal's
// forms with (one a mode), and the appending and removing of forms that the forms
// list shares.
#pragma once

#include <string>

#include "dialogs/base/recnav_data.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

// What the dialog shows of one form; the Cartesian mode's normal is CartFormAdapter's.
struct FormEdit {
  int hkl[3] = {1, 0, 0};          // indices
  double dist = 1.0;               // central distance
  std::string letter;              // one character, or empty
  Rgb colour;
  int pattern = 0;                 // black-and-white pattern 0..15
  int pen = 0;
};

// Appends a form to the current crystal (after its last form, moving the later
// crystals' forms up) with central distance 1.0 and indices (1, 0, 0) or normal
// (1, 0, 0). A full table warns "Limit reached for <what>: <maxform>" and gives false.
bool appendform(const char* what);
// Removes form n of the current crystal; the later crystals' forms close the gap.
void dropform(int n);

// The forms of the standard mode, given by their Miller indices.
class FormAdapter : public RecordAdapter {
public:
  int first() const override;
  int last() const override;
  bool append() override { return appendform("forms"); }
  void remove(int n) override { dropform(n); }
  void load(int n) override;
  // A difference of at most eps in the central distance alone is no change.
  bool changed(int n) const override;
  // Refuses indices that are all zero ("Indices cannot all be zero"), and a central
  // distance that is not positive (distrefusal). The growth-zone defaults of a new
  // form are set under the growth laws 1 and 2.
  std::string store(int n, bool isnew) override;

  FormEdit edit;

protected:
  // The direction of the form in the mode, here its indices: from form n, compared
  // with it, all zero, into it.
  virtual void loaddirection(int n);
  virtual bool directionchanged(int n) const;
  virtual bool directionzero() const;
  virtual void storedirection(int n);
};

// The forms of the Cartesian mode, given by the normal of their faces: a normal
// shorter than 0.001 in each component is refused as indices all zero; it is stored
// as a unit vector. Everything else is FormAdapter's.
class CartFormAdapter : public FormAdapter {
public:
  double cart[3] = {1.0, 0.0, 0.0};  // the normal as typed

protected:
  void loaddirection(int n) override;
  bool directionchanged(int n) const override;
  bool directionzero() const override;
  void storedirection(int n) override;
};

// Title line of the record dialog: "Add form number 3" / "Revise form number 3".
std::string formtitle(const RecordNavigator& nav);

}  // namespace vx
