// Cepidat, "Epitaxial Relations": how the current crystal (ixtl, a guest) sits on the
// main crystal in the standard mode: contact or interpenetration, a host face with a
// direction in it, a guest face with a direction in it, a distance and two
// translations. It also opens the guest's title and axes, point symmetry and forms,
// and rescales the guest's central distances. The relation is stored by OK alone;
// the type box, the sub-dialogs and Rescale act at once and survive Cancel. Qepidat
// (below) is the same dialog for real vectors in the Cartesian mode, through the hooks
// of the relation's fields; RunEpiRelations opens the one of the mode.
#pragma once

#include <memory>
#include <utility>

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/epidat_data.h"

namespace vx {

class Cepidat : public Validialog {
public:
  static constexpr int kIdCrystal = 6017, kIdType = 6092, kIdDistLabel = 6055;
  static constexpr int kIdTitle = 6018, kIdSymmetry = 6020, kIdForms = 6038;
  static constexpr int kIdFirstIndex = 6362;  // 6362..6373: host face, host vector, guest face, guest vector
  static constexpr int kIdDist = 6374, kIdParallel = 6375, kIdPerpendicular = 6376, kIdFactor = 6380;
  static constexpr int kIdReviseTitle = 6377, kIdReviseSymmetry = 6378, kIdReviseForms = 6379, kIdRescale = 6381;

  Cepidat();

  // Runs on guest ixtl (2 or more); parent may be null. 1 when the relation was
  // stored by OK, else 0.
  int RunDialog(wxWindow* parent);

  void OnReviseTitleAxes(wxCommandEvent& event);
  void OnReviseSymmetry(wxCommandEvent& event);
  void OnReviseForms(wxCommandEvent& event);
  void OnRescale(wxCommandEvent& event);
  void OnType(wxCommandEvent& event);

protected:
  // The dialog of the mode: its title and its copy of the relation.
  Cepidat(DialogTitle title, std::unique_ptr<EpiEdit> edit);

  // The hooks of the mode, here the indices: the relation of guest n into the copy;
  // the variables of the twelve fields of the four directions; the copy stored; the
  // guest's central distances rescaled by the factor.
  virtual void LoadRelation();
  virtual IndexVars RelationVars();
  virtual Refusal StoreRelation();
  virtual void Rescale();
  // The heads over the faces' and over the vectors' fields.
  virtual std::pair<const char*, const char*> RelationHeads() const
  {
    return {"Face (hkl indices)", "Vector (uvw indices)"};
  }
  EpiEdit& Edit() { return *e; }
  int Guest() const { return n; }

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void ShowInfo();
  // The fields into the copy (TakeFields), then written back from it so that the
  // validators compare later typing with what the copy holds; false (a message
  // shown, nothing read) when a field does not read as a number.
  bool TakeAndRewriteFields();
  // Runs a sub-dialog on the guest, keeping what was typed here.
  template <class Dialog>
  void RunOnGuest();

  DialogTitle title;
  int n = 0;  // the guest
  std::unique_ptr<EpiEdit> e;

  wxDECLARE_EVENT_TABLE();
};

// Qepidat, "Epitaxial Relations (Cartesian)": the relations dialog of the Cartesian
// mode for the current crystal (a guest): the host and guest faces and the vectors in
// them given as real Cartesian vectors (stored as unit vectors) instead of indices;
// everything else is Cepidat's.
class Qepidat : public Cepidat {
public:
  Qepidat();

private:
  void LoadRelation() override;
  IndexVars RelationVars() override;
  Refusal StoreRelation() override;
  // The question names the guest by its crystal number.
  void Rescale() override;
  std::pair<const char*, const char*> RelationHeads() const override { return {"Face normal", "Vector"}; }
  CartEpiEdit& Cart() { return static_cast<CartEpiEdit&>(Edit()); }
};

// The relations dialog of the data set's mode (Qepidat in the Cartesian mode, Cepidat
// otherwise) on the current crystal; its RunDialog's result.
int RunEpiRelations(wxWindow* parent);

}  // namespace vx
