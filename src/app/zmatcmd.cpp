#include "app/zmatcmd.h"

#include "app/shellstate.h"
#include "app/textframe.h"
#include "dialogs/zmatrix/zmatrix.h"

namespace vx {

void ZmatrixCommand(wxWindow* parent)
{
  Czmatrix dlg;
  dlg.RunDialog(parent, ShowZmatListing);
}

void ShowZmatListing(wxWindow* parent, const wxString& path)
{
  if (shell.zmatwinopen && shell.zmatwin) {
    shell.zmatwin->LoadFile(path);
    return;
  }
  shell.zmatwin = new TextFrame(shell.zmatwinrect, &shell.zmatwinopen, path, parent, wxID_ANY, kZmatListingTitle);
}

}  // namespace vx
