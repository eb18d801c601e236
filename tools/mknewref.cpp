// mknewref: enters a crystal as the New wizard does and writes it as Save would, for
// the end-to-end test that walks the wizard on screen and compares the saved file.
//
//   mknewref CASE OUTPUT.vxm
//
// CASE holds one keyword a line:
//   title TEXT            the rest of the line
//   system NAME           an entry of the crystal-system choice, e.g. cubic
//   cell A [B C AL BE GA] the values the system lets the user type, in field order
//   class CODE            the point-group class code, e.g. 32 for m3m
//   form H K L DIST       one line for each form, in the order they are added
// The model starts at the built-in settings (no configuration, no DEFAULTS: the
// wizard is answered No for the display defaults). Messages go to standard error.
// Exit status: 0 written, 1 a bad case file, 2 the calculation stopped, 3 the file
// could not be written, 4 bad arguments.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/crystal/sympoint_data.h"
#include "dialogs/crystal/titleaxes_data.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace {

using namespace vx;

struct Form {
  int hkl[3];
  double dist;
};

struct Case {
  std::string title;
  int choice = -1;
  std::vector<double> cell;
  int classcode = 0;
  std::vector<Form> forms;
};

bool fail(const std::string& text)
{
  std::fprintf(stderr, "mknewref: %s\n", text.c_str());
  return false;
}

bool readcase(const char* path, Case& c)
{
  std::ifstream in(path);
  if (!in) return fail(std::string("cannot read ") + path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string key;
    if (!(s >> key)) continue;
    if (key == "title") {
      std::getline(s >> std::ws, c.title);
    } else if (key == "system") {
      std::string name;
      std::getline(s >> std::ws, name);
      for (int i = 0; i < kSystemChoices; i++)
        if (name == kSystemNames[i]) c.choice = i;
      if (c.choice < 0) return fail("unknown system: " + name);
    } else if (key == "cell") {
      double v;
      while (s >> v) c.cell.push_back(v);
    } else if (key == "class") {
      if (!(s >> c.classcode)) return fail("bad class line: " + line);
    } else if (key == "form") {
      Form f{};
      if (!(s >> f.hkl[0] >> f.hkl[1] >> f.hkl[2] >> f.dist)) return fail("bad form line: " + line);
      c.forms.push_back(f);
    } else {
      return fail("unknown keyword: " + key);
    }
  }
  if (c.choice < 0 || c.classcode == 0 || c.forms.empty()) return fail("the case needs system, class and forms");
  return true;
}

// Title - Axes: the typed cell values go to the fields the system shows, in order;
// the hidden ones keep what the dialog was opened with.
void titleaxes(const Case& c)
{
  TitleAxes t = titleaxesin(1);
  t.title = c.title;
  t.choice = c.choice;
  CellFlags hidden = hiddencells(c.choice, cb.uniqaxis);
  size_t next = 0;
  for (int v = 0; v < kCellValues && next < c.cell.size(); v++)
    if (!hidden[v]) t.cell[v] = c.cell[next++];
  applytitleaxes(1, t);
}

// Forms List: Add, then the record dialog's fields and OK, once for each form.
bool forms(const Case& c)
{
  cb.ixtl = 1;
  for (const Form& f : c.forms) {
    if (!appendform("input forms")) return false;
    int n = cb.formlast(1);
    FormAdapter a;
    a.load(n);
    for (int k = 0; k < 3; k++) a.edit.hkl[k] = f.hkl[k];
    a.edit.dist = f.dist;
    if (const std::string why = a.store(n, true); !why.empty()) {
      ShowRefusal(Refusal(why, kMessageTitle));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    std::fprintf(stdout, "usage: mknewref CASE OUTPUT.vxm\n");
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: mknewref CASE OUTPUT.vxm\n");
    return 4;
  }
  dev::StderrSeam seam(true);
  ui::install(&seam);
  clearmodel();
  initdefaults();

  Case c;
  if (!readcase(argv[1], c)) return 1;
  resetnewmodel();
  titleaxes(c);
  storeclass(classposition(c.classcode));
  if (!forms(c)) return 1;

  sb.calcstate = 1;
  sb.iabort = 0;
  calcxtl();
  if (sb.iabort != 0) return 2;
  sb.calcstate = 2;
  // The graphics window draws the new crystal before it can be saved; the drawing
  // sets the axis length the file keeps (from the crystal's size, whatever the
  // window's).
  double scale = 1.0;
  perspset(400.0, 300.0, scale);
  sb.dataname.set("Untitled.vxm");
  sb.datapath.set(argv[2]);

  int status = 1;
  writecryst(argv[2], status);
  return status == 0 ? 0 : 3;
}
