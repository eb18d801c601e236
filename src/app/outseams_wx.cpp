#include "app/outseams_wx.h"

#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

#include "app/pictclip.h"
#include "core/state_block.h"
#include "dialogs/base/filedlg.h"
#include "output/outseams.h"

namespace vx {

namespace {

// The program's save dialog (SelectFile), proposing the writer's name, with the kind
// named as the writer's filter names it ("EPS files" of "EPS files (*.eps)|*.eps;*.eps").
bool savechooser(const std::string& title, const std::string&, const std::string& name, const std::string& ext,
                 const std::string& filter, std::string& path)
{
  std::string desc = filter.substr(0, filter.find(" ("));
  return SelectFile(1, title.c_str(), ext.c_str(), desc.c_str(), path, name.c_str());
}

// The progress box with the event loop its updates run: an output started outside
// the main loop (a command sent by a test) gets one of its own, so that every update
// repaints the windows and takes the click on Cancel.
struct Progress {
  std::unique_ptr<wxGUIEventLoop> loop;
  std::unique_ptr<wxEventLoopActivator> active;
  std::unique_ptr<wxProgressDialog> box;
};

Progress& progress()
{
  static Progress p;
  return p;
}

// The box first, then the loop it ran in.
void progressend()
{
  Progress& p = progress();
  p.box.reset();
  p.active.reset();
  p.loop.reset();
}

void progressbegin(const std::string& title, const std::string& message, int maximum)
{
  progressend();
  Progress& p = progress();
  if (!wxEventLoopBase::GetActive()) {
    p.loop = std::make_unique<wxGUIEventLoop>();
    p.active = std::make_unique<wxEventLoopActivator>(p.loop.get());
  }
  // Over the graphics window, whose picture it is.
  wxWindow* parent = sb.grafframe ? sb.grafframe : wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  p.box = std::make_unique<wxProgressDialog>(
      wxString::FromUTF8(title), wxString::FromUTF8(message), maximum > 0 ? maximum : 1, parent,
      wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
}

bool progressupdate(int value, const std::string& message)
{
  Progress& p = progress();
  return p.box ? p.box->Update(value, wxString::FromUTF8(message)) : true;
}

}  // namespace

void installoutseams()
{
  OutSeams& s = outseams();
  s.savefile = savechooser;
  s.moviefile = [](const std::string& prompt, const std::string& folder, const std::string& name) {
    return NavSaveMovieFile(prompt.c_str(), folder.c_str(), name.c_str());
  };
  s.clipboard = wxputpict;
  s.progressbegin = progressbegin;
  s.progressupdate = progressupdate;
  s.progressend = progressend;
}

}  // namespace vx
