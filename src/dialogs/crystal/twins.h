// Ctwins, "Twins": the settings of all twins (kind of twin, composition-plane edges,
// scaling of interpenetration individuals) and the list of twin operators. Add, Revise
// and Delete change the operator table at once through the twin-operator dialog of
// the mode (Ctopdat, Qtopdat); "Composition Planes..." opens the plane list
// (Ccplanes). The settings are stored on OK only. Twins and epitaxial crystals exclude each other: the dialog opens
// only once the guests are gone.
#pragma once

#include "dialogs/base/listdialog.h"
#include "dialogs/crystal/twins_data.h"

namespace vx {

class Ctwins : public Listdialog {
public:
  static constexpr int kIdType = 6092, kIdEdgesInFaces = 6361, kIdPlanes = 6359, kIdShowCpEdges = 6302;
  static constexpr int kIdScaleOn = 6059, kIdX = 6019, kIdCaption = 6017, kIdList = 6024;
  static constexpr int kIdRevise = 6360, kIdDelete = 6026, kIdAdd = 6027;

  // Returns 1 on OK, else 0 (also when the guests are kept and nothing opens).
  int RunDialog(wxWindow* parent);

  void OnCompositionPlanes(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  std::vector<std::string> ListLines() override;
  bool AddRecord() override;
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;

  TwinsEdit edit;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
