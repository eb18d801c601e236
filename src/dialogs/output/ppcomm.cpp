/*
 * Builds and runs the pen plotter commands window over a copy of the settings. RunDialog fills
 * data and words, creates the controls bound to them, and stores through ppcomm_ok only after OK.
 * The command words take a detour: the text fields edit the wxString array words, and OkRefusal
 * moves them back into data before checking it. The numbers and the pen type are bound to data
 * directly.
 */
#include "dialogs/output/ppcomm.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/base/wxutil.h"

namespace vx {

int Cppcomm::RunDialog(wxWindow* parent)
{
  // The copy has to be filled before the window shows, because the controls take their first
  // values from it.
  data = ppcomm_copyin();
  for (int k = 0; k < 8; k++) words[k] = wxs(data.words[k]);
  if (!Create(parent, "Pen Plotter Commands", "STR_PPCOMMAND")) return 0;
  CreateControls();
  // Both labels are looked up by id, so they can be set only after CreateControls; Layout then
  // makes room for texts of another length.
  SetChildLabel(kIdName, sb.plname.c_str());
  SetChildLabel(kIdUnitLabel, ppcomm_unitlabel().c_str());
  Layout();
  if (ShowModalWithDefault() != kIdOk) return 0;
  // Writes the settings from data, whose words OkRefusal has already refreshed from the fields.
  ppcomm_ok(data);
  return 1;
}

void Cppcomm::CreateControls()
{
  // The command words, each field as wide as the word it holds.
  auto* commands = new wxStaticBoxSizer(wxVERTICAL, this, "Commands (max. characters)");
  wxWindow* cbox = commands->GetStaticBox();
  auto* cgrid = new wxFlexGridSizer(2, kControlBorder, 2 * kControlBorder);
  const auto list = ppcommwords();
  // The row number k also picks the entry of words, so the eight rows and the eight strings must
  // keep the same order.
  for (std::size_t k = 0; k < list.size(); k++) {
    const PpcommWord& w = list[k];
    cgrid->Add(new wxStaticText(cbox, wxID_ANY, w.label), 0, wxALIGN_CENTER_VERTICAL);
    cgrid->Add(CreateField(cbox, w.id, 12, wxString(), w.name), 0, wxALIGN_CENTER_VERTICAL);
    // The validator keeps the address of a member string, which stays valid after this function
    // returns.
    AttachTextValidator(w.id, &words[k], w.width);
  }
  commands->Add(cgrid, 0, wxALL, kControlBorder);

  wxArrayString types;
  types.Add("Single-pen");
  types.Add("Multiple-pen");
  wxRadioBox* type = CreateRadioGroup(this, kIdType, "Type", types, 2, &data.type);

  auto* params = new wxStaticBoxSizer(wxVERTICAL, this, "Parameters (plotter units)");
  wxWindow* pbox = params->GetStaticBox();
  auto* pgrid = new wxFlexGridSizer(2, kControlBorder, 2 * kControlBorder);
  AddNumberRow(pbox, pgrid, {wxID_ANY, "Maximum x:", kIdMaxX, 9, "IDC_EDITXPCEN"}, &data.maxx);
  AddNumberRow(pbox, pgrid, {wxID_ANY, "Maximum y:", kIdMaxY, 9, "IDC_EDITYPCEN"}, &data.maxy);
  AddNumberRow(pbox, pgrid, {wxID_ANY, "x at finish:", kIdFinX, 9, "IDC_EDITXPFIN"}, &data.finx);
  AddNumberRow(pbox, pgrid, {wxID_ANY, "y at finish:", kIdFinY, 9, "IDC_EDITYPFIN"}, &data.finy);
  // The label text is a placeholder: RunDialog replaces it through kIdUnitLabel with the unit in
  // use.
  AddNumberRow(pbox, pgrid, {kIdUnitLabel, "Units/cm.:", kIdUnits, 9, "IDC_EDITDPIP"}, &data.units);
  params->Add(pgrid, 0, wxALL, kControlBorder);

  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(type, 0, wxEXPAND | wxBOTTOM, 2 * kControlBorder);
  right->Add(params, 0, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(commands, 0, wxRIGHT, 2 * kControlBorder);
  row->Add(right, 0);

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdName, "HPGL Plotters"), 0, wxBOTTOM, 2 * kControlBorder);
  body->Add(row, 0);
  LayoutDialog(body);
}

Refusal Cppcomm::OkRefusal()
{
  // The length check counts bytes of the UTF-8 text, so a six-letter word containing one é counts
  // as seven and is refused where the limit is 6.
  for (int k = 0; k < 8; k++) data.words[k] = utf8(words[k]);
  return Refusal(ppcomm_refusal(data));
}

}  // namespace vx
