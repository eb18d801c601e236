// vxedit command of the "Shading" dialog: its fields, stored as its OK stores them.
#include <string>

#include "dialogs/crystal/shading_data.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// A word that must be one of two: true for the first.
bool choicearg(const Args& a, std::size_t i, const char* yes, const char* no, bool& out)
{
  if (a[i] == yes || a[i] == no) {
    out = a[i] == yes;
    return true;
  }
  return fail("'" + a[i] + "' is neither " + yes + " nor " + no);
}

const Register kShading{
    "shading", "on|off X Y Z SHADE ANGLE edges|noedges R G B individual|single 16|32",
    "sets the shading: light vector, darkest shade, darkness angle, edges, main crystal colour, colours, zones",
    [](const Args& a) {
      if (!argcount(a, 12, "shading")) return false;
      ShadingData d = shadingin();
      bool zones32 = false;
      if (!choicearg(a, 0, "on", "off", d.on) || !realarg(a, 1, d.light[0]) || !realarg(a, 2, d.light[1]) ||
          !realarg(a, 3, d.light[2]) || !realarg(a, 4, d.shade) || !realarg(a, 5, d.angle) ||
          !choicearg(a, 6, "edges", "noedges", d.edges) || !intarg(a, 7, d.colour.red) ||
          !intarg(a, 8, d.colour.green) || !intarg(a, 9, d.colour.blue) ||
          !choicearg(a, 10, "individual", "single", d.individual) || !choicearg(a, 11, "32", "16", zones32))
        return false;
      d.zones32 = zones32 ? 1 : 0;
      if (const Refusal why = shadingrefusal(d)) {
        ShowRefusal(why);
        return false;
      }
      storeshading(d);
      return true;
    }};

}  // namespace

}  // namespace vx::edit
