// Calign, "Align Face or Vector": an absolute orientation of the crystal from two
// lattice directions of the main crystal, the first towards the viewer, the second
// up; the second may be derived from the first. Clinographic viewing goes off.
// Qalign (below) is the same dialog for two Cartesian vectors, through the hooks of
// the mode's setting.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/align_data.h"
#include "dialogs/view/qalign_data.h"

namespace vx {

class Calign : public Validialog {
public:
  static constexpr int kIdReplot = 6070, kIdMode = 6092, kIdDefault = 6106;
  static constexpr int kIdFirstLabel = 6018, kIdH = 6135, kIdK = 6136, kIdL = 6137;
  static constexpr int kIdSecondLabel = 6055, kIdU = 6132, kIdV = 6133, kIdW = 6134;
  static constexpr int kIdNote = 9157;

  // Captions of the two triples, the choices of the second and the note under them,
  // in one mode (kAlignFace, kAlignVector).
  struct AlignLabels {
    const char* first;
    const char* second;
    const char* given;
    const char* derived;
    const char* note;
  };

  Calign() : Calign({"Align Face or Vector", "STR_ROTATE_ALIGN"}) {}

  // After an accepted OK (the model turned) the state of "Replot"; false after
  // Cancel or when the window could not be created. The slot after the last crystal
  // is the current crystal from the opening on.
  bool RunDialog(wxWindow* parent);

  void OnAlignOn(wxCommandEvent& event);

protected:
  // The dialog of the mode, by its title.
  explicit Calign(DialogTitle title) : title(title) {}

  // The hooks of the mode, here the indices: the setting read from its slot; what
  // it shows besides the directions; the variables of the first or the second
  // direction's fields; OK's store and turn once nothing is refused (OkRefusal).
  virtual void CopyIn() { fields = align_copyin(); }
  virtual AlignChoices& Choices() { return fields; }
  virtual IndexVars DirectionVars(bool first) { return {first ? fields.first : fields.second, kIndexChars}; }
  virtual void Align() { align_ok(fields); }
  Refusal OkRefusal() override;
  // The labels of mode `mode` (cb.alignvec's meaning; any other value: the face's).
  virtual const AlignLabels& Labels(int mode) const;

  static constexpr int kIndexChars = 5;  // digits an index field shows

private:
  void CreateControls();
  // The captions and the default choices of the mode in cb.alignvec.
  void UpdateLabels();

  DialogTitle title;
  AlignFields fields;

  wxDECLARE_EVENT_TABLE();
};

// Qalign, "Align Cartesian Face or Vector": the alignment of the Cartesian mode, from
// two directions typed as Cartesian vectors (qalign_data.h); everything else is
// Calign's.
class Qalign : public Calign {
public:
  Qalign() : Calign({"Align Cartesian Face or Vector", "STR_ROTATE_ALIGNCART"}) {}

private:
  void CopyIn() override { qfields = qalign_copyin(); }
  AlignChoices& Choices() override { return qfields; }
  IndexVars DirectionVars(bool first) override { return first ? qfields.first : qfields.second; }
  void Align() override { qalign_ok(qfields); }
  Refusal OkRefusal() override { return qalign_refusal(qfields); }
  const AlignLabels& Labels(int mode) const override;

  QalignFields qfields;
};

}  // namespace vx
