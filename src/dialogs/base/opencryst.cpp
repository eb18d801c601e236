#include "dialogs/base/opencryst.h"

#include <string>

#include "core/pathtext.h"
#include "dialogs/base/filedlg.h"
#include "files/openfile.h"

namespace vx {

int opencryst(int append)
{
  cddata();
  std::string path;
  if (!SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path)) return 0;
  return openchosen(append, path);
}

}  // namespace vx
