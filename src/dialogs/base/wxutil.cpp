/*
 * Stateless conversions between UTF-8 text, colours and rectangles and the toolkit's classes;
 * ButtonSize alone reads shared state, the metrics in sb.
 */
#include "dialogs/base/wxutil.h"

#include <wx/window.h>

#include "core/state_block.h"

namespace vx {

// Going through c_str() ends the text at the first NUL byte.
wxString wxs(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

wxString wxs(const char* s) { return wxString::FromUTF8(s ? s : ""); }

std::string utf8(const wxString& s) { return s.utf8_string(); }

wxColour MakeWxColour(int color)
{
  // Red sits in the low byte: 33023 (255 + 256 x 128) gives red 255, green 128, blue 0.
  return wxColour(static_cast<unsigned char>(color & 0xff), static_cast<unsigned char>((color >> 8) & 0xff),
                  static_cast<unsigned char>((color >> 16) & 0xff), wxALPHA_OPAQUE);
}

wxColour MakeWxColour(const qd::RGBColor& c) { return wxColour(c.red >> 8, c.green >> 8, c.blue >> 8); }

qd::RGBColor RGBColorOf(const wxColour& c)
{
  // 255 x 257 = 65535, so full intensity stays full.
  auto w = [](unsigned char b) { return static_cast<std::uint16_t>(b * 257); };
  return {w(c.Red()), w(c.Green()), w(c.Blue())};
}

void SaveWindowRect(const wxWindow* win, int* rect)
{
  wxRect r = win->GetRect();
  rect[0] = r.x;
  rect[1] = r.y;
  rect[2] = r.width;
  rect[3] = r.height;
}

wxSize ButtonSize()
{
  return wxSize(sb.btnsize[0] > 0 ? sb.btnsize[0] : -1, sb.btnsize[1] > 0 ? sb.btnsize[1] : -1);
}

}  // namespace vx
