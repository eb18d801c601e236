#include "core/fonts.h"

#include <cstdio>
#include <cstring>

#include "core/crystal_block.h"
#include "platform/fontmap.h"

namespace vx {

void deffont(FontRec& font, int monaco)
{
  constexpr int minsize = 6;  // points: smaller labels cannot be read on screen or paper
  font.size = fontpoints(font.size);
  if (font.size < minsize) font.size = minsize;
  deffontname(font.face, monaco);
}

void deffontname(Str<256>& face, int monaco)
{
  if (face.empty()) face = monaco ? "Monaco" : "Times";
}

void setlabelfont(const char* face, int size)
{
  if (!face) face = "";
  std::size_t n = std::strlen(face);
  const std::size_t room = static_cast<std::size_t>(cb.labfontname.capacity() - 1);
  if (n > room) {
    n = room;
    // Back to the lead byte of a character the cut would split.
    while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) n--;
  }
  std::memmove(cb.labfontname.data(), face, n);
  cb.labfontname.data()[n] = 0;
  cb.labfontsize = size;
}

std::string labelfontlabel()
{
  char text[128];
  std::snprintf(text, sizeof text, "%s - %d pt", qd::mapfont(cb.labfontname.c_str()), fontpoints(cb.labfontsize));
  return text;
}

}  // namespace vx
