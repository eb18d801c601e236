#include "dialogs/zmatrix/zmatrix_data.h"

#include <algorithm>
#include <string>

#include "core/cstrings.h"
#include "dialogs/base/validators_data.h"

namespace vx {

namespace {

// Largest size of a length or angle the grid takes, as the Z-matrix file reader.
constexpr double kZmatRealMax = 1e10;

bool isint(int field) { return field == zfType || field == zfBondAtom || field == zfAngAtom || field == zfDihAtom; }

// A row the grid does not take: nothing in its label, type and bond atom.
bool blankrow(const ZmatGridRow& g) { return g[zfLabel].empty() && g[zfType].empty() && g[zfBondAtom].empty(); }

// Why a Type field does not read, with what the column holds: the letters of the
// element belong into Label.
std::string typefault(const std::string& text)
{
  return strformat("'%s' is invalid - the type code is a whole number (the element's symbol goes into Label)",
                   text.c_str());
}

// "" when the field reads (empty reads as 0), else why not.
std::string fieldfault(int field, const std::string& text, int& ivalue, double& rvalue)
{
  ivalue = 0;
  rvalue = 0.0;
  const std::string t = trimmed(text);
  if (t.empty()) return "";
  if (field == zfType) return parseint(t, ivalue) ? "" : typefault(text);
  if (isint(field)) return parseint(t, ivalue) ? "" : invalidmsg(text);
  if (!parsedouble(t, rvalue)) return invalidmsg(text);
  return realrangemsg(rvalue, -kZmatRealMax, kZmatRealMax);
}

}  // namespace

const char* zmatfieldname(int field)
{
  static const char* const names[kZmatFields] = {"Label",         "Type",           "Bond Connect",
                                                 "Bond Distance", "Angle Connect",  "Bond Angle",
                                                 "Dihedral Connect", "Dihedral Angle"};
  return field >= 0 && field < kZmatFields ? names[field] : "";
}

bool zmatfieldshown(int atom, int field)
{
  switch (field) {
    case zfBondAtom:
    case zfDist:
      return atom >= 2;
    case zfAngAtom:
    case zfAngle:
      return atom >= 3;
    case zfDihAtom:
    case zfDihed:
      return atom >= 4;
    default:
      return true;
  }
}

bool zmatopen()
{
  if (zm.maxzmat == 0 && !zmatgrow()) return false;
  if (zm.zmatfirst) {
    zmatdefaults(zm.zmatorient);
    zm.zmatfirst = false;
  }
  return true;
}

ZmatGrid zmatgridfill(int toprow)
{
  ZmatGrid grid;
  for (int r = 0; r < kZmatGridRows; r++) {
    const int n = toprow + r;
    if (n < 0 || n >= zm.nzmat) continue;
    const ZmatRow& z = zm.zmatrow[n];
    grid[r] = {z.label,
               strformat("%d", z.type),
               strformat("%d", z.bondatom),
               strformat("%f", z.dist),
               strformat("%d", z.angatom),
               strformat("%f", z.angle),
               strformat("%d", z.dihatom),
               strformat("%f", z.dihed)};
  }
  return grid;
}

std::string zmatgridfault(const ZmatGrid& grid, int toprow)
{
  for (int r = 0; r < kZmatGridRows; r++) {
    if (blankrow(grid[r])) continue;
    for (int f = zfType; f < kZmatFields; f++) {
      int i;
      double d;
      const std::string why = fieldfault(f, grid[r][f], i, d);
      if (!why.empty()) return "Atom " + std::to_string(toprow + r + 1) + ", " + zmatfieldname(f) + ": " + why;
    }
  }
  return "";
}

bool zmatgridtake(const ZmatGrid& grid, int toprow)
{
  for (int r = 0; r < kZmatGridRows; r++) {
    if (blankrow(grid[r])) continue;
    const int n = toprow + r;
    while (n >= zm.maxzmat)
      if (!zmatgrow()) return false;
    // Rows the list passes over to reach this one join as Insert makes them.
    for (; zm.nzmat <= n; zm.nzmat++) {
      zm.zmatrow[zm.nzmat] = ZmatRow{};
      setzmatlabel(zm.zmatrow[zm.nzmat].label, "XX");
    }
    int iv[kZmatFields] = {};
    double rv[kZmatFields] = {};
    for (int f = zfType; f < kZmatFields; f++) fieldfault(f, grid[r][f], iv[f], rv[f]);
    ZmatRow& z = zm.zmatrow[n];
    setzmatlabel(z.label, grid[r][zfLabel]);
    z.type = iv[zfType];
    z.bondatom = iv[zfBondAtom];
    z.dist = rv[zfDist];
    z.angatom = iv[zfAngAtom];
    z.angle = rv[zfAngle];
    z.dihatom = iv[zfDihAtom];
    z.dihed = rv[zfDihed];
  }
  return true;
}

int zmatselect(const ZmatView& v, int r) { return std::max(0, std::min(r, zm.nzmat - v.toprow - 1)); }

bool zmatcanscrollup(const ZmatView& v) { return v.toprow > 0; }

bool zmatcanscrolldown(const ZmatView& v) { return v.toprow < zm.nzmat - 1; }

void zmatscrollup(ZmatView& v)
{
  v.toprow--;
  if (v.selrow <= kZmatGridRows - 2) v.selrow++;
}

void zmatscrolldown(ZmatView& v)
{
  v.toprow++;
  if (v.selrow > 0) v.selrow--;
}

}  // namespace vx
