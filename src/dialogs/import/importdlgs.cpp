/*
 * Hands the import driver three callbacks, so that it can ask for options, a file and a data set
 * without knowing the dialogs.
 */
#include "dialogs/import/importdlgs.h"

#include "dialogs/base/filedlg.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/import/ciflst.h"
#include "dialogs/import/impgen.h"
#include "import/import.h"

namespace vx {

void installimportdialogs(wxWindow* parent)
{
  ImportSeams seams;
  // The lambda keeps the bare parent pointer and uses it only when the driver calls.
  seams.options = [parent] { return runone<Cimpgen>(parent); };
  seams.selectfile = [](const std::string& title, const std::string& ext, const std::string& desc,
                        std::string& path) { return SelectFile(0, title.c_str(), ext.c_str(), desc.c_str(), path); };
  seams.chooseset = [parent] { return runone<Cciflst>(parent); };
  setimportseams(std::move(seams));
}

}  // namespace vx
