#include "app/outseams_wx.h"

#include <memory>

#include <wx/app.h>
#include <wx/progdlg.h>

#include "app/pictclip.h"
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

std::unique_ptr<wxProgressDialog>& progressbox()
{
  static std::unique_ptr<wxProgressDialog> box;
  return box;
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
  s.progressbegin = [](const std::string& title, const std::string& message, int maximum) {
    progressbox() = std::make_unique<wxProgressDialog>(
        wxString::FromUTF8(title), wxString::FromUTF8(message), maximum > 0 ? maximum : 1,
        wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
        wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
  };
  s.progressupdate = [](int value, const std::string& message) {
    return progressbox() ? progressbox()->Update(value, wxString::FromUTF8(message)) : true;
  };
  s.progressend = [] { progressbox().reset(); };
}

}  // namespace vx
