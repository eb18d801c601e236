#include "core/messages.h"

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

// The texts shown while a MessageOnce lives (title and text), and how many live.
int oncedepth = 0;
std::set<std::string>& shown()
{
  static std::set<std::string> texts;
  return texts;
}

// False when the text was shown already inside the present MessageOnce.
bool firsttime(const char* title, const char* text)
{
  if (oncedepth == 0) return true;
  return shown().insert(std::string(title) + '\n' + text).second;
}

// The line after "Limit reached for ..." that says what to do, for a capacity of the
// calculated crystal: its corners, edges and faces (also of twins, and the faces
// meeting at a corner), which more forms, and forms with large indices, fill. Empty
// for a table the user fills item by item, whose count says it all.
std::string limithint(std::string_view what)
{
  const bool model = (what.starts_with("corners") || what.starts_with("edges") || what.starts_with("faces")) &&
                     what.find("in section") == std::string_view::npos;
  if (!model) return {};
  if (what.find("in twins") != std::string_view::npos)
    return "Reduce the number of forms or of twin laws, or remove forms with large indices.";
  return "Reduce the number of forms, or remove forms with large indices.";
}

}  // namespace

MessageOnce::MessageOnce() { oncedepth++; }

MessageOnce::~MessageOnce()
{
  if (--oncedepth == 0) shown().clear();
}

BoxNow boxnow(BoxKind kind)
{
  // No notice may interrupt a rotation or a drag.
  if (kind == BoxKind::Notice && (sb.spinning || sb.dragging)) return BoxNow::Drop;
  // Nor may any box open inside a paint: a modal box would let the toolkit paint the
  // window again while the first paint is still drawing.
  if (cb.inredraw) return BoxNow::Wait;
  return BoxNow::Open;
}

void msgbox(const char* text)
{
  const BoxNow now = boxnow(BoxKind::Notice);
  if (now == BoxNow::Drop) return;
  if (!firsttime(kMessageTitle, text)) return;
  if (now == BoxNow::Wait) {  // the text goes to the log, shown after the paint
    ui::log(text);
    return;
  }
  ui::message(kMessageTitle, text);
}

void limitwarn(int count, const char* what)
{
  char line[256];
  std::snprintf(line, sizeof line, "Limit reached for %s: %d", what, count);
  std::string text = line;
  if (const std::string hint = limithint(what); !hint.empty()) text += "\n" + hint;
  const char* msg = text.c_str();
  if (!firsttime(kWarningTitle, msg)) return;
  beep();
  if (boxnow(BoxKind::Always) == BoxNow::Wait) {  // shown after the paint
    defermessage(kWarningTitle, msg);
    return;
  }
  ui::message(kWarningTitle, msg);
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
