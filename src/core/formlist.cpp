#include "core/formlist.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/fills.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

// Everything the form table holds about one form.
struct FormRec {
  int hkl[3];
  double cart[3];
  double dist, dist0;
  Str<2> letter;
  int color, pat, pen, face, on, nint;
  double grow[kGrowSlots][2];
};
// FormRec{} holds zero in every field (clearform): no constructor may take that away.
static_assert(std::is_aggregate_v<FormRec>);

FormRec getform(int f)
{
  FormRec r;
  for (int k = 1; k <= 3; k++) {
    r.hkl[k - 1] = cb.formhkl(f, k);
    r.cart[k - 1] = cb.formcart(f, k);
  }
  r.dist = cb.formdist(f);
  r.dist0 = cb.formdist0(f);
  r.letter = cb.formletter(f);
  r.color = cb.formcolor(f);
  r.pat = cb.formpat(f);
  r.pen = cb.formpen(f);
  r.face = cb.formface(f);
  r.on = cb.formon(f);
  r.nint = cb.nintv(f);
  for (int j = 1; j <= kGrowSlots; j++)
    for (int m = 1; m <= 2; m++) r.grow[j - 1][m - 1] = cb.growrate(j, m, f);
  return r;
}

void putform(int f, const FormRec& r)
{
  for (int k = 1; k <= 3; k++) {
    cb.formhkl(f, k) = r.hkl[k - 1];
    cb.formcart(f, k) = r.cart[k - 1];
  }
  cb.formdist(f) = r.dist;
  cb.formdist0(f) = r.dist0;
  cb.formletter(f) = r.letter;
  cb.formcolor(f) = r.color;
  cb.formpat(f) = r.pat;
  cb.formpen(f) = r.pen;
  cb.formface(f) = r.face;
  cb.formon(f) = r.on;
  cb.nintv(f) = r.nint;
  for (int j = 1; j <= kGrowSlots; j++)
    for (int m = 1; m <= 2; m++) cb.growrate(j, m, f) = r.grow[j - 1][m - 1];
}

// Crystals whose form runs lie after position last (the crystals after the current
// one; twin individuals own no forms and keep their zero runs).
void shiftlater(int last, int by)
{
  for (int x = cb.ixtl + 1; x <= kMaxXtl; x++)
    if (cb.formfirst(x) > last) {
      cb.formfirst(x) += by;
      cb.formlast(x) += by;
    }
}

bool later_forms_exist() { return cb.formlast(cb.ixtl) < cb.nform; }

// Faces of the current crystal that come from its own forms: not composition
// planes, not bounding faces, not sector planes.
std::vector<int> realfaces()
{
  std::vector<int> list;
  int x = cb.ixtl;
  for (int f = cb.facefirst(x); f >= 1 && f <= cb.facelast(x); f++) {
    if (cb.imagedges && f > cb.nrealface) continue;
    if (iscpface(f)) continue;
    int form = cb.faceform(f);
    if (form < cb.formfirst(x) || form > cb.formlast(x)) continue;
    list.push_back(f);
  }
  return list;
}

}  // namespace

void copyform(int dst, int src) { putform(dst, getform(src)); }

void clearform(int k) { putform(k, FormRec{}); }

void removeform(int f)
{
  int last = cb.formlast(cb.ixtl);
  for (int g = f; g < cb.nform; g++) copyform(g, g + 1);
  cb.nform--;
  cb.formlast(cb.ixtl)--;
  shiftlater(last, -1);
}

void delform(int p)
{
  int x = cb.ixtl;
  int f = cb.formfirst(x) + p;
  if (p < 0 || f > cb.formlast(x)) return;
  for (int g = f; g < cb.formlast(x); g++) copyform(g, g + 1);
  cb.formlast(x)--;
}

int insformslot()
{
  if (!later_forms_exist()) return 1;
  if (!formroom("forms")) return 0;
  int last = cb.formlast(cb.ixtl);
  for (int g = cb.nform; g > last; g--) copyform(g + 1, g);
  shiftlater(last, 1);
  return 1;
}

void delformslot()
{
  if (!later_forms_exist()) return;
  int slot = cb.formlast(cb.ixtl) + 1;
  for (int g = slot; g < cb.nform; g++) copyform(g, g + 1);
  shiftlater(slot, -1);
}

void formgrowdef(int k)
{
  for (int j = 1; j <= cb.maxgrow; j++) {
    cb.growrate(j, 1, k) = 0.0;
    cb.growrate(j, 2, k) = 0.0;
  }
  cb.growrate(1, 1, k) = cb.formdist(k);
  if (cb.zonegrowth == 2) {
    cb.nintv(k) = 1;
    cb.growrate(1, 2, k) = 1.0;
  } else {
    cb.growrate(2, 2, k) = 1.0;
    cb.growrate(3, 2, k) = 2.0;
    cb.growrate(4, 2, k) = 3.0;
  }
}

