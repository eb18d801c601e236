#include "core/messages.h"

#include <cctype>
#include <cstdio>
#include <cstring>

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

bool IsOpenGLMode() { return sb.drawmode > 1 && sb.drawmode != 5; }

bool IsSideBySideStereo()
{
  if (sb.quadstereo) return false;
  return sb.drawmode == 1 || sb.drawmode == 3 || sb.drawmode == 4;
}

void starblank(char* dest, int destsize, const char* src)
{
  if (destsize <= 0) return;
  bool blank = true;
  for (const char* p = src; p && *p; p++)
    if (*p != '\n' && !std::isspace(static_cast<unsigned char>(*p))) {
      blank = false;
      break;
    }
  std::snprintf(dest, static_cast<size_t>(destsize), "%s", blank ? "*" : src);
}

qd::RGBColor qdrgb(int color)
{
  auto comp = [color](int part) { return static_cast<std::uint16_t>(qdcomp(color, part)); };
  return {comp(0), comp(1), comp(2)};
}

namespace {

// R, G, B of colour numbers 0..15 of the two built-in palettes.
// clang-format off
const int palette1[16][3] = {
  {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},           // 0-3
  {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},       // 4-7
  {85, 85, 85}, {170, 170, 170}, {255, 0, 128}, {128, 255, 0},    // 8-11
  {0, 128, 255}, {255, 128, 0}, {128, 0, 255}, {0, 255, 128},     // 12-15
};
const int palette2[16][3] = {
  {0, 0, 0}, {0, 128, 255}, {128, 0, 255}, {0, 255, 128},         // 0-3
  {128, 255, 0}, {255, 0, 128}, {255, 128, 0}, {170, 170, 170},   // 4-7
  {85, 85, 85}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},          // 8-11
  {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},     // 12-15
};
// clang-format on

}  // namespace

void defpalette()
{
  for (int i = 0; i < 16; i++)
    for (int k = 0; k < 3; k++) {
      cb.palette[0][i][k] = palette1[i][k];
      cb.palette[1][i][k] = palette2[i][k];
    }
}

}  // namespace vx
