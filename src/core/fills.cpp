/*
 * Keeps a table of fills in parallel cb arrays, where rows 1 to cb.nfill are in use without gaps.
 * Adding raises the count, storing validates the values before it writes them, and deleting shifts
 * later rows down, so a fill's number can change. The table can also be rebuilt in one go from the
 * form table. A model face is matched against a row by crystal first, then by form number or by
 * indices or normal.
 */
#include "core/fills.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/capacity.h"
#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/formlist.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

constexpr int kBlack = 0;  // packed black

// Both limits bind: a cb.maxfill above kMaxFill still stops at kMaxFill.
int capacity() { return std::min(cb.maxfill, kMaxFill); }

bool exists(int n) { return n >= 1 && n <= cb.nfill && n <= kMaxFill; }

// A column added to the fill table has to be copied here too, or deleting a row would leave that
// value with the wrong fill.
void movefill(int from, int to)
{
  cb.filltype(to) = cb.filltype(from);
  cb.fillform(to) = cb.fillform(from);
  cb.fillcolor(to) = cb.fillcolor(from);
  cb.fillpat(to) = cb.fillpat(from);
  cb.fillxtl(to) = cb.fillxtl(from);
  for (int k = 1; k <= 3; k++) {
    cb.fillhkl(k, to) = cb.fillhkl(k, from);
    cb.fillcart(k, to) = cb.fillcart(k, from);
  }
}

// The crystal whose run of the shared form table holds form j, 0 when none does.
int formcrystal(int j)
{
  for (int x = 1; x <= lastxtl(); x++)
    if (j >= cb.formfirst(x) && j <= cb.formlast(x)) return x;
  return 0;
}

// The colour of form j's fill: its own. A form without one (black: the forms of a
// guest come from a data file without colours, and a new form starts black) takes
// the colour of its crystal, so that its faces do not hide the black edges; white
// when that is black too.
int fillcolour(int j)
{
  if (cb.formcolor(j) != kBlack) return cb.formcolor(j);
  const int x = formcrystal(j);
  if (x > 0 && cb.xtlcolor(x) != kBlack) return cb.xtlcolor(x);
  return rgbpack(255, 255, 255);
}

}  // namespace

Fill getfill(int n)
{
  Fill f;
  // Bounded by kMaxFill and not by cb.nfill, so a row past the count still reads back what it
  // holds; outside the bound a default Fill is returned.
  if (n < 1 || n > kMaxFill) return f;
  f.type = cb.filltype(n);
  for (int k = 1; k <= 3; k++) {
    f.hkl[k - 1] = cb.fillhkl(k, n);
    f.cart[k - 1] = cb.fillcart(k, n);
  }
  f.xtl = cb.fillxtl(n);
  f.colour = rgbof(cb.fillcolor(n));
  f.pattern = cb.fillpat(n);
  return f;
}

bool appendfill()
{
  if (cb.nfill + 1 > capacity()) {
    limitwarn(cb.nfill, "face/form fills");
    return false;
  }
  cb.nfill++;
  return true;
}

bool appendcartfill()
{
  if (!appendfill()) return false;
  const int n = cb.nfill;
  cb.filltype(n) = 0;
  cb.fillform(n) = 0;
  cb.fillxtl(n) = 0;
  cb.fillcolor(n) = 0;
  cb.fillpat(n) = 0;
  for (int k = 1; k <= 3; k++) {
    cb.fillhkl(k, n) = 0;
    cb.fillcart(k, n) = k == 1 ? 1.0 : 0.0;
  }
  return true;
}

bool addfill(bool cartesian)
{
  if (!(cartesian ? appendcartfill() : appendfill())) return false;
  cb.fillcolmode = 2;
  return true;
}

std::string nofill(int n)
{
  if (exists(n)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "There is no face/form fill number %d", n);
  return text;
}

std::string fillrefusal(int n, const Fill& f)
{
  if (std::string why = nofill(n); !why.empty()) return why;
  // With one crystal any number is stored as 1 (storefill); with several it names one
  // of them, or 0 all of them.
  const std::string crystal = xtlcount() > 1 ? outsiderange("Crystal number", f.xtl, 0, xtlcount()) : std::string();
  // The order decides which refusal is told: with type 2 and pattern 20 the text is about the
  // type.
  for (const std::string& why :
       {outsiderange("Fill type", f.type, 0, 1), crystal, outsiderange("Red", f.colour.red, 0, 255),
        outsiderange("Green", f.colour.green, 0, 255), outsiderange("Blue", f.colour.blue, 0, 255),
        outsiderange("Pattern", f.pattern, 0, 15)})
    if (!why.empty()) return why;
  return {};
}

