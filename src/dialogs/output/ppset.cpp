#include "dialogs/output/ppset.h"
#include "dialogs/output/outunits.h"

#include <initializer_list>
#include <limits>

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/penplot.h"
#include "dialogs/output/ppcomm.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cppset, Validialog)
  EVT_BUTTON(Cppset::kIdCommands, Cppset::OnCommands)
  EVT_BUTTON(Cppset::kIdGetData,  Cppset::OnGetData)
wxEND_EVENT_TABLE()
// clang-format on

int Cppset::RunDialog(wxWindow* parent)
{
  data = ppset_copyin();
  name = wxs(data.name);
  if (!Create(parent, "Pen Plotter Settings", "STR_PPSETTINGS")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  ppset_ok(data);
  return 1;
}

void Cppset::CreateControls()
{
  auto choices = [](std::initializer_list<const char*> list) {
    wxArrayString a;
    for (const char* c : list) a.Add(c);
    return a;
  };
  auto field = [this](int id, const char* name, int chars) { return CreateField(this, id, chars, wxString(), name); };

  // First row: the plotter, Get Data above the name field, Commands.
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(CreateRadioGroup(this, kIdPlotter, "Current plotter",
                            choices({"HPGL plotter", "Apple 410", "Comrex", "Other - name:", "No plotter"}), 1,
                            &data.choice),
           0, wxRIGHT, 2 * kControlBorder);
  auto* getdata = new wxBoxSizer(wxVERTICAL);
  getdata->Add(new wxButton(this, kIdGetData, "Get Data..."), 0, wxBOTTOM, 2 * kControlBorder);
  getdata->AddStretchSpacer(1);
  getdata->Add(field(kIdName, "IDC_EDITNAME", 20), 0, wxBOTTOM, kControlBorder);
  top->Add(getdata, 0, wxEXPAND | wxRIGHT, 2 * kControlBorder);
  top->AddStretchSpacer(1);
  top->Add(new wxButton(this, kIdCommands, "Commands..."), 0, wxALIGN_BOTTOM | wxBOTTOM, kControlBorder);

  // Second row: the pen-change mode with the pen number beside it, border and speed.
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(
      CreateRadioGroup(this, kIdPenMode, "Pen-change mode",
                       choices({"Use single pen - number:", "Change pens manually", "Change pens automatically"}), 1,
                       &data.penmode),
      0, wxRIGHT, kControlBorder);
  bottom->Add(field(kIdPen, "IDC_EDITPNUM", 4), 0, wxTOP, 3 * kControlBorder + 4);
  auto* grid = new wxFlexGridSizer(2, kControlBorder, kControlBorder);
  AddNumberRow(this, grid, {wxID_ANY, "Blank border:", kIdBorder, 7, "IDC_EDITBBOR"}, &data.border, kBorderMin,
               std::numeric_limits<double>::max());
  AddNumberRow(this, grid, {wxID_ANY, "Speed number:", kIdSpeed, 7, "IDC_EDITSPEED"}, &data.speed);
  bottom->Add(grid, 0, wxLEFT | wxALIGN_BOTTOM, 4 * kControlBorder);

  AttachIntValidator(kIdPen, &data.pen);
  // The field stops the typing at the setting's width; OK checks what it holds.
  AttachTextValidator(kIdName, &name, decltype(sb.plname)::capacity() - 1);

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(top, 0, wxEXPAND | wxBOTTOM, 3 * kControlBorder);
  body->Add(bottom, 0, wxEXPAND);
  LayoutDialog(body);
}

Refusal Cppset::OkRefusal()
{
  data.name = utf8(name);
  return Refusal(ppset_refusal(data));
}

void Cppset::ReadPlotterData()
{
  TakeFieldValues();
  readplotterdata(data.choice);
}

// For a plotter of PPLOT the name field shows the name of the plotter now current, as
// it would when the dialog opens again; the other fields keep what they hold.
void Cppset::OnGetData(wxCommandEvent&)
{
  TakeFieldValues();
  ReadPlotterData();
  if (data.choice >= kPlotHpgl && data.choice <= kPlotComrex) {
    name = wxs(sb.plname.c_str());
    data.name = sb.plname.c_str();
    if (auto* field = dynamic_cast<wxTextCtrl*>(FindWindow(kIdName))) field->ChangeValue(name);
  }
  Refresh();
}

void Cppset::OnCommands(wxCommandEvent&) { runone<Cppcomm>(this); }

int ShowCppset(wxWindow* parent) { return runone<Cppset>(parent); }

}  // namespace vx
