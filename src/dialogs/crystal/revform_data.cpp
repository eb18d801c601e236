/*
 * Moves one form between the shared form table and the dialog's edited copy, and appends or
 * removes forms of crystal cb.ixtl. FormAdapter does the common work in load, changed and store
 * and leaves the direction to four virtual methods, which CartFormAdapter overrides to use a
 * normal instead of indices. The table counts components from 1 and the edited arrays from 0,
 * hence the k + 1.
 */
#include "dialogs/crystal/revform_data.h"

#include <cmath>
#include <cstdio>

#include "core/addform.h"
#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "dialogs/base/rgb_data.h"

namespace vx {

bool appendform(const char* what)
{
  if (!formroom(what)) return false;
  if (!insformslot()) return false;
  // The counts go up after both checks have passed, so a false return leaves them alone. A crystal
  // with forms 3 to 4 gets form 5 and keeps its formfirst of 3.
  cb.nform++;
  int n = ++cb.formlast(cb.ixtl);
  if (cb.formfirst(cb.ixtl) < 1) cb.formfirst(cb.ixtl) = n;  // the crystal's first form
  cb.formdist(n) = 1.0;
  for (int k = 1; k <= 3; k++) {
    cb.formhkl(n, k) = k == 1 ? 1 : 0;
    cb.formcart(n, k) = k == 1 ? 1.0 : 0.0;
  }
  return true;
}

void dropform(int n)
{
  int x = cb.ixtl;
  // A position outside the current crystal is ignored, so another crystal's form cannot be removed
  // by it.
  if (n < cb.formfirst(x) || n > cb.formlast(x)) return;
  // delform is given the offset from the crystal's first form: form 7 of a crystal that starts at
  // 5 is 2.
  delform(n - cb.formfirst(x));
  delformslot();
  cb.nform--;
}

int FormAdapter::first() const { return cb.formfirst(cb.ixtl); }
int FormAdapter::last() const { return cb.formlast(cb.ixtl); }

void FormAdapter::load(int n)
{
  loaddirection(n);
  edit.dist = cb.formdist(n);
  edit.pattern = cb.formpat(n);
  edit.colour = rgbof(cb.formcolor(n));
  edit.pen = cb.formpen(n);
  edit.letter = cb.formletter(n).c_str();
}

bool FormAdapter::changed(int n) const
{
  if (std::fabs(cb.formdist(n) - edit.dist) > sb.eps) return true;
  if (directionchanged(n)) return true;
  return edit.pattern != cb.formpat(n) || edit.colour != rgbof(cb.formcolor(n)) || edit.pen != cb.formpen(n) ||
         edit.letter.substr(0, 1) != cb.formletter(n).c_str();
}

std::string FormAdapter::store(int n, bool isnew)
{
  // Both refusals come before the first write, so a refused form keeps all its stored values.
  if (directionzero()) return kZeroIndices;
  if (std::string why = distrefusal(edit.dist); !why.empty()) return why;
  cb.formdist(n) = edit.dist;
  storedirection(n);
  cb.formpat(n) = edit.pattern;
  cb.formpen(n) = edit.pen;
  cb.formcolor(n) = rgbpack(edit.colour);
  // Limited to new forms, so that revising one does not put its growth parameters back to the
  // defaults.
  if (isnew && (cb.zonegrowth == 1 || cb.zonegrowth == 2)) formgrowdef(n);
  cb.formletter(n) = edit.letter.substr(0, 1).c_str();
  return {};
}

void FormAdapter::loaddirection(int n)
{
  for (int k = 0; k < 3; k++) edit.hkl[k] = cb.formhkl(n, k + 1);
}

bool FormAdapter::directionchanged(int n) const
{
  for (int k = 0; k < 3; k++)
    if (edit.hkl[k] != cb.formhkl(n, k + 1)) return true;
  return false;
}

bool FormAdapter::directionzero() const { return edit.hkl[0] == 0 && edit.hkl[1] == 0 && edit.hkl[2] == 0; }

void FormAdapter::storedirection(int n)
{
  for (int k = 0; k < 3; k++) cb.formhkl(n, k + 1) = edit.hkl[k];
}

void CartFormAdapter::loaddirection(int n)
{
  for (int k = 0; k < 3; k++) cart[k] = cb.formcart(n, k + 1);
}

bool CartFormAdapter::directionchanged(int n) const
{
  for (int k = 0; k < 3; k++)
    if (cart[k] != cb.formcart(n, k + 1)) return true;
  return false;
}

bool CartFormAdapter::directionzero() const { return cartzero(cart); }

void CartFormAdapter::storedirection(int n)
{
  double unit[3];
  // store has already refused a zero vector, so there is a length to divide by: (0, 3, 4) has
  // length 5 and is stored as (0, 0.6, 0.8).
  cartunit(cart, unit);
  for (int k = 0; k < 3; k++) cb.formcart(n, k + 1) = unit[k];
}

std::string formtitle(const RecordNavigator& nav)
{
  char line[64];
  std::snprintf(line, sizeof line, "%s form number %d", nav.verb(), nav.shown());
  return line;
}

}  // namespace vx
