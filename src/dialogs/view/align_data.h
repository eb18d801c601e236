// The window-free half of "Align Face or Vector": an absolute orientation of the
// crystal from two lattice directions of the main crystal. Aligning on a face, the
// normal of (h k l) points at the viewer and the vector [u v w] in it points up;
// aligning on a vector, [u v w] points at the viewer and the normal of (h k l)
// parallel to it points up.
//
// The setting lives in the host side of the relation slot after the last crystal
// (the first triple in its face entries, the second in its vector entries); with a
// full set of crystals that is the spare slot kXtlSlots.
#pragma once

#include <string>

namespace vx {

// What the dialog aligns on (cb.alignvec).
enum AlignMode { kAlignFace = 0, kAlignVector = 1 };

// What the dialog shows in either mode besides the two directions.
struct AlignChoices {
  bool replot = true;
  int mode = kAlignFace;
  int usedefault = 0;  // 1: the second direction is derived from the first
};

// The dialog's setting: the two directions as the mode gives them, whole indices
// (AlignFields) or the components of Cartesian vectors (QalignFields, qalign_data.h).
template <class T>
struct AlignSetting : AlignChoices {
  T first[3] = {0, 0, 0};   // face (h k l), or vector [u v w] in vector mode
  T second[3] = {0, 0, 0};  // vector [u v w] pointing up, or face (h k l) in vector mode
};

using AlignFields = AlignSetting<int>;

// The slot of the setting: the one after the last crystal, at most kXtlSlots.
int alignslot();
// The mode stored (cb.alignvec): kAlignVector, else kAlignFace.
int alignstoredmode();
// The setting in the stored mode, its triples read through entry(k, kind): the host's
// component k (1..3) of the face (kind 1) or vector (kind 2) entry of the slot, in the
// table of the mode's setting.
template <class T, class Entry>
AlignSetting<T> alignread(Entry entry)
{
  AlignSetting<T> f;
  for (int k = 1; k <= 3; k++) {
    f.first[k - 1] = entry(k, 1);
    f.second[k - 1] = entry(k, 2);
  }
  f.mode = alignstoredmode();
  return f;
}
// Reads the setting from its slot; the current crystal (cb.ixtl) stays as it is.
AlignFields align_copyin();
// The mode chosen in the dialog is kept at once, whatever ends the dialog.
void align_storemode(int mode);
// What OK refuses in the setting, else an empty text: a zero triple, or triples breaking
// the zone rule h u + k v + l w = 0 (not tested when the second is derived).
std::string align_refusal(const AlignFields& f);
// The second triple derived from the first: (0 0 h) for (h 0 0), else (0 -l k), the
// direction perpendicular to the first and to x. For index triples and for the
// Cartesian mode's vectors alike.
template <class T>
void aligndefault(const T first[3], T second[3])
{
  if (first[0] != 0 && first[1] == 0 && first[2] == 0) {
    second[0] = second[1] = 0;
    second[2] = first[0];
  } else {
    second[0] = 0;
    second[1] = -first[2];
    second[2] = first[1];
  }
}
// OK: stores the setting (the derived second triple in place of the typed one),
// turns the model into the orientation and switches clinographic viewing off. The
// current crystal is the same after it as before.
void align_ok(AlignFields& f);
// The turn of OK from the pair stored in the slot (alignslot), aligning on a face or
// a vector (mode): the first direction of the main crystal, taken through its axes as
// they stand, ends towards the viewer, the second up, whatever the orientation
// before; clinographic viewing goes off. The current crystal is the same after it as
// before.
void alignturn(int mode);

}  // namespace vx
