/*
 * Shows the import formats in a choice control bound to the member choice, and turns the confirmed
 * position into an import type.
 */
#include "dialogs/import/butimport.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/base/wxutil.h"
#include "dialogs/import/butimport_data.h"

namespace vx {

int Cbutimport::RunDialog(wxWindow* parent)
{
  choice = butimportin();
  if (!Create(parent, "Import a File", "IMPLIST")) return -1;

  wxArrayString labels;
  for (const std::string& l : importformatlabels()) labels.Add(wxs(l));
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateLabelled(this, kIdFormatText, "File format:", 2 * kControlBorder)
                ->Field(CreateChoice(this, kIdFormat, labels, &choice)),
            0, wxALL, kControlBorder);
  LayoutDialog(body);

  if (ShowModalWithDefault() != kIdOk) return -1;
  // This too can give -1, for a position without an import type, which the caller sees just like
  // Cancel.
  return butimportapply(choice);
}

}  // namespace vx
