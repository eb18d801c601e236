/*
 * Shows the coefficients of both materials as a grid of text fields and stores them after OK. The
 * rows come from mater3d_rows, which is walked twice: first to lay out the labels and fields, then
 * to attach a validator to each field by its id. The validators point into fields, which RunDialog
 * fills beforehand.
 */
#include "dialogs/view/mater3d.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kBlankId = 9157;
constexpr int kFieldChars = 6;  // room for "0.0000"

}  // namespace

bool Cmater3d::RunDialog(wxWindow* parent)
{
  fields = mater3d_copyin();
  if (!Create(parent, "3D Material Parameters", "STR_GLMATER")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  mater3d_ok(fields);
  return true;
}

void Cmater3d::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto* caption = new wxBoxSizer(wxHORIZONTAL);
  caption->AddSpacer(kLooseBorder);
  caption->Add(new wxStaticText(this, wxID_ANY, "Coefficients ( 0.0 - 1.0 ) "), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(caption, 0, wxALIGN_LEFT | wxALL, kLooseBorder);

  // Four cells a row: label, edge field, gap, face field. The spacers count as cells, so leaving
  // one out would shift everything after it.
  auto* grid = new wxFlexGridSizer(4, 0, 0);
  auto cell = [grid](wxWindow* w, int align) { AddToRow(grid, w, kLooseBorder, align | wxALIGN_CENTER_VERTICAL); };
  cell(new wxStaticText(this, kBlankId, " "), wxALIGN_RIGHT);
  cell(new wxStaticText(this, wxID_ANY, "Edges/Axes"), wxALIGN_CENTER_HORIZONTAL);
  grid->AddSpacer(kGroupGap);
  cell(new wxStaticText(this, wxID_ANY, "Faces/Planes"), wxALIGN_CENTER_HORIZONTAL);
  for (const MaterRow& r : mater3d_rows()) {
    int labelid = r.element == kMatEmission ? 6028 : wxID_ANY;
    cell(new wxStaticText(this, labelid, r.label), wxALIGN_RIGHT);
    cell(CreateField(this, r.edgeid, kFieldChars, wxString(), r.edgename),
         wxALIGN_CENTER_HORIZONTAL);
    grid->AddSpacer(kGroupGap);
    cell(CreateField(this, r.faceid, kFieldChars, wxString(), r.facename),
         wxALIGN_CENTER_HORIZONTAL);
  }
  body->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kLooseBorder);

  for (const MaterRow& r : mater3d_rows()) {
    // The element, not the row's position, selects the value: Ambient is the first row but edits
    // edge[3], with limits 0 to 1.
    AttachDoubleValidator(r.edgeid, &fields.edge[r.element], 0.0, r.max);
    AttachDoubleValidator(r.faceid, &fields.face[r.element], 0.0, r.max);
  }
  LayoutDialog(body);
}

}  // namespace vx
