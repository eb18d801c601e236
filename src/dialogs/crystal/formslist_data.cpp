/*
 * Formats the forms of crystal cb.ixtl as list lines, words the delete question and scales the
 * model. The functions work on the shared blocks cb and sb without a window. Form numbers are
 * 1-based table positions, while a list line counts from 0 at the crystal's first form.
 */
#include "dialogs/crystal/formslist_data.h"

#include <cstdio>

#include "core/addform.h"
#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/viewsettings.h"

namespace vx {

// The central distance and the d-spacing take 11 characters: "%.4f" of 1e5, the
// largest central distance a form takes and the longest cell edge (of an import),
// which no d-spacing exceeds. The headings stand right-aligned over them.
const char* formsheading(bool cartesian)
{
  return cartesian ? "  No.            Normal          Cent. dist. d-spacing"
                   : "  No.         Indices        Cent. dist.    d-spacing";
}

std::string formline(int n, bool cartesian)
{
  char line[128];
  if (cartesian) {
    std::snprintf(line, sizeof line, " %4d   %s %s %s  %11.4f  %8.4f", n,
                  unsignedzero("%7.4f", cb.formcart(n, 1)).c_str(), unsignedzero("%7.4f", cb.formcart(n, 2)).c_str(),
                  unsignedzero("%7.4f", cb.formcart(n, 3)).c_str(), cb.formdist(n), 1.0);
  } else {
    int h = cb.formhkl(n, 1), k = cb.formhkl(n, 2), l = cb.formhkl(n, 3);
    double d = 0.0;
    dspacing(h, k, l, d);
    std::snprintf(line, sizeof line, " %4d   %5d %5d %5d    %11.4f  %11.4f", n, h, k, l, cb.formdist(n), d);
  }
  return line;
}

std::vector<std::string> formlines(bool cartesian)
{
  std::vector<std::string> lines;
  // A crystal without forms has a formfirst below 1, so the n >= 1 test gives an empty list
  // instead of reading position 0.
  for (int n = cb.formfirst(cb.ixtl); n >= 1 && n <= cb.formlast(cb.ixtl); n++)
    lines.push_back(formline(n, cartesian));
  return lines;
}

std::string deleteformquestion(int line)
{
  char text[96];
  if (cb.ixtl <= 1)
    std::snprintf(text, sizeof text, "Delete form number %d ?", line + 1);
  else
    std::snprintf(text, sizeof text, "Delete form number %d for crystal number %d?", cb.formfirst(cb.ixtl) + line,
                  cb.ixtl);
  return text;
}

std::string multiplyforms(double f, bool all)
{
  // The factor is checked against all forms before the first write, so a refusal leaves no
  // distance scaled.
  if (std::string why = factorrefusal(f, 1, cb.nform); !why.empty()) return why;
  for (int n = 1; n <= cb.nform; n++) cb.formdist(n) *= f;
  // Without all, the central distances alone have changed; everything below keeps its value.
  if (!all) return {};
  cb.strigap *= f;
  cb.strilen *= f;
  if (cb.epion)
    for (int x = 2; x <= cb.nxtl; x++) {
      cb.epidist(x) *= f;
      cb.epitrans(1, x) *= f;
      cb.epitrans(2, x) *= f;
    }
  cb.sechgt *= f;
  setperspdist(sb.perspdist * f, kAnyValue);  // the eye keeps its distance in the new lengths
  sb.axdisp[0] *= f;
  sb.axdisp[1] *= f;
  cb.axdispz *= f;
  sb.origin[0] *= f;
  sb.origin[1] *= f;
  cb.laboffy *= f;
  cb.laboffx *= f;
  cb.glradius *= f;
  cb.symaxrad *= f;
  cb.mirthick *= f;
  cb.symsize *= f;
  for (int n = 1; n <= cb.nform; n++)
    for (int j = 1; j <= kGrowSlots; j++) {
      cb.growrate(j, 1, n) *= f;
      cb.growrate(j, 2, n) *= f;
    }
  for (int x = 1; x <= kMaxXtl; x++) {
    cb.epitstart(x) *= f;
    cb.epitend(x) *= f;
  }
  // The scales go the other way, so that length times scale stays the same: with f = 2 a length of
  // 3 becomes 6 and a scale of 10 becomes 5, still 30. A factor of 0 was refused above and cannot
  // reach these divisions.
  sb.scalescr /= f;
  sb.scalepr /= f;
  sb.scalepl /= f;
  return {};
}

}  // namespace vx
