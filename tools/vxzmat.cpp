// vxzmat: the Z-matrix molecule tool from the command line.
//
//   vxzmat FILE   reads the Z-matrix file FILE as the dialog's Read does, takes it as
//                 its Show does (labels kept as the dialog keeps them, the orientation
//                 rule) and converts it
//
// Prints one line "atom LABEL X Y Z" per atom in row order, the coordinates "%.6f",
// and nothing else on standard output. Warnings and errors go to standard error in
// the dialog's words. Exit status 0 after the conversion, 1 when the file cannot be
// read, its orientation is refused or a row is invalid (no atom lines then), 2 for
// wrong arguments.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/constants.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "dialogs/base/validators_data.h"
#include "zmatrix/zmatrix.h"
#include "zmatrix/zmtfile.h"

using namespace vx;

namespace {

int usage(std::FILE* f)
{
  std::fprintf(f, "usage: vxzmat FILE\n");
  return f == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) return usage(stdout);
  if (argc != 2) return usage(stderr);
  dev::StderrSeam seam(true);
  ui::install(&seam);
  initconstants();
  // As at the dialog's first opening: the default orientation, the empty tables.
  zmatdefaults(zm.zmatorient);
  zm.zmatfirst = false;
  while (zm.maxzmat < zmatinc) zmatgrow();
  if (!readzmt(argv[1], zm)) return 1;
  for (int k = 0; k < zm.nzmat; k++) {
    ZmatRow& r = zm.zmatrow[static_cast<std::size_t>(k)];
    setzmatlabel(r.label, std::string_view(r.label, strnlen(r.label, sizeof r.label)));
  }
  const ZmatOrientRule rule = zmatorientrule(zm.zmatorient);
  ShowRefusal(Refusal(rule.text, rule.title));
  if (rule.result == ZmatOrientResult::Refused) return 1;
  if (const Refusal why(zmatconv()); why) {
    ShowRefusal(why);
    return 1;
  }
  for (int k = 0; k < zm.nzmat; k++) {
    const ZmatAtom& a = zm.zmatcart[static_cast<std::size_t>(k)];
    std::printf("atom %s %.6f %.6f %.6f\n", a.label, a.xyz[0], a.xyz[1], a.xyz[2]);
  }
  return 0;
}
