// Face labels on the pen plotter: the text drawn as pen strokes of a small line font,
// so that any plotter draws it with the moves it already knows.
#include <cstdlib>
#include <cstring>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "draw/plotprims.h"

namespace vx {

namespace {

// The font: each character its strokes, polylines of points (across, up) on a grid of
// cells kCellWide units wide whose capitals and digits are kCapUnits high from the
// base line; strokes are parted by '|'. A character not listed leaves a blank.
constexpr double kCapUnits = 6;
constexpr double kCellWide = 6;  // a character's advance: 4 units of letter, 2 of space
constexpr double kLetterWide = 4;
constexpr double kCapOfSize = 0.7;  // the height of capitals as a fraction of the font size
constexpr double kSecondLine = 8;   // units from a line's base line up to the one above it
constexpr double kPointsPerInch = 72.0;

struct Glyph {
  char c;
  const char* strokes;
};

// clang-format off
constexpr Glyph kFont[] = {
  {'0', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0"},
  {'1', "1 5 2 6 2 0|1 0 3 0"},
  {'2', "0 5 1 6 3 6 4 5 4 4 0 0 4 0"},
  {'3', "0 6 4 6 2 4 3 4 4 3 4 1 3 0 1 0 0 1"},
  {'4', "3 0 3 6 0 2 4 2"},
  {'5', "4 6 0 6 0 4 3 4 4 3 4 1 3 0 0 0"},
  {'6', "4 6 1 6 0 5 0 1 1 0 3 0 4 1 4 2 3 3 0 3"},
  {'7', "0 6 4 6 1 0"},
  {'8', "1 3 0 4 0 5 1 6 3 6 4 5 4 4 3 3 1 3 0 2 0 1 1 0 3 0 4 1 4 2 3 3"},
  {'9', "0 0 3 0 4 1 4 5 3 6 1 6 0 5 0 4 1 3 4 3"},
  {'(', "3 7 1 5 1 1 3 -1"},
  {')', "1 7 3 5 3 1 1 -1"},
  {'[', "3 7 1 7 1 -1 3 -1"},
  {']', "1 7 3 7 3 -1 1 -1"},
  {'{', "3 7 2 6 2 4 1 3 2 2 2 0 3 -1"},
  {'}', "1 7 2 6 2 4 3 3 2 2 2 0 1 -1"},
  {',', "2 1 2 0 1 -1"},
  {'.', "2 0 2 1"},
  {'-', "0 3 4 3"},
  {'_', "0 0 4 0"},
  {'/', "0 0 4 6"},
  {'a', "1 4 3 4 4 3 4 0|4 2 1 2 0 1 1 0 3 0 4 1"},
  {'b', "0 6 0 0 3 0 4 1 4 3 3 4 0 4"},
  {'c', "4 4 1 4 0 3 0 1 1 0 4 0"},
  {'d', "4 6 4 0 1 0 0 1 0 3 1 4 4 4"},
  {'e', "0 2 4 2 4 3 3 4 1 4 0 3 0 1 1 0 4 0"},
  {'f', "4 6 3 6 2 5 2 0|0 4 4 4"},
  {'g', "4 4 4 -1 3 -2 0 -2|4 4 1 4 0 3 0 1 1 0 4 0"},
  {'h', "0 6 0 0|0 4 3 4 4 3 4 0"},
  {'i', "2 4 2 0|2 6 2 5"},
  {'j', "3 4 3 -1 2 -2 0 -2|3 6 3 5"},
  {'k', "0 6 0 0|4 4 0 2 4 0"},
  {'l', "1 6 2 6 2 0|1 0 3 0"},
  {'m', "0 0 0 4 1 4 2 3 2 0|2 3 3 4 4 3 4 0"},
  {'n', "0 0 0 4 3 4 4 3 4 0"},
  {'o', "1 0 3 0 4 1 4 3 3 4 1 4 0 3 0 1 1 0"},
  {'p', "0 -2 0 4 3 4 4 3 4 1 3 0 0 0"},
  {'q', "4 -2 4 4 1 4 0 3 0 1 1 0 4 0"},
  {'r', "0 0 0 4|0 3 1 4 4 4"},
  {'s', "4 4 1 4 0 3 1 2 3 2 4 1 3 0 0 0"},
  {'t', "2 6 2 1 3 0 4 0|0 4 4 4"},
  {'u', "0 4 0 1 1 0 4 0 4 4"},
  {'v', "0 4 2 0 4 4"},
  {'w', "0 4 1 0 2 2 3 0 4 4"},
  {'x', "0 4 4 0|0 0 4 4"},
  {'y', "0 4 2 0|4 4 1 -2"},
  {'z', "0 4 4 4 0 0 4 0"},
  {'A', "0 0 0 4 2 6 4 4 4 0|0 3 4 3"},
  {'B', "0 0 0 6 3 6 4 5 4 4 3 3 0 3|3 3 4 2 4 1 3 0 0 0"},
  {'C', "4 6 1 6 0 5 0 1 1 0 4 0"},
  {'D', "0 0 0 6 3 6 4 5 4 1 3 0 0 0"},
  {'E', "4 6 0 6 0 0 4 0|0 3 3 3"},
  {'F', "4 6 0 6 0 0|0 3 3 3"},
  {'G', "4 6 1 6 0 5 0 1 1 0 4 0 4 3 2 3"},
  {'H', "0 0 0 6|4 0 4 6|0 3 4 3"},
  {'I', "1 6 3 6|2 6 2 0|1 0 3 0"},
  {'J', "4 6 4 1 3 0 1 0 0 1"},
  {'K', "0 0 0 6|4 6 0 2|1 3 4 0"},
  {'L', "0 6 0 0 4 0"},
  {'M', "0 0 0 6 2 3 4 6 4 0"},
  {'N', "0 0 0 6 4 0 4 6"},
  {'O', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0"},
  {'P', "0 0 0 6 3 6 4 5 4 4 3 3 0 3"},
  {'Q', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0|2 2 4 0"},
  {'R', "0 0 0 6 3 6 4 5 4 4 3 3 0 3|2 3 4 0"},
  {'S', "4 5 3 6 1 6 0 5 0 4 1 3 3 3 4 2 4 1 3 0 1 0 0 1"},
  {'T', "0 6 4 6|2 6 2 0"},
  {'U', "0 6 0 1 1 0 3 0 4 1 4 6"},
  {'V', "0 6 2 0 4 6"},
  {'W', "0 6 1 0 2 3 3 0 4 6"},
  {'X', "0 6 4 0|0 0 4 6"},
  {'Y', "0 6 2 3 4 6|2 3 2 0"},
  {'Z', "0 6 4 6 0 0 4 0"},
};
// clang-format on

const char* strokesof(char c)
{
  for (const Glyph& g : kFont)
    if (g.c == c) return g.strokes;
  return nullptr;
}

// Draws the strokes of one character with its cell's lower left corner at (x, y),
// unit u (drawing coordinates).
void drawglyph(const char* strokes, double x, double y, double u)
{
  const char* p = strokes;
  while (*p && !sb.iabort) {
    double px = 0, py = 0;
    bool first = true;
    for (;;) {
      char* end = nullptr;
      const double a = std::strtod(p, &end);
      if (end == p) break;
      const double b = std::strtod(end, &end);
      p = end;
      if (!first) hpglline(x + px * u, y + py * u, x + a * u, y + b * u, 0);
      px = a;
      py = b;
      first = false;
    }
    while (*p == ' ') p++;
    if (*p == '|') p++;
  }
}

// One line of text centred across on x, its base line at y.
void drawtext(const char* text, double x, double y, double u)
{
  const std::size_t n = std::strlen(text);
  if (n == 0) return;
  double left = x - 0.5 * ((n - 1) * kCellWide + kLetterWide) * u;
  for (std::size_t i = 0; i < n && !sb.iabort; i++, left += kCellWide * u)
    if (const char* s = strokesof(text[i])) drawglyph(s, left, y, u);
}

}  // namespace

void hpgllabel(double x, double y, const char* text, const char* text2)
{
  if (!text || !(sb.plscale > 0)) return;
  // The label's size in plotter units, then in drawing units.
  const double points = std::abs(cb.labfontsize) > 0 ? std::abs(cb.labfontsize) : 12;
  const double cap = kCapOfSize * points / kPointsPerInch * sb.plunits / sb.plscale;
  const double u = cap / kCapUnits;
  const double base = y - 0.5 * cap;  // the capitals centred on the label's place
  drawtext(text, x, base, u);
  if (text2) drawtext(text2, x, base + kSecondLine * u, u);
}

}  // namespace vx
