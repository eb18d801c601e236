// vxsg: the space-group layer from the command line.
//
//   vxsg [--vol1] [--hall] SYMBOL   space group from a symbol, as the space-group dialog
//                                   sets it (a number when SYMBOL begins with a digit,
//                                   a Hall symbol with --hall, else Hermann-Mauguin or
//                                   Schoenflies)
//   vxsg --ops FILE                 space group from xyz operators, one per line, as the
//                                   import assigns it (primitive lattice, list complete)
//
// Prints "number N", "extension E", "hall H", "labels L", "class C" and one "op TEXT"
// line per operation of the full group. Messages go to standard error. Exit status 0
// when a symbol's table row was found or the operators gave a group, 1 otherwise.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "devsupport/toolhelp.h"
#include "spacegroup/spacegroup.h"

using namespace vx;

namespace {

int usage(std::FILE* f = stderr)
{
  std::fprintf(f, "usage: vxsg [--vol1] [--hall] SYMBOL | vxsg --ops FILE\n");
  return 2;
}

// A crystal whose axes fit the group, so that the layer's axis checks stay quiet.
void setcrystal(const SgGroup& g)
{
  static const int xtlsysoflib[8] = {0, 1, 2, 3, 5, 4, 6, 7};
  int sys = g.rec.CrystalSystem;
  bool rhomb = g.rec.TableRow && g.rec.TableRow->Extension[0] == 'R';
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.xtlsys(1) = xtlsysoflib[sys];
  cb.rhombax(1) = rhomb;
  cb.cella(1) = 5.0;
  cb.cellb(1) = sys <= 3 ? 6.0 : 5.0;
  cb.cellc(1) = sys == 7 || rhomb ? 5.0 : 7.0;
  cb.cellal(1) = rhomb ? 80.0 : sys == 1 ? 85.0 : 90.0;
  cb.cellbe(1) = rhomb ? 80.0 : sys <= 2 ? 100.0 : 90.0;
  cb.cellga(1) = rhomb ? 80.0 : sys == 5 || sys == 6 ? 120.0 : sys == 1 ? 95.0 : 90.0;
}

void print(const SgGroup& g)
{
  const SgNameRow* row = g.rec.TableRow;
  std::printf("number %d\n", cb.sgnum);
  std::printf("extension %s\n", row ? row->Extension : "");
  std::printf("hall %s\n", cb.sghall.c_str());
  std::printf("labels %s\n", row ? row->SgLabels : "");
  std::printf("class %d\n", cb.xtlclass(cb.ixtl));
  SeitzMx ops[kSeitzCapacity];
  int n = FullGroupOps(g.rec, ops, kSeitzCapacity);
  for (int i = 0; i < n; i++) {
    const char* t = RTMx2XYZ(ops[i], 1, STBF, 0, 0, 1, ",", nullptr, 0);
    std::printf("op %s\n", t ? t : "?");
  }
}

int fromsymbol(const char* symbol, int kind, int vol1)
{
  SgGroup probe;
  ClearSgError();
  if (SgFromSymbol(probe, symbol, kind, vol1) == 0) setcrystal(probe);
  // The dialog keeps the typed text in the field of its kind.
  if (kind == 0) cb.sghm = symbol;
  if (kind == 1) cb.sghall = symbol;
  if (kind == 2) cb.sgnumstr = symbol;
  if (setspgrp(symbol, kind, vol1, 0) != 0) return 1;
  SgGroup g;
  ClearSgError();
  SgFromSymbol(g, symbol, kind, vol1);
  print(g);
  return g.rec.TableRow ? 0 : 1;
}

int fromops(const char* path)
{
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "vxsg: cannot open %s\n", path);
    return 1;
  }
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.nsymxyz = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (cb.nsymxyz == kMaxSymXyz) {
      std::fprintf(stderr, "vxsg: more than %d operators in %s\n", kMaxSymXyz, path);
      return 1;
    }
    // A slot keeps the line, or the operator's short form when the line is longer.
    const std::string kept = slottext(line.c_str());
    if (kept.empty()) {
      std::fprintf(stderr, "vxsg: %s\n", symopfault(line.c_str()).c_str());
      return 1;
    }
    cb.nsymxyz++;
    cb.symxyz(cb.nsymxyz) = kept.c_str();
  }
  cb.lattice = 'P';
  cb.latcode = 1;
  cb.acentric(1) = 1;
  SgGroup g;
  if (!spgfromops(&g)) return 1;
  print(g);
  return 0;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
  clearmodel();
  int kind = 0, vol1 = 0;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i++) {
    if (std::strcmp(argv[i], "--ops") == 0) return i + 1 < argc ? fromops(argv[i + 1]) : usage();
    if (std::strcmp(argv[i], "--vol1") == 0)
      vol1 = 1;
    else if (std::strcmp(argv[i], "--hall") == 0)
      kind = 1;
    else
      return usage();
  }
  if (i + 1 != argc) return usage();
  const char* symbol = argv[i];
  if (kind == 0 && symbol[0] >= '0' && symbol[0] <= '9') kind = 2;
  return fromsymbol(symbol, kind, vol1);
}
