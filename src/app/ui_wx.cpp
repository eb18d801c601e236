#include "app/ui_wx.h"

#include <wx/cursor.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/messagelog.h"
#include "app/pointercursor.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// The toolkit's style flag of the sign named, or of the one the title calls for.
long wxsign(ui::Icon icon, const std::string& title)
{
  if (icon == ui::Icon::ByTitle) icon = ui::titlesign(title);
  switch (icon) {
    case ui::Icon::Error: return wxICON_ERROR;
    case ui::Icon::Warning: return wxICON_WARNING;
    default: return wxICON_INFORMATION;
  }
}

void setcursor(wxFrame* frame, wxCursor* cursor, const wxCursor& fallback)
{
  if (!frame) return;
  frame->SetCursor(cursor ? *cursor : fallback);
}

}  // namespace

wxCursor* GraphicsCursor(bool edge)
{
  switch (sb.cursorkind) {
    case kCursorRotate: return edge ? sb.cursors[kCurEdge] : sb.cursors[kCurRotate];
    case kCursorResize: return sb.cursors[kCurResize];
    default: return sb.cursors[kCurGraphics];
  }
}

void WxUi::message(const std::string& title, const std::string& text) { signedmessage(title, text, ui::Icon::ByTitle); }

void WxUi::signedmessage(const std::string& title, const std::string& text, ui::Icon icon)
{
  ShowMessageBox(wxs(text), wxs(title), wxOK | wxsign(icon, title));
}

ui::Answer WxUi::question(ui::Ask kind, const std::string& title, const std::string& text)
{
  long style = wxICON_QUESTION;
  switch (kind) {
    case ui::Ask::YesNo: style |= wxYES_NO; break;
    case ui::Ask::YesNoCancel: style |= wxYES_NO | wxCANCEL; break;
    case ui::Ask::OkCancel: style |= wxOK | wxCANCEL; break;
  }
  switch (ShowMessageBox(wxs(text), wxs(title), style)) {
    case wxYES: return ui::Answer::Yes;
    case wxNO: return ui::Answer::No;
    case wxOK: return ui::Answer::Ok;
    default: return ui::Answer::Cancel;
  }
}

void WxUi::log(const std::string& text) { LogMessageText(text); }

void WxUi::busy(bool on)
{
  // The work a busy cursor announces runs without the event loop: the display shows
  // the cursors at once.
  if (on) {
    const wxCursor& busy = sb.cursors[kCurBusy] ? *sb.cursors[kCurBusy] : *wxHOURGLASS_CURSOR;
    setcursor(sb.grafframe, sb.cursors[kCurBusy], *wxHOURGLASS_CURSOR);
    setcursor(sb.initframe, sb.cursors[kCurBusy], *wxHOURGLASS_CURSOR);
    showbusynow({sb.grafframe, sb.initframe}, busy);
  } else {
    setcursor(sb.grafframe, GraphicsCursor(shell.edgecursor), *wxSTANDARD_CURSOR);
    setcursor(sb.initframe, sb.cursors[kCurNormal], *wxSTANDARD_CURSOR);
    showcursornow();
  }
}

void WxUi::beep() { wxBell(); }

void WxUi::redraw()
{
  if (sb.grafframe) sb.grafframe->Refresh(false);
}

WxUi& wxui()
{
  static WxUi instance;
  return instance;
}

}  // namespace vx
