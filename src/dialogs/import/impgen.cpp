/*
 * Shows the import options in a dialog working on local copies, opts and ext, and stores them only
 * after OK. The controls write through pointers to these members, so both are filled before any
 * control is created.
 */
#include "dialogs/import/impgen.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/wxutil.h"

namespace vx {

bool Cimpgen::RunDialog(wxWindow* parent)
{
  opts = impgenin();
  // The text validator works on a wxString while opts.ext is a std::string, hence the separate
  // member for the field.
  ext = wxs(opts.ext);
  if (!Create(parent, "Import File", "STR_FILE_IMPGEN")) return false;

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdCaption, wxs(impgencaption())), 0, wxALL, kControlBorder);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(CreateCheckBox(this, kIdDefaults, "Read default display parameters", &opts.defaults), 0,
           wxALIGN_CENTER_VERTICAL);
  row->AddSpacer(40);
  AddToRow(row, CreateLabelled(this, kIdExtText, "File extension: ", 0)->Field(CreateField(this, kIdExt, 5)), 0);
  body->Add(row, 0, wxALL, kControlBorder);

  const wxString sources[2] = {"Use space-group symbol", "Use positions as xyz"};
  wxRadioBox* sym = CreateRadioGroup(this, kIdSym, "Source of symmetry", wxArrayString(2, sources), 1, &opts.sym);
  body->Add(sym, 0, wxALL, kControlBorder);

  AttachTextValidator(kIdExt, &ext, kImpExtChars);
  // The readers of these formats take the symmetry from the file; the value is kept.
  if (!impgenshowsym(sb.imptype)) sym->Hide();
  LayoutDialog(body);

  if (ShowModalWithDefault() != kIdOk) return false;
  // The typed extension has to go back into opts first, because impgenapply reads opts.ext and
  // knows nothing of the field.
  opts.ext = utf8(ext);
  impgenapply(opts);
  return true;
}

}  // namespace vx
