// mksamples: writes the sample crystals of data/samples with the program's own
// data-file writer.
//
//   mksamples OUTDIR
//
// Every sample is one well-known mineral: its point-group class, its unit cell from
// the literature (the source is named beside each entry, lengths in Angstrom, angles
// in degrees) and the forms of its common habit. The central distances are chosen so
// that every form shows on the calculated crystal. The display settings are the
// program's built-in start-up defaults, so a sample opens looking as a new crystal
// would. The output is deterministic: running the tool twice gives identical files.
#include <cstring>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/cstrings.h"
#include "devsupport/crystal.h"
#include "devsupport/samplemain.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace {

using namespace vx;

// Miller indices (hexagonal axes: h k l with i = -(h + k) implied), central distance
// (model units), letter, face colour and b/w pattern 0..15.
using Form = dev::Form;

struct Sample {
  const char* file;
  const char* title;
  int cls;          // point-group class code
  double a, b, c, al, be, ga;
  int colour[3];    // colour of the crystal (shading, 3D)
  std::vector<Form> forms;
};

// Class codes (point-group table of the face generation).
constexpr int kMaxTitle = 63;  // a data file's title holds 63 characters

constexpr int kClassB1 = 2;       // -1
constexpr int kClass2m = 5;       // 2/m
constexpr int kClassMmm = 8;      // mmm
constexpr int kClass32 = 11;      // 32 (321)
constexpr int kClassB3m = 13;     // -3m (-3m1)
constexpr int kClass4mmm = 20;    // 4/mmm
constexpr int kClass6m = 23;      // 6/m
constexpr int kClass6mmm = 27;    // 6/mmm
constexpr int kClassMB3 = 29;     // m-3
constexpr int kClassM3m = 32;     // m-3m

