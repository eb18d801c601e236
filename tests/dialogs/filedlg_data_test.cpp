// The file dialogs without a window: filters, default names and labels.
#include <gtest/gtest.h>

#include "dialogs/base/filedlg_data.h"

namespace vx::test {

TEST(FileFilters, NamesAndFiltersOfTheDialogs)
{
  // The wildcard pairs a label with its patterns, separated by a bar, and lists the extension in
  // lower and upper case: "eps" gives *.eps;*.EPS.
  EXPECT_EQ(savefilter("eps", "EPS files"), "EPS files (*.eps)|*.eps;*.EPS");
  EXPECT_EQ(savename("eps"), "untitled.eps");
  EXPECT_EQ(openlabel("vxm", "VORIX files"), "VORIX files (*.vxm)");
  EXPECT_EQ(openfilter("VORIX files (*.vxm)", "vxm"),
            "VORIX files (*.vxm)|*.vxm;*.VXM|All TEXT files|*|All files|*");
  EXPECT_EQ(openlabel("ins;res", "SHELX-93 files"), "SHELX-93 files (*.ins;*.res)");
  // An extension list splits at the semicolon, so "ins;res" yields four patterns, while the label
  // passed in is used as it stands.
  EXPECT_EQ(openfilter("SHELX-93 files (*.ins;*.res)", "ins;res"),
            "SHELX-93 files (*.ins;*.res)|*.ins;*.INS;*.res;*.RES|All TEXT files|*|All files|*");
  EXPECT_EQ(savefilter("zmt", "Z-Matrix files"), "Z-Matrix files (*.zmt)|*.zmt;*.ZMT");
}

}  // namespace vx::test
