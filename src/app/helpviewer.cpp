#include "app/helpviewer.h"

#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>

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

HelpViewer::~HelpViewer()
{
  // The toolkit's controller only asks its window to destroy itself, which happens when
  // the program is next idle, and the window's end then clears its controller's pointer
  // to it: by then in memory the controller has left (the start-up window's, at Quit
  // with a help window open). So the window goes now, its place and size kept first.
  wxHtmlHelpWindow* window = GetHelpWindow();
  if (!window) return;
  if (m_Config) WriteCustomization(m_Config, m_ConfigRoot);
  delete wxGetTopLevelParent(window);  // its end clears m_helpWindow
  m_helpFrame = nullptr;
  m_helpDialog = nullptr;
}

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
