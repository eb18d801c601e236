/*
 * Moves the settings of one face or form fill between the shared records in cb and a FaceFill that
 * a dialog can edit. facefillof finds the slot, facefillin copies it out, and applyfacefill takes
 * the same slot number back with the edited copy. The slot number must still be valid then, so the
 * fill table should not change in between.
 */
#include "dialogs/base/facecurs_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validialog_data.h"

namespace vx {

int facefillof(int face, int form)
{
  // Keeps the search inside the table even if the count is above its capacity.
  int n = std::min(cb.nfill, cb.maxfill);
  for (int i = 1; i <= n; i++) {
    // Slots are tried in order, so a face fill in slot 2 wins over a form fill in slot 5. A slot
    // of any type other than 0 or 1 is passed over.
    if (cb.filltype(i) == 1) {
      if (cb.fillform(i) == form) return i;
    } else if (cb.filltype(i) == 0) {
      bool same = true;
      for (int k = 1; k <= 3; k++)
        same = same && (cb.cartmode ? std::fabs(cb.fillcart(k, i) - cb.facecart(face, k)) < sb.eps
                                    : cb.fillhkl(k, i) == cb.facehkl(face, k));
      if (same) return i;
    }
  }
  return 0;
}

std::string facelabel(int face)
{
  if (cb.cartmode)
    return strformat("Face no. %d  -  ( %s %s %s )", face, cartnumber("%7.4f", cb.facecart(face, 1)).c_str(),
                     cartnumber("%7.4f", cb.facecart(face, 2)).c_str(),
                     cartnumber("%7.4f", cb.facecart(face, 3)).c_str());
  return strformat("Face no. %d  -  ( %d %d %d )", face, cb.facehkl(face, 1), cb.facehkl(face, 2), cb.facehkl(face, 3));
}

std::string formlabel(int form)
{
  if (cb.cartmode)
    return strformat("Form no. %d  -  { %s %s %s }", form, cartnumber("%7.4f", cb.formcart(form, 1)).c_str(),
                     cartnumber("%7.4f", cb.formcart(form, 2)).c_str(),
                     cartnumber("%7.4f", cb.formcart(form, 3)).c_str());
  return strformat("Form no. %d  -  { %d %d %d }", form, cb.formhkl(form, 1), cb.formhkl(form, 2), cb.formhkl(form, 3));
}

std::string crystallabel(int xtl) { return strformat("Crystal no. %d", xtl); }

// Four decimals: the angle comes through the program's pi (3.1415927) and, on a twin,
// through turned normals, which leave a few millionths of a degree; a right angle
// shows as 90.0000, not 89.999999.
std::string anglelabel(double angle) { return strformat("Angle with last face (deg.): %.4f", angle); }

FaceFill facefillin(int found, int form)
{
  FaceFill f;
  int slot = found ? found : 1;
  f.fillon = found != 0;
  f.colour = rgbof(cb.fillcolor(slot));
  f.pattern = patternchoice(cb.fillpat(slot));
  // The dialog has just two kinds, so a stored type of 3 is offered as 1 and a negative one as 0.
  f.kind = std::clamp(cb.filltype(slot), 0, 1);
  f.recalc = false;
  f.dist = cb.formdist(form);
  return f;
}

bool applyfacefill(int face, int form, int xtl, int found, const FaceFill& f)
{
  if (f.fillon) {
    // Asked before anything is written, so that declining leaves the records whole. A new fill, or
    // one that keeps its kind, raises no question.
    if (found && f.kind != cb.filltype(found) &&
        ui::question(ui::Ask::OkCancel, "", "Face/form setting has changed for this fill - do you want to proceed ?") !=
            ui::Answer::Ok)
      return false;
    int slot = found;
    if (!slot) {
      if (cb.nfill >= cb.maxfill) {
        // The table is full: no fill, but the distance and the recalculation below
        // still take effect.
        limitwarn(cb.nfill + 1, "face/form fills");
      } else {
        // Slots are 1-based, so the raised count is itself the new slot: with 4 fills the count
        // becomes 5 and slot 5 is filled.
        slot = ++cb.nfill;
      }
    }
    if (slot) {
      // Only the table of the current mode is written, normals in Cartesian mode and integer
      // indices otherwise, which is also the one facefillof compares for face fills.
      for (int k = 1; k <= 3; k++) {
        if (f.kind == 1) {
          if (cb.cartmode)
            cb.fillcart(k, slot) = cb.formcart(form, k);
          else
            cb.fillhkl(k, slot) = cb.formhkl(form, k);
        } else {
          if (cb.cartmode)
            cb.fillcart(k, slot) = cb.facecart(face, k);
          else
            cb.fillhkl(k, slot) = cb.facehkl(face, k);
        }
      }
      // A face fill may keep an old form number here, which does no harm to the search: facefillof
      // reads it for type 1 alone.
      if (f.kind == 1) cb.fillform(slot) = form;
      cb.fillpat(slot) = f.pattern;
      cb.filltype(slot) = f.kind;
      cb.fillcolor(slot) = rgbpack(f.colour);
      cb.fillxtl(slot) = cb.nxtl > 1 ? xtl : 1;
      cb.fillcolmode = 2;
    }
  } else if (found) {
    // Answering no keeps the fill but does not stop the rest: the distance is still stored and the
    // function returns true.
    if (ui::question(ui::Ask::OkCancel, "", "A fill is present for this face/form - do you want to delete it ?") ==
        ui::Answer::Ok)
      deletefill(found);
  }
  // Stored ahead of calcxtl, so that the recalculation runs with the new distance in the records.
  cb.formdist(form) = f.dist;
  if (f.recalc) calcxtl();
  return true;
}

}  // namespace vx
