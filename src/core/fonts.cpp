#include "core/fonts.h"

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

}  // namespace vx
