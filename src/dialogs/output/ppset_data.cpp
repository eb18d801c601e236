/*
 * Works out which plotter the settings describe, loads another one's description on request, and
 * stores the dialog's fields on OK. sb.plkind ties the steps together: ppset_copyin sets it, and
 * readplotterdata compares the new choice with it to decide whether the file must be read.
 */
#include "dialogs/output/ppset_data.h"

#include <cstdio>

#include "core/cstrings.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/output/pplot_data.h"

namespace vx {

int plotterkind()
{
  // Tested before the names, because choosing no plotter in readplotterdata clears pltype but
  // leaves the old plname.
  if (sb.pltype == 0) return kPlotNone;
  if (sb.plname == "HP7475A" || sb.plname == "HPGL") return kPlotHpgl;
  if (sb.plname == "APPLE410") return kPlotApple;
  if (sb.plname == "COMREX") return kPlotComrex;
  return kPlotOther;
}

PpsetFields ppset_copyin()
{
  sb.plkind = plotterkind();
  PpsetFields f;
  f.border = sb.plborder;
  f.name = sb.plname.c_str();
  f.pen = sb.plpen;
  f.speed = sb.plspeed;
  f.choice = sb.plkind;
  // The value selects a button of a three-button radio box, so it must lie in 0..2.
  f.penmode = sb.plpenmode >= 0 && sb.plpenmode <= 2 ? sb.plpenmode : 0;
  return f;
}

void readplotterdata(int choice)
{
  if (choice == sb.plkind) return;
  sb.plkind = choice;
  if (choice == kPlotNone) {
    sb.pltype = 0;
    return;
  }
  Str<300> path;
  std::FILE* f = startpath(path, "PPLOT") ? std::fopen(path.c_str(), "r") : nullptr;
  if (!f) {
    ui::message(kRefusalTitle, "Error opening PPLOT");
    return;
  }
  // An other plotter has no entry in the file.
  if (!readpplotentry(f, choice)) ui::message(kRefusalTitle, "Error reading PPLOT");
  std::fclose(f);
}

std::string ppset_refusal(const PpsetFields& f)
{
  // One place of the buffer is kept for the terminating NUL.
  constexpr int width = decltype(sb.plname)::capacity() - 1;
  // Only an other plotter's name is stored from the field, so a long text is no obstacle for the
  // remaining choices.
  if (f.choice == kPlotOther && f.name.size() > static_cast<std::size_t>(width))
    return strformat("The plotter name may have at most %d characters", width);
  return {};
}

void ppset_ok(const PpsetFields& f)
{
  sb.plborder = f.border;
  sb.plpen = f.pen;
  sb.plspeed = f.speed;
  sb.plpenmode = f.penmode;
  if (f.choice == kPlotNone) {
    sb.pltype = 0;
    sb.plname = "None";
  } else if (f.choice == kPlotOther) {
    sb.plname = f.name.c_str();
  }
}

}  // namespace vx