FillStore storefill(int n, const Fill& f)
{
  if (!fillrefusal(n, f).empty()) return FillStore::Refused;
  cb.fillpat(n) = f.pattern;
  for (int k = 1; k <= 3; k++) {
    cb.fillhkl(k, n) = f.hkl[k - 1];
    cb.fillcart(k, n) = f.cart[k - 1];
  }
  cb.filltype(n) = f.type;
  cb.fillcolor(n) = rgbpack(f.colour);
  cb.fillxtl(n) = xtlcount() > 1 ? f.xtl : 1;
  cb.fillform(n) = 0;  // looked for afresh: not the form of what the slot held before
  return checkfill(n) != 0 ? FillStore::Found : FillStore::Missing;
}

void deletefill(int n)
{
  int last = std::min(cb.nfill, kMaxFill);
  if (n < 1 || n > last) return;
  // Upward order copies each row before it is overwritten: deleting 2 of 4 moves 3 to 2, then 4 to
  // 3. Row 4 keeps its old values beyond the new count of 3.
  for (int i = n; i < last; i++) movefill(i + 1, i);
  cb.nfill = last - 1;
}

bool askdeletefill(int n)
{
  if (!exists(n)) return false;
  char text[64];
  std::snprintf(text, sizeof text, "Delete face/form fill number %d ?", n);
  if (ui::question(ui::Ask::YesNo, "", text) != ui::Answer::Yes) return false;
  deletefill(n);
  return true;
}

void setformfill(int i, int j)
{
  // cb.nfill is left alone, so counting the row is the caller's part. The form table takes the
  // form first and the component second, the reverse of the fill table.
  if (i < 1 || i > kMaxFill || j < 1 || j > kMaxForm) return;
  cb.filltype(i) = 1;
  cb.fillform(i) = j;
  cb.fillxtl(i) = 0;
  for (int k = 1; k <= 3; k++) {
    cb.fillhkl(k, i) = cb.formhkl(j, k);
    cb.fillcart(k, i) = cb.formcart(j, k);
  }
  cb.fillcolor(i) = fillcolour(j);
  cb.fillpat(i) = cb.formpat(j);
}

int fillallforms()
{
  // Declining returns before makeformfills resets the count, so the fills survive, and -1 stays
  // distinct from 0 fills made.
  if (cb.nfill > 0 &&
      ui::question(ui::Ask::OkCancel, "", "Face and/or form fills already exist - do you want to delete them ?") !=
          ui::Answer::Ok)
    return -1;
  return makeformfills("face/form fills", false);
}

int makeformfills(const char* what, bool countforms)
{
  cb.nfill = 0;
  // The count is tested before it is raised, so the last row filled is at most capacity(). With 8
  // forms and room for 5, rows 1 to 5 are made and the warning gives 5, or 8 with countforms.
  for (int j = 1; j <= cb.nform && cb.nfill < capacity(); j++) setformfill(++cb.nfill, j);
  if (cb.nform > cb.nfill) limitwarn(countforms ? cb.nform : cb.nfill, what);
  cb.fillcolmode = 2;
  return cb.nfill;
}

std::string fillline(int n, bool cartesian)
{
  const char* kind = cb.filltype(n) == 1 ? "Form" : "Face";
  char line[128];
  if (cartesian)
    std::snprintf(line, sizeof line, " %3d  %s %s %s      %s       %d", n,
                  cartnumber("%7.4f", cb.fillcart(1, n)).c_str(), cartnumber("%7.4f", cb.fillcart(2, n)).c_str(),
                  cartnumber("%7.4f", cb.fillcart(3, n)).c_str(), kind, cb.fillxtl(n));
  else
    std::snprintf(line, sizeof line, " %3d   %5d %5d %5d      %s       %d", n, cb.fillhkl(1, n), cb.fillhkl(2, n),
                  cb.fillhkl(3, n), kind, cb.fillxtl(n));
  return line;
}

bool filltakesface(int i, int f)
{
  if (cb.fillxtl(i) != 0 && cb.fillxtl(i) != cb.facextl(f)) return false;
  // A form fill is matched by form number alone; its indices and normal play no part.
  if (cb.filltype(i) == 1) return cb.fillform(i) == cb.faceform(f);
  // Indices must agree exactly; normals may differ by up to sb.eps in each component, taken
  // separately.
  for (int k = 1; k <= 3; k++)
    if (cb.cartmode ? std::fabs(cb.fillcart(k, i) - cb.facecart(f, k)) > sb.eps : cb.fillhkl(k, i) != cb.facehkl(f, k))
      return false;
  return true;
}

}  // namespace vx
