// Small records the dialog tests start from, shared by the tests of the dialogs and
// of their window-free halves (no window here).
#pragma once

#include <cmath>
#include <cstring>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"

namespace vx::test {

// A cubic crystal of edge 1 as the face list shows it: faces 1..5 with their indices,
// (010), (001), (100) of form {100} and (111), (-111) of form {111}, with their unit
// normals; no calculation needed.
inline void facelist()
{
  clearmodel();
  cb.nxtl = 1;
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      cb.axisinv(i, k, 1) = i == k ? 1.0 : 0.0;
      cb.axismat(i, k, 1) = i == k ? 1.0 : 0.0;
    }
  const int hkl[5][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {-1, 1, 1}};
  // The normals a calculation gives the faces on the unit axes.
  for (int f = 1; f <= 5; f++) {
    const double len =
        std::sqrt(hkl[f - 1][0] * hkl[f - 1][0] + hkl[f - 1][1] * hkl[f - 1][1] + hkl[f - 1][2] * hkl[f - 1][2]);
    for (int k = 1; k <= 3; k++) {
      cb.facehkl(f, k) = hkl[f - 1][k - 1];
      cb.facenorm(k, f) = hkl[f - 1][k - 1] / len;
    }
  }
  cb.nface = 5;
  cb.nform = 2;
  const int forms[2][3] = {{1, 0, 0}, {1, 1, 1}};
  for (int f = 1; f <= 2; f++)
    for (int k = 1; k <= 3; k++) cb.formhkl(f, k) = forms[f - 1][k - 1];
  cb.formdist(1) = 1.0;
  cb.formdist(2) = 1.4;
}

// Adds a face fill of the indices with colour c and pattern p; its number.
inline int addfacefill(int h, int k, int l, int c, int p)
{
  int n = ++cb.nfill;
  cb.filltype(n) = 0;
  cb.fillhkl(1, n) = h;
  cb.fillhkl(2, n) = k;
  cb.fillhkl(3, n) = l;
  cb.fillcolor(n) = c;
  cb.fillpat(n) = p;
  cb.fillxtl(n) = 1;
  return n;
}

// A font record; par[2] and par[3] hold 7 and 8, which no dialog may change.
inline FontRec fontrecord(int size, const char* face, int weight, int italic)
{
  FontRec r{};
  r.size = size;
  r.face.set(face);
  r.par[0] = weight;
  r.par[1] = italic;
  r.par[2] = 7;
  r.par[3] = 8;
  return r;
}

// A colour of its own for every row of a colour list: (10 r + 1, 10 r + 2, 10 r + 3),
// none packed alike.
inline int rowcolour(int row) { return rgbpack(10 * row + 1, 10 * row + 2, 10 * row + 3); }

// The epitaxial relation of guest n: host face, host vector, guest face, guest vector.
inline void relation(int n, const std::vector<int>& rel)
{
  std::size_t i = 0;
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++) cb.epirel(k, kind, side, n) = rel[i++];
}

// A form as the form table holds it: its indices and central distance.
struct FormEntry {
  int h, k, l;
  double dist;
  bool operator==(const FormEntry&) const = default;
};

// The forms of the form table, 1..nform.
inline std::vector<FormEntry> forms()
{
  std::vector<FormEntry> out;
  for (int f = 1; f <= cb.nform; f++)
    out.push_back({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3), cb.formdist(f)});
  return out;
}

// The crystal block's bytes, to compare before and after.
inline std::vector<char> cbsnapshot()
{
  std::vector<char> v(sizeof cb);
  std::memcpy(v.data(), &cb, sizeof cb);
  return v;
}

}  // namespace vx::test
