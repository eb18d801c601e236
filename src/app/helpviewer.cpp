#include "app/helpviewer.h"

#include <wx/html/helpfrm.h>

#include "dialogs/base/besidemodal.h"

namespace vx {

namespace {

// The help window in a window group of its own: a modal dialog does not hold its
// clicks, and it holds none of the dialog's.
class HelpFrame : public wxHtmlHelpFrame {
public:
  using wxHtmlHelpFrame::wxHtmlHelpFrame;

  // Called when the window shows a page while a modal dialog runs: the toolkit would
  // take every click of the program for this window and wait here until it closes.
  void AddGrab() override
  {
    KeepUsableBesideModal(this);
    Raise();
  }
};

}  // namespace

wxHtmlHelpFrame* HelpViewer::CreateHelpFrame(wxHtmlHelpData* data)
{
  auto* frame = new HelpFrame(data);
  frame->SetController(this);
  frame->SetTitleFormat(m_titleFormat);
  frame->Create(GetParentWindow(), wxID_ANY, wxEmptyString, m_FrameStyle, m_Config, m_ConfigRoot);
  frame->SetShouldPreventAppExit(m_shouldPreventAppExit);
  KeepUsableBesideModal(frame);
  // While a modal dialog runs, the toolkit (GTK) takes the close button of a frame for
  // nothing unless the frame counts as a dialog: the help window closes all the same.
  frame->SetExtraStyle(frame->GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
  m_helpFrame = frame;
  return frame;
}

}  // namespace vx
