// The window-free half of the form record dialogs (Miller indices in the standard
// mode, a normal in the Cartesian mode): the edited copy of one form of the shared
// form table, the adapter the record navigator steps through the current crystal's
// forms with, and the appending and removing of forms that the forms list shares.
#pragma once

#include <string>

#include "dialogs/base/recnav_data.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

// What the dialog shows of one form.
struct FormEdit {
  int hkl[3] = {1, 0, 0};          // standard mode: indices
  double cart[3] = {1.0, 0.0, 0.0};  // Cartesian mode: the normal as typed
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

class FormAdapter : public RecordAdapter {
public:
  explicit FormAdapter(bool cartesian) : cartesian(cartesian) {}

  int first() const override;
  int last() const override;
  bool append() override { return appendform("forms"); }
  void remove(int n) override { dropform(n); }
  void load(int n) override;
  // A difference of at most eps in the central distance alone is no change.
  bool changed(int n) const override;
  // Refuses indices that are all zero (a normal shorter than 0.001 in each component)
  // with "Indices cannot all be zero", and a central distance that is not positive
  // (distrefusal); a normal is stored as a unit vector. The
  // growth-zone defaults of a new form are set under the growth laws 1 and 2.
  std::string store(int n, bool isnew) override;

  FormEdit edit;

private:
  bool cartesian;
};

// Title line of the record dialog: "Add form number 3" / "Revise form number 3".
std::string formtitle(const RecordNavigator& nav);

}  // namespace vx
