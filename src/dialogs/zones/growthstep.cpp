#include "dialogs/zones/growthstep.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/stattext.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/zones/formint.h"
#include "dialogs/zones/formrcon.h"

namespace vx {

Growthdialog::Growthdialog(const GrowthKind& kind) : stepper(kind, *this) { Drive(stepper.nav); }

int Growthdialog::RunGrowth(int form, wxWindow* parent, const wxString& title, const wxString& titlekey)
{
  if (form < stepper.table.first() || form > stepper.table.last()) return 0;
  stepper.open(form);
  if (!RunRecord(parent, title, titlekey, "Save changes to current form?")) return 0;
  // The notice of OK's store follows the closed dialog.
  ShowRefusal(Refusal(stepper.takenotice(), kMessageTitle));
  return 1;
}

void Growthdialog::ShowFields()
{
  // The notice of the store Next or Last has just made comes before the form they
  // move to.
  ShowRefusal(Refusal(stepper.takenotice(), kMessageTitle));
  Recordialog::ShowFields();
}

wxWindow* Growthdialog::CreateGrowthCaption(int width)
{
  auto* caption = new wxStaticText(this, kIdGrowthCaption, "Static0");
  // A normal with a sign in every component is the longest caption.
  int widest = DialogTextWidth(this, "Form no. 200 - (-0.0000 -0.0000 -0.0000)");
  SetMinWidth(caption, std::max(width, ToDIP(widest)));
  return caption;
}

wxWindow* Growthdialog::CreateMoveButton(int id, int width)
{
  return CreateSizedButton(this, id, id == kIdRecordLast ? "Last Form" : "Next Form", width);
}

void Growthdialog::BindValue(int id, int i)
{
  AttachDoubleValidator(id, &stepper.table.values[i]);
}

void Growthdialog::UpdateTitle() { SetChildLabel(kIdGrowthCaption, growthcaption(stepper.form()).c_str()); }

int RunGrowthEditor(int form, wxWindow* parent)
{
  switch (growtheditor(cb.zonegrowth)) {
    case GrowthEditor::Constants: {
      return runone<Cformrcon>(form, parent);
    }
    case GrowthEditor::Intervals: {
      return runone<Cformint>(form, parent);
    }
    case GrowthEditor::None:
      break;
  }
  return 0;
}

}  // namespace vx
