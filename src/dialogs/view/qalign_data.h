// The window-free half of "Align Cartesian Face or Vector": the alignment of the
// Cartesian mode, from two directions typed as Cartesian vectors in the main
// crystal's own frame. Aligning on a face, its normal points at the viewer and the
// vector in it points up; aligning on a vector, it points at the viewer and the
// normal of a face containing it points up. The pair is kept as unit vectors in the
// Cartesian entries of the slot the standard alignment uses (align_data.h), whose
// mode (cb.alignvec) it shares.
#pragma once

#include "dialogs/base/validators_data.h"
#include "dialogs/view/align_data.h"

namespace vx {

// The pair as typed: the face normal and the vector in it pointing up, or in vector
// mode the vector and the normal of a face containing it.
using QalignFields = AlignSetting<double>;

// Reads the pair from its slot; the current crystal (cb.ixtl) stays as it is.
QalignFields qalign_copyin();
// What OK refuses, in a box titled kRefusalTitle: a first direction without direction,
// or a given second one without (kZeroIndices); a given pair that is not
// perpendicular ("Face normal and vector must be perpendicular"). Nothing is stored
// or shown.
Refusal qalign_refusal(const QalignFields& f);
// OK: stores the pair as unit vectors (the derived second direction, perpendicular to
// the first and to x, in place of the typed one) and the mode, then turns the model
// as alignturn does.
void qalign_ok(QalignFields& f);

}  // namespace vx