const std::vector<Sample>& samples()
{
  static const std::vector<Sample> list = {
      // Halite NaCl, Fm-3m: a = 5.6402 (Walker, Verma, Cranswick & Jones 2004, Am. Mineral. 89, 1217).
      {"halite.vxm", "Halite NaCl - cube {100}", kClassM3m, 5.6402, 5.6402, 5.6402, 90, 90, 90, {230, 230, 235},
       {{1, 0, 0, 1.0, "a", 200, 200, 255, 4}}},
      // Fluorite CaF2, Fm-3m: a = 5.4626 (Handbook of Mineralogy, Anthony et al. 1997).
      {"fluorite.vxm", "Fluorite CaF2 - cube {100} with octahedron {111}", kClassM3m, 5.4626, 5.4626, 5.4626, 90, 90,
       90, {170, 120, 220},
       {{1, 0, 0, 1.0, "a", 160, 110, 220, 4}, {1, 1, 1, 1.45, "o", 120, 200, 120, 8}}},
      // Pyrite FeS2, Pa-3: a = 5.417 (Bayliss 1977, Am. Mineral. 62, 1168).
      {"pyrite.vxm", "Pyrite FeS2 - cube {100} with pyritohedron {210}", kClassMB3, 5.417, 5.417, 5.417, 90, 90, 90,
       {215, 190, 100},
       {{1, 0, 0, 1.0, "a", 220, 200, 90, 4}, {2, 1, 0, 1.12, "e", 200, 150, 60, 8}}},
      // Almandine Fe3Al2(SiO4)3, Ia-3d: a = 11.526 (Novak & Gibbs 1971, Am. Mineral. 56, 791).
      {"garnet.vxm", "Garnet (almandine) - dodecahedron {110}, trapezohedron {211}", kClassM3m, 11.526, 11.526, 11.526,
       90, 90, 90, {150, 30, 40},
       {{1, 1, 0, 1.0, "d", 170, 30, 50, 4}, {2, 1, 1, 1.04, "n", 220, 90, 90, 8}}},
      // Quartz SiO2, P3221: a = 4.9160, c = 5.4054 (Levien, Prewitt & Weidner 1980, Am. Mineral. 65, 920).
      {"quartz.vxm", "Quartz SiO2 - prism m, rhombohedra r and z, trapezohedron x", kClass32, 4.9160, 4.9160, 5.4054,
       90, 90, 120, {235, 235, 240},
       {{1, 0, 0, 1.0, "m", 200, 220, 255, 4},
        {1, 0, 1, 1.2, "r", 255, 220, 200, 8},
        {0, 1, 1, 1.3, "z", 220, 255, 200, 12},
        {5, 1, 1, 1.02, "x", 255, 160, 160, 2}}},
      // Calcite CaCO3, R-3c (hexagonal axes): a = 4.9896, c = 17.0610 (Effenberger, Mereiter & Zemann 1981,
      // Z. Kristallogr. 156, 233).
      {"calcite.vxm", "Calcite CaCO3 - scalenohedron {21-31} with rhombohedron {10-14}", kClassB3m, 4.9896, 4.9896,
       17.0610, 90, 90, 120, {245, 235, 200},
       {{2, 1, 1, 1.0, "v", 240, 220, 160, 4}, {1, 0, 4, 0.9, "r", 200, 230, 250, 8}}},
      // Zircon ZrSiO4, I41/amd: a = 6.607, c = 5.982 (Hazen & Finger 1979, Am. Mineral. 64, 196).
      {"zircon.vxm", "Zircon ZrSiO4 - prisms {100} and {110}, dipyramid {101}", kClass4mmm, 6.607, 6.607, 5.982, 90,
       90, 90, {180, 110, 70},
       {{1, 0, 0, 1.0, "a", 190, 120, 80, 4}, {1, 1, 0, 1.1, "m", 210, 150, 90, 8},
        {1, 0, 1, 1.5, "p", 230, 180, 120, 12}}},
      // Rutile TiO2, P42/mnm: a = 4.5937, c = 2.9587 (Howard, Sabine & Dickson 1991, Acta Cryst. B47, 462).
      {"rutile.vxm", "Rutile TiO2 - prisms {110} and {100}, dipyramid {101}", kClass4mmm, 4.5937, 4.5937, 2.9587, 90,
       90, 90, {140, 50, 30},
       {{1, 1, 0, 1.0, "m", 150, 60, 30, 4}, {1, 0, 0, 1.1, "a", 180, 80, 40, 8},
        {1, 0, 1, 1.6, "e", 200, 110, 60, 12}}},
      // Beryl Be3Al2Si6O18, P6/mcc: a = 9.21, c = 9.19 (Handbook of Mineralogy, Anthony et al. 1995).
      {"beryl.vxm", "Beryl Be3Al2Si6O18 - m {10-10}, c {0001}, p {10-11}", kClass6mmm, 9.21, 9.21,
       9.19, 90, 90, 120, {120, 200, 170},
       {{1, 0, 0, 1.0, "m", 110, 200, 160, 4}, {0, 0, 1, 1.5, "c", 160, 230, 200, 8},
        {1, 0, 1, 1.6, "p", 90, 170, 140, 12}}},
      // Fluorapatite Ca5(PO4)3F, P63/m: a = 9.397, c = 6.878 (Hughes, Cameron & Crowley 1989, Am. Mineral. 74, 870).
      {"apatite.vxm", "Apatite Ca5(PO4)3F - m {10-10} c {0001} x {10-11} u {21-31}", kClass6m, 9.397, 9.397,
       6.878, 90, 90, 120, {150, 200, 160},
       {{1, 0, 0, 1.0, "m", 140, 200, 150, 4}, {0, 0, 1, 1.4, "c", 190, 230, 190, 8},
        {1, 0, 1, 1.3, "x", 110, 170, 120, 12}, {2, 1, 1, 1.28, "u", 220, 240, 160, 2}}},
      // Topaz Al2SiO4(F,OH)2, Pbnm: a = 4.65, b = 8.80, c = 8.40 (Handbook of Mineralogy, Anthony et al. 1995).
      {"topaz.vxm", "Topaz Al2SiO4(F,OH)2 - prisms m, l, dipyramid o, pinacoid c", kClassMmm, 4.65, 8.80, 8.40, 90,
       90, 90, {240, 200, 130},
       {{1, 1, 0, 1.0, "m", 240, 200, 120, 4}, {1, 2, 0, 1.05, "l", 230, 180, 110, 8},
        {1, 1, 1, 1.3, "o", 250, 220, 160, 12}, {0, 0, 1, 1.5, "c", 255, 240, 200, 2}}},
      // Gypsum CaSO4.2H2O, I2/a: a = 5.679, b = 15.202, c = 6.522, beta = 118.43 (Cole & Lancucki 1974,
      // Acta Cryst. B30, 921).
      {"gypsum.vxm", "Gypsum CaSO4.2H2O - pinacoid {010}, prism {120}, prism {-111}", kClass2m, 5.679, 15.202, 6.522, 90,
       118.43, 90, {240, 240, 225},
       {{0, 1, 0, 1.0, "b", 230, 230, 210, 4}, {1, 2, 0, 1.3, "m", 210, 210, 190, 8},
        {-1, 1, 1, 1.4, "l", 250, 250, 235, 12}}},
      // Orthoclase KAlSi3O8, C2/m: a = 8.561, b = 12.996, c = 7.192, beta = 116.01 (Colville & Ribbe 1968,
      // Am. Mineral. 53, 25).
      {"orthoclase.vxm", "Orthoclase KAlSi3O8 - c {001}, b {010}, m {110}, y {-201}", kClass2m, 8.561, 12.996, 7.192, 90,
       116.01, 90, {235, 200, 170},
       {{0, 0, 1, 1.0, "c", 240, 200, 170, 4}, {0, 1, 0, 1.2, "b", 220, 180, 150, 8},
        {1, 1, 0, 1.1, "m", 250, 220, 190, 12}, {-2, 0, 1, 1.1, "y", 200, 160, 130, 2}}},
      // Low albite NaAlSi3O8, C-1: a = 8.137, b = 12.785, c = 7.1583, alpha = 94.26, beta = 116.60, gamma = 87.71
      // (Handbook of Mineralogy, Anthony et al. 1995).
      {"albite.vxm", "Albite NaAlSi3O8 - b {010} c {001} m {110} M {1-10} x {-101}", kClassB1, 8.137, 12.785,
       7.1583, 94.26, 116.60, 87.71, {240, 240, 240},
       {{0, 1, 0, 1.0, "b", 230, 230, 240, 4}, {0, 0, 1, 1.1, "c", 210, 210, 230, 8},
        {1, 1, 0, 1.2, "m", 240, 220, 220, 12}, {1, -1, 0, 1.2, "M", 220, 240, 220, 2},
        {-1, 0, 1, 1.2, "x", 240, 240, 210, 6}}},
  };
  return list;
}

void load(const Sample& s)
{
  // The display settings a new crystal starts with: the built-in start-up defaults.
  clearmodel();
  initdefaults();
  cb.nxtl = 1;
  cb.ixtl = 1;
  cb.xtltitle(1) = s.title;
  cb.nform = 0;
  dev::entercrystal(1, s.cls, {s.a, s.b, s.c, s.al, s.be, s.ga}, s.forms);
  setpgsym();
  cb.xtlcolor(1) = rgbpack(s.colour[0], s.colour[1], s.colour[2]);
}

// Enters the sample; returns why it cannot be written ("" when it can).
std::string enter(const Sample& s)
{
  if (std::strlen(s.title) > std::size_t(kMaxTitle))
    return strformat("the title of %s is longer than %d characters", s.file, kMaxTitle);
  load(s);
  return "";
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<dev::SampleOut> out;
  for (const Sample& s : samples()) out.push_back({s.file, [&s] { return enter(s); }});
  return dev::samplesmain(argc, argv, "mksamples", out);
}
