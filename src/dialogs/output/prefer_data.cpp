/*
 * Carries the preferences between the shared blocks cb and sb and a PreferFields copy, so that
 * edits stay in the copy until prefer_ok writes them back. The length unit is the exception:
 * prefer_unit changes it at once and then refills the radii from the stored values. Radii stay in
 * inches in cb.netrad; they are multiplied by sb.unitfac on the way in and divided by it on the
 * way out, so both directions rely on the factor of the unit currently shown.
 */
#include "dialogs/output/prefer_data.h"

#include <algorithm>

#include "core/crystal_block.h"
#include "core/lengthunit.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

// The stored radii (inches; element 0 screen, 1 printed, 2 plotter) in the length unit.
void radiiin(PreferFields& f)
{
  f.screenrad = cb.netrad[0] * sb.unitfac;
  f.dotrad = cb.netrad[1] * sb.unitfac;
  f.penrad = cb.netrad[2] * sb.unitfac;
}

}  // namespace

PreferFields prefer_copyin()
{
  PreferFields f;
  f.rotinc = cb.rotinc;
  f.rescinc = cb.rescinc;
  f.metric = sb.metric;
  f.startmono = cb.startmono;
  f.dispinc = cb.dispinc;
  f.sounds = sb.sounds != 0;
  f.edgesinfaces = cb.edgesinfaces != 0;
  radiiin(f);
  f.stangle = sb.stangle;
  f.dblbuf = sb.dblbuf != 0;
  f.showcpedges = cb.showcpedges != 0;
  f.cursorfac = cb.cursorfac;
  f.savequery = sb.nosave == 0;
  f.autocalc = sb.autocalc != 0;
  f.rotquery = sb.rotquery != 0;
  f.fontsize = sb.lstfsize;
  f.hwgl = sb.hwgl != 0;
  return f;
}

void prefer_unit(PreferFields& f, int metric)
{
  // The unit changes first because radiiin reads sb.unitfac; the other way round the radii would
  // still be in the old unit.
  setlengthunit(metric);
  f.metric = metric;
  radiiin(f);
}

int prefer_fontsize(int typed)
{
  return std::clamp(typed, kMinDialogFont, kMaxDialogFont);
}

void prefer_ok(const PreferFields& f)
{
  cb.rotinc = f.rotinc;
  cb.rescinc = f.rescinc;
  sb.metric = f.metric;
  cb.startmono = f.startmono;
  cb.dispinc = f.dispinc;
  sb.sounds = f.sounds ? 1 : 0;
  cb.edgesinfaces = f.edgesinfaces ? 1 : 0;
  // With a factor of 2.54, a radius shown as 0.254 goes back as 0.1 inch.
  cb.netrad[1] = f.dotrad / sb.unitfac;
  cb.netrad[2] = f.penrad / sb.unitfac;
  cb.netrad[0] = f.screenrad / sb.unitfac;
  // The angle as stored is the one the settings keep.
  if (setstereoangle(f.stangle, kPreferAngle)) sb.stangpref = sb.stangle;
  cb.cursorfac = f.cursorfac;
  sb.dblbuf = f.dblbuf ? 1 : 0;
  cb.showcpedges = f.showcpedges ? 1 : 0;
  sb.rotquery = f.rotquery ? 1 : 0;
  sb.nosave = f.savequery ? 0 : 1;
  sb.autocalc = f.autocalc ? 1 : 0;
  // Clamped here, whatever was typed: 4 is stored as 6 and 40 as 18.
  sb.lstfsize = prefer_fontsize(f.fontsize);
  const int hwgl = f.hwgl ? 1 : 0;
  // The question comes after all the other stores, so a No leaves only this switch as it was; an
  // unchanged switch asks nothing.
  if (hwgl != sb.hwgl &&
      ui::question(ui::Ask::YesNo, kWarningTitle,
                   "Changing the hardware OpenGL setting may require closing VORIX - 3D mode may not work until "
                   "then.  Do you want to proceed?") == ui::Answer::Yes)
    sb.hwgl = hwgl;
}

}  // namespace vx
