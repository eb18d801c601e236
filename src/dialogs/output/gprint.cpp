/*
 * Runs the modal print settings dialog on a working copy of the settings. gprintin fills data,
 * CreateControls hands the controls pointers into data and residx, and a unit change goes through
 * gprintconvert so that the frame values and their unit stay in step. The copy and the list index
 * must be ready before the controls are built on them. The settings are written only by
 * storegprint after OK, so Cancel leaves them as they were.
 */
#include "dialogs/output/gprint.h"
#include "dialogs/output/outunits.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/refill.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// Field widths: digits of the text fields, pixels at the default resolution of the choice.
constexpr int kFrameChars = 7, kMemChars = 4, kResWidth = 120;

}  // namespace

int Cgprint::RunDialog(wxWindow* parent)
{
  data = gprintin();
  wxArrayString resolutions;
  for (const std::string& s : gprintresolutions()) resolutions.Add(wxs(s));
  listed = static_cast<int>(resolutions.size());
  // The choice edits this index, already held to the list, while data.residx keeps the value as
  // stored.
  residx = gprintlistindex(data.residx, listed);

  if (!Create(parent, "Print Structure Image", "HIDD_PRINTGRAPH")) return 0;
  CreateControls(resolutions);
  // Selections 0 and 1 are kPrintInches and kPrintCm themselves, so the index passes on without
  // the shift by one that AddFrameLine makes for its three units.
  BindRefill(*this, kIdUnits, [this](int selection) { gprintconvert(data, selection); });
  // The radio box is found by its id, so this has to follow CreateControls.
  if (data.opengl) FindWindow(kIdMode)->Disable();
  // The units box is bound to no variable, so its opening selection is set by hand; SetSelection
  // sends no event, and the frame is not converted here.
  unitsradio->SetSelection(data.unit);

  if (ShowModalWithDefault() != kIdOk) return 0;
  // residx is 0 for an empty list as well, so the entry count decides between a real index and -1.
  storegprint(data, listed > 0 ? residx : -1);
  return 1;
}

void Cgprint::CreateControls(const wxArrayString& resolutions)
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  const wxString outtypes[2] = {"Full page", "Frame"};
  const wxString modes[3] = {"Standard", "Direct PostScript", "Bitmap"};
  const wxString units[2] = {"Inches", "Centimeters"};
  const wxString series[2] = {"Fine", "Coarse"};

  auto* row1 = new wxBoxSizer(wxHORIZONTAL);
  row1->Add(CreateRadioGroup(this, kIdOutType, "Output type", wxArrayString(2, outtypes), 1, &data.outtype), 0, wxALL,
            kSnugBorder);
  auto* col = new wxBoxSizer(wxVERTICAL);
  auto* boxes = new wxBoxSizer(wxHORIZONTAL);
  boxes->Add(CreateCheckBox(this, kIdColor, "Color ", &data.color), 0, wxALL, kSnugBorder);
  boxes->Add(CreateCheckBox(this, kIdBackground, "Background", &data.background), 0, wxALL, kSnugBorder);
  col->Add(boxes);
  col->Add(CreateRadioGroup(this, kIdMode, "Print Mode", wxArrayString(3, modes), 1, &data.mode), 0, wxALL,
           kSnugBorder);
  row1->AddSpacer(kSnugGroupGap);
  row1->Add(col);
  body->Add(row1);

  auto* row2 = new wxBoxSizer(wxHORIZONTAL);
  unitsradio = new wxRadioBox(this, kIdUnits, "Units for frame", wxDefaultPosition, wxDefaultSize,
                              wxArrayString(2, units), 1, wxRA_SPECIFY_COLS);
  row2->Add(unitsradio, 0, wxALL, kSnugBorder);
  auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Frame");
  wxWindow* box = frame->GetStaticBox();
  // data.frame + 2 gives the grid's second row the offsets: frame[0] and frame[1] are the size,
  // frame[2] and frame[3] the offset.
  auto* grid = CreateFrameGrid(
      *this, box,
      {"Offset:", {kIdSizeAcross, kIdSizeDown, kIdOffAcross, kIdOffDown}, kFrameChars, kFrameChars, kIdCaption},
      data.frame, data.frame + 2);
  frame->Add(grid, 0, wxALL, kSnugBorder);
  row2->AddSpacer(kSnugGroupGap);
  row2->Add(frame, 0, wxALL, kSnugBorder);
  row2->Add(new wxStaticText(this, kIdCaption, "    "));
  body->Add(row2);

  body->Add(CreateRadioGroup(this, kIdPatterns, "Pattern series", wxArrayString(2, series), 2, &data.patterns), 0,
            wxALL, kSnugBorder);
  wxSizer* row4 = AddRow(body);
  AddNumberRow(this, row4,
               {kIdMemText, "Maximum memory for bitmap mode (kb) - 0 to use all:", kIdMem, kMemChars, "IDC_EDITMEM",
                kSnugBorder},
               &data.maxmem, kMaxMemMin, kMaxMemMax);
  wxSizer* row5 = AddRow(body);
  AddToRow(row5,
           CreateLabelled(this, kIdResText, "Printer resolution in dpi (x, y): ", 2 * kSnugBorder)
               ->Field(CreateChoice(this, kIdRes, resolutions, &residx)),
           kSnugBorder);
  // Sets only a minimum width, scaled to the display's DPI; -1 leaves the height to the control.
  FindWindow(kIdRes)->SetMinSize(wxSize(FromDIP(kResWidth), -1));

  data.showdialog = true;
  LayoutDialog(body);
}

}  // namespace vx
