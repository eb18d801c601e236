// The program's help viewer: the toolkit's HTML help, whose window stays usable
// beside a modal dialog, the dialog included, and closes by its close button while
// the dialog runs. (The toolkit's own window, opened over
// a modal dialog, takes every click for itself until it closes: the dialog's buttons
// do nothing meanwhile.)
#pragma once

#include <wx/html/helpctrl.h>

namespace vx {

class HelpViewer : public wxHtmlHelpController {
public:
  HelpViewer() = default;
  // The help window goes with its controller (see the definition).
  ~HelpViewer() override;

protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};

}  // namespace vx