int checkfill(int n)
{
  // The calculated faces fill n can take: not in a composition plane, of its crystal
  // (0 every crystal), with its indices (or normal).
  auto takes = [n](int f) {
    if (iscpface(f)) return false;
    if (cb.fillxtl(n) != 0 && cb.facextl(f) != cb.fillxtl(n)) return false;
    for (int k = 1; k <= 3; k++) {
      if (cb.cartmode ? std::fabs(cb.facecart(f, k) - cb.fillcart(k, n)) > sb.eps
                      : cb.facehkl(f, k) != cb.fillhkl(k, n))
        return false;
    }
    return true;
  };
  // A form fill keeps the form it names while that form still has such a face: the
  // crystals of an intergrowth often have forms of the same indices, and the first
  // of them would take every such fill away from the crystals after it.
  if (cb.filltype(n) == 1 && cb.fillform(n) >= 1)
    for (int f = 1; f <= cb.nface; f++)
      if (cb.faceform(f) == cb.fillform(n) && takes(f)) return 1;
  cb.fillform(n) = 0;
  for (int f = 1; f <= cb.nface; f++) {
    if (!takes(f)) continue;
    if (cb.filltype(n) == 1) cb.fillform(n) = cb.faceform(f);
    return 1;
  }
  if (boxnow(BoxKind::Notice) == BoxNow::Drop) return 0;  // no question during a rotation or a drag
  char text[256];
  if (cb.cartmode)
    std::snprintf(text, sizeof text,
                  "A face or form was not found for fill no. %d - (%5.3f %5.3f %5.3f).  "
                  "Do you want to delete this fill?",
                  n, cb.fillcart(1, n), cb.fillcart(2, n), cb.fillcart(3, n));
  else
    std::snprintf(text, sizeof text,
                  "A face or form was not found for fill no. %d - (%d %d %d).  "
                  "Do you want to delete this fill?",
                  n, cb.fillhkl(1, n), cb.fillhkl(2, n), cb.fillhkl(3, n));
  if (ui::question(ui::Ask::YesNo, kProblemTitle, text) == ui::Answer::Yes) deletefill(n);
  return 0;
}

// Each real face takes a copy of its own form (letter, colour, growth settings and
// all) with the face's indices or normal. The new forms are built in full before the
// table changes, so a refusal leaves everything as it was.
int symtoforms()
{
  if (sb.calcstate != 2) return 0;
  int x = cb.ixtl;
  std::vector<int> faces = realfaces();
  int nfaces = static_cast<int>(faces.size());
  int nforms = cb.formlast(x) - cb.formfirst(x) + 1;
  if (nfaces == 0) return 0;

  char text[512];
  // A class symbol stands in its five-character column; a symmetry file's symbol as read.
  const char* head = cb.cartmode != 0 ? "Current symmetry is %s.  " : "Current symmetry is %-5s.  ";
  int len = std::snprintf(text, sizeof text, head, classdisplay(cb.xtlpgsym(x).c_str()).c_str());
  std::snprintf(text + len, sizeof text - len,
                "There are %d forms and %d generated faces - do you want to remove symmetry "
                "and convert each face to a form ?",
                nforms, nfaces);
  if (ui::question(ui::Ask::OkCancel, "", text) != ui::Answer::Ok) return 0;

  int n = nfaces - nforms;
  if (cb.nform + n > cb.maxform) {
    ui::message(kMessageTitle, "Too many forms - conversion abandoned");
    return 0;
  }

  // Pass 1: the new forms, from the faces and the forms as they stand.
  std::vector<FormRec> made;
  made.reserve(faces.size());
  for (int f : faces) {
    FormRec r = getform(cb.faceform(f));
    for (int k = 1; k <= 3; k++) {
      r.hkl[k - 1] = cb.facehkl(f, k);
      r.cart[k - 1] = cb.facecart(f, k);
    }
    r.face = 0;
    r.on = 0;
    made.push_back(r);
  }

  // Pass 2: make room after the crystal's run and write the new forms.
  int last = cb.formlast(x);
  if (n > 0)
    for (int g = cb.nform; g > last; g--) copyform(g + n, g);
  else if (n < 0)
    for (int g = last + 1; g <= cb.nform; g++) copyform(g + n, g);
  shiftlater(last, n);
  for (int k = 0; k < nfaces; k++) putform(cb.formfirst(x) + k, made[k]);
  cb.formlast(x) = cb.formfirst(x) + nfaces - 1;
  cb.nform += n;

  cb.acentric(x) = 1;
  cb.xtlpgsym(x) = "1";
  if (cb.cartmode) {
    if (x <= kSymMatXtl) {
      cb.nsymmat(x) = 1;
      for (int e = 1; e <= 9; e++) cb.symmat(e, 1, x) = (e == 1 || e == 5 || e == 9) ? 1.0 : 0.0;
    }
    cb.symfile(x) = "None";
  } else {
    cb.xtlclass(x) = 1;
    setpgnum();
    setpgsym();
  }
  return 1;
}

}  // namespace vx
