#include "dialogs/base/fontdlg_data.h"

#include <iterator>

#include "core/fonts.h"
#include "platform/fontmap.h"

namespace vx {

namespace {

// Weight and italic values of the font records.
constexpr int kNormal = 40, kBold = 70, kBoldAbove = 50;

}  // namespace

FontChoice fontchoicein(const FontRec& rec, const std::vector<std::string>& faces)
{
  FontChoice c;
  // The face by its stored name, else the installed family the drawing uses for it
  // (a Mac name such as "Monaco").
  int found = -1;
  for (const char* name : {rec.face.c_str(), qd::mapfont(rec.face.c_str())}) {
    for (std::size_t i = 0; i < faces.size(); i++)
      if (faces[i] == name) found = static_cast<int>(i);
    if (found >= 0) break;
  }
  c.faceentry = found >= 0 ? found : 0;
  int size = fontpoints(rec.size);
  c.sizeentry = kOtherEntry;
  for (int i = 0; i < kOtherEntry; i++)
    if (kFontSizes[i] == size) c.sizeentry = i;
  if (c.sizeentry == kOtherEntry) c.othersize = size;
  c.bold = rec.par[0] > kBoldAbove;
  c.italic = rec.par[1] > 0;
  return c;
}

int choicesize(const FontChoice& c)
{
  return c.sizeentry >= 0 && c.sizeentry < kOtherEntry ? kFontSizes[c.sizeentry] : c.othersize;
}

void fontchoiceout(const FontChoice& c, const std::vector<std::string>& faces, FontRec& rec)
{
  if (c.faceentry >= 0 && c.faceentry < static_cast<int>(faces.size()))
    rec.face.set(faces[static_cast<std::size_t>(c.faceentry)].c_str());
  rec.size = choicesize(c);
  rec.par[0] = c.bold ? kBold : kNormal;
  rec.par[1] = c.italic ? 1 : 0;
}

static_assert(std::size(kFontSizes) == kOtherEntry);

}  // namespace vx
