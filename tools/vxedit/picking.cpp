// Mouse picking from the command line: view turns, the cursor mode, clicks at model
// points, and adding a form by its indices.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/addform.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/lastface.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "draw/picking.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// Both words are checked before sb.viewmat is touched, so a bad axis or angle leaves the view
// matrix alone.
const Register kTurn{"turn", "x|y|z DEG", "turns the model about a screen axis (as the rotation buttons do)",
                     [](const Args& a) {
                       if (!argcount(a, 2, "turn")) return false;
                       // 0 stands for a word that names no axis and is refused on the next line.
                       int axis = a[0] == "x" ? 1 : a[0] == "y" ? 2 : a[0] == "z" ? 3 : 0;
                       if (axis == 0) return fail("'" + a[0] + "' is not x, y or z");
                       double deg = 0.0;
                       if (!realarg(a, 1, deg)) return false;
                       // The matrix starts from unity so that it holds this turn alone when
                       // rotmodel runs, and is reset afterwards so that the turn is not left
                       // behind in the shared state.
                       unitmat(sb.viewmat);
                       rotviewabout(axis, deg);
                       rotmodel(0);
                       unitmat(sb.viewmat);
                       return true;
                     }};

const Register kCursor{"cursor", "identify|resize", "sets the cursor mode of the clicks", [](const Args& a) {
                         if (!argcount(a, 1, "cursor")) return false;
                         // The mode stays in sb for later clicks; an unknown word leaves the
                         // current one in place.
                         if (a[0] == "identify")
                           sb.cursormode = kCursorModeIndex;
                         else if (a[0] == "resize")
                           sb.cursormode = kCursorModeResize;
                         else
                           return fail("'" + a[0] + "' is not identify or resize");
                         return true;
                       }};

// Prints the face a click identified, "face F form M crystal X", and the angle with
// the last face as "Face at Cursor" shows it, "angle A"; the face becomes the last face.
void printface(int f)
{
  std::printf("face %d form %d crystal %d\n", f, cb.faceform(f), cb.facextl(f));
  // The angle has to be taken before rememberface replaces the last face, otherwise f would be
  // compared with itself.
  std::printf("angle %f\n", lastfaceangle(f));
  rememberface(f);
}

// A click runs in stages: words, calculated state, whether a pick is possible, the pick itself,
// then the response to its result. Once the pick has run, the command returns true whatever its
// kind, so a miss is not a refusal.
const Register kClick{
    "click", "T V [right]",
    "presses at the model point (T across, V up) as a left (or right) click on the drawing; prints the face "
    "identified, then 'angle A': its angle in degrees with the face identified before, as Face at Cursor shows it",
    [](const Args& a) {
      // The size is neither 2 nor 3 here, so argcount with 2 fails and this return refuses the
      // command.
      if (a.size() != 2 && a.size() != 3) return argcount(a, 2, "click");
      double t = 0.0, v = 0.0;
      if (!realarg(a, 0, t) || !realarg(a, 1, v)) return false;
      if (a.size() == 3 && a[2] != "right") return fail("'" + a[2] + "' is not right");
      // State 2 marks a calculated model. addform sets the state to 1, so a click straight after
      // it is refused.
      if (sb.calcstate != 2) return fail("click needs a calculated crystal (calc first)");
      if (sectionclick() || !pickingon()) return true;  // the program takes no pick there
      ClickResult r;
      {
        // The inner block ends the lifetime of turned right after the pick, before printface or
        // recalckeep runs.
        PickTurn turned;  // draw mode 1: the pick sees the left picture's turn
        r = pickclick(t, v, a.size() == 3);
      }
      switch (r.kind) {
        case ClickResult::kIdentify:
          printface(r.face);
          break;
        case ClickResult::kMiss:
          missnotice();
          break;
        // A click that changed the model calls recalckeep within the same command.
        case ClickResult::kChanged:
          recalckeep();
          break;
        case ClickResult::kNothing:
          break;
      }
      return true;
    }};

// The crystal and the distance, words 0 and 4, are read first; words 1 to 3 wait until cartmode
// decides whether they are real components or whole indices.
const Register kAddForm{
    "addform", "XTL H K L DIST",
    "adds a form to crystal XTL (indices reduced; Cartesian mode: a normal), or gives an existing one the distance",
    [](const Args& a) {
      if (!argcount(a, 5, "addform")) return false;
      int xtl = 0;
      double d = 0.0;
      if (!intarg(a, 0, xtl) || !realarg(a, 4, d)) return false;
      // Crystal 1 is accepted even while nxtl is 0. With nxtl 0 the number 2 is refused; with nxtl
      // 3 the range is 1 to 3.
      if (xtl < 1 || xtl > std::max(cb.nxtl, 1)) return fail("there is no crystal " + a[0]);
      int f = 0;
      if (cb.cartmode) {
        double n[3];
        for (int k = 0; k < 3; k++)
          if (!realarg(a, k + 1, n[k])) return false;
        f = AddFormByNormal(xtl, n[0], n[1], n[2], d);
      } else {
        int h[3];
        for (int k = 0; k < 3; k++)
          if (!intarg(a, k + 1, h[k])) return false;
        f = AddFormByIndices(xtl, h[0], h[1], h[2], d);
      }
      // 0 means no form was added or altered, so the calculation state is left as it was.
      if (f == 0) return false;
      // Drops the state below 2, which makes click refuse until the crystal is calculated again.
      sb.calcstate = 1;
      return true;
    }};

}  // namespace

}  // namespace vx::edit
