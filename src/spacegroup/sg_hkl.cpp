// Reflection conditions: systematic absences of a completed space group.
#include "spacegroup/sg_lib.h"

namespace vx {

int HklAbsent(const SgRecord& sg, int h, int k, int l, int* restriction)
{
  const CentringInfo& c = *sg.Centring;
  int n = sg.SeitzCount;
  int recorded = -1;
  bool inconsistent = false;
  for (int i = 0; i < n; i++) {
    const SeitzMx& s = sg.ListSeitzMx[i];
    // Indices transform as a row vector: (h' k' l') = (h k l) R.
    int hr = h * s.R[0] + k * s.R[3] + l * s.R[6];
    int kr = h * s.R[1] + k * s.R[4] + l * s.R[7];
    int lr = h * s.R[2] + k * s.R[5] + l * s.R[8];
    bool opposite = hr == -h && kr == -k && lr == -l;
    bool same = hr == h && kr == k && lr == l;
    if (!opposite && !same) continue;
    for (int j = 0; j < c.nTrVector; j++) {
      const int* v = c.TrVector[j];
      int p = ModPos(h * (s.T[0] + v[0]) + k * (s.T[1] + v[1]) + l * (s.T[2] + v[2]), STBF);
      if (opposite) {
        if (p != 0 && sg.CentricKind == -1) return -(1 + i + n * j);
        if (recorded >= 0 && recorded != p) inconsistent = true;
        recorded = p;
      } else if (p != 0) {
        return 1 + i + n * j;
      }
    }
  }
  if (inconsistent) NoteSgError("Inconsistent symmetry matrices");
  if (restriction) *restriction = sg.CentricKind == -1 ? 0 : recorded;
  return 0;
}

}  // namespace vx
