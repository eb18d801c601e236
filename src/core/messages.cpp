#include "core/messages.h"

#include <cstdio>

#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

void msgbox(const char* text)
{
  if (sb.spinning || sb.dragging) return;  // no box may interrupt a rotation or a drag
  if (cb.inredraw) {                       // nor a paint: the text goes to the log
    ui::log(text);
    return;
  }
  ui::message("Message", text);
}

void limitwarn(int count, const char* what)
{
  char msg[256];
  std::snprintf(msg, sizeof msg, "Limit reached for %s: %d", what, count);
  beep();
  if (cb.inredraw) {  // no modal box inside the paint handler: shown after the paint
    defermessage("Warning", msg);
    return;
  }
  ui::message("Warning", msg);
}

void busyon()
{
  if (sb.spinning) return;
  ui::backend().busy(true);
}

// The cursor of the drawing follows cursorkind; the wx side picks it. Unlike the
// original routine this leaves the user's sound preference alone.
void busyoff()
{
  if (sb.spinning) return;
  ui::backend().busy(false);
}

void beep()
{
  if (sb.sounds) ui::backend().beep();
}

void beepdone() { beep(); }

}  // namespace vx
