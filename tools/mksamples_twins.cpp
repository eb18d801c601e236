// mksamples_twins: writes the twinned and epitaxial sample crystals of data/samples with
// the program's own data-file writer.
//
//   mksamples_twins OUTDIR
//
// Cells are from the literature (source beside each entry; lengths in Angstrom, angles
// in degrees); twin laws and composition planes as the mineralogy textbooks give them
// (Deer, Howie & Zussman, An Introduction to the Rock-Forming Minerals, 2nd ed. 1992;
// Klein & Dutrow, Manual of Mineral Science, 23rd ed. 2007). The display settings are
// the built-in start-up defaults, but for automatic centring (the bodies lie to one
// side of the main crystal's centre, and the picture is centred on all of them) and,
// in the twins, hidden-line removal between the individuals. The output is
// deterministic.
#include <array>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/samplemain.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace {

using namespace vx;

using Form = dev::Form;  // central distance in model units

struct Crystal {
  const char* title;
  int cls;  // point-group class code
  double a, b, c, al, be, ga;
  std::vector<Form> forms;
};

struct Law {
  int kind;  // 1 reflection on (h k l), 2 rotation about [u v w]
  int i[3];
  double angle;
};

// Epitaxial relation of a guest: host face and direction, guest face and direction.
struct Relation {
  int type;  // 1 contact, 2 interpenetration
  int hf[3], hd[3], gf[3], gd[3];
  double dist;
};

constexpr int kClass2m = 5;    // 2/m
constexpr int kClass32 = 11;   // 32
constexpr int kClassB3m = 13;  // -3m
constexpr int kClass4mmm = 20; // 4/mmm
constexpr int kClassM3m = 32;  // m-3m

// Spinel MgAl2O4, Fd-3m: a = 8.0832 (Finger, Hazen & Hofmeister 1986, Phys. Chem. Miner. 13, 215).
const Crystal kSpinel{"Spinel MgAl2O4 - spinel-law twin on (111)", kClassM3m, 8.0832, 8.0832, 8.0832, 90, 90, 90,
                      {{1, 1, 1, 1.0, "o", 200, 60, 80}}};
// Fluorite CaF2, Fm-3m: a = 5.4626 (Handbook of Mineralogy, Anthony et al. 1997).
const Crystal kFluorite{"Fluorite CaF2 - interpenetration twin, 180 degrees about [111]", kClassM3m, 5.4626, 5.4626,
                        5.4626, 90, 90, 90, {{1, 0, 0, 1.0, "a", 160, 110, 220}}};
// Staurolite, C2/m (pseudo-orthorhombic): a = 7.8713, b = 16.6204, c = 5.6560, beta = 90.0
// (Hawthorne, Ungaretti, Oberti, Caucia & Callegari 1993, Can. Mineral. 31, 551).
const Crystal kStaurolite{"Staurolite - cross twin on (031), m {110} b {010} c {001}", kClass2m, 7.8713, 16.6204,
                          5.6560, 90, 90.0, 90,
                          {{1, 1, 0, 1.0, "m", 150, 90, 50}, {0, 1, 0, 1.05, "b", 170, 110, 70},
                           {0, 0, 1, 2.2, "c", 130, 80, 40}}};
// Quartz SiO2, P3221: a = 4.9160, c = 5.4054 (Levien, Prewitt & Weidner 1980, Am. Mineral. 65, 920).
const Crystal kQuartz{"Quartz SiO2 - Japan-law twin on (11-22)", kClass32, 4.9160, 4.9160, 5.4054, 90, 90, 120,
                      {{1, 0, 0, 1.0, "m", 235, 235, 240}, {1, 0, 1, 1.6, "r", 215, 215, 230},
                       {0, 1, 1, 1.75, "z", 200, 200, 225}}};
// Orthoclase KAlSi3O8, C2/m: a = 8.561, b = 12.996, c = 7.192, beta = 116.01 (Colville & Ribbe
// 1968, Am. Mineral. 53, 25).
const Crystal kOrthoclase{"Orthoclase KAlSi3O8 - Carlsbad twin, interpenetrant about [001]", kClass2m, 8.561, 12.996, 7.192, 90,
                          116.01, 90,
                          {{0, 0, 1, 1.0, "c", 240, 200, 170}, {0, 1, 0, 0.9, "b", 220, 180, 150},
                           {1, 1, 0, 1.1, "m", 250, 220, 190}, {-2, 0, 1, 1.1, "y", 200, 160, 130}}};
// Hematite Fe2O3, R-3c (hexagonal axes): a = 5.0356, c = 13.7489 (Blake, Hessevick, Zoltai &
// Finger 1966, Am. Mineral. 51, 123). A tabular crystal: c {001}, r {101}.
const Crystal kHematite{"Hematite Fe2O3 with epitaxial rutile TiO2 (three needles)", kClassB3m, 5.0356, 5.0356,
                        13.7489, 90, 90, 120,
                        {{0, 0, 1, 0.35, "c", 90, 90, 100}, {1, 0, 1, 1.0, "r", 110, 100, 110}}};
// Rutile TiO2, P42/mnm: a = 4.5937, c = 2.9587 (Burdett, Hughbanks, Miller, Richardson & Smith
// 1987, J. Am. Chem. Soc. 109, 3639). A needle along c: m {110}, a {100}, s {111}.
const Crystal kRutile{"Rutile TiO2", kClass4mmm, 4.5937, 4.5937, 2.9587, 90, 90, 90,
                      {{1, 1, 0, 0.07, "m", 190, 110, 40}, {1, 0, 0, 0.075, "a", 200, 120, 50},
                       {1, 1, 1, 0.5, "s", 170, 90, 30}}};

// Crystal n of the data set.
void load(int n, const Crystal& x)
{
  cb.xtltitle(n) = x.title;
  dev::entercrystal(n, x.cls, {x.a, x.b, x.c, x.al, x.be, x.ga}, x.forms);
  cb.ixtl = n;
  setpgsym();
  cb.ixtl = 1;
}

void start(const Crystal& host)
{
  clearmodel();
  initdefaults();
  sb.autocen = 1;
  cb.nxtl = 1;
  cb.nform = 0;
  load(1, host);
}

// mode: 0 contact, 2 interpenetration with intercrystal edges.
void twin(const Law& law, int mode, const std::vector<std::array<int, 3>>& planes)
{
  int t = ++cb.ntwin;
  cb.twinon = 1;
  sb.hidelines = 1;  // the individuals hide each other's edges
  cb.twinmode = mode;
  cb.twinkind(t) = law.kind;
  for (int k = 1; k <= 3; k++) cb.twinhkl(k, t) = law.i[k - 1];
  cb.twinangle(t) = law.angle;
  for (const auto& p : planes) {
    int i = ++cb.ncp;
    cb.cpkind(i) = 1;
    for (int k = 1; k <= 3; k++) cb.cphkl(k, i) = p[k - 1];
  }
}

void guest(const Crystal& x, const Relation& r)
{
  int n = ++cb.nxtl;
  load(n, x);
  dev::enterguest(n, r.type, r.hf, r.hd, r.gf, r.gd, r.dist);
}

struct Sample {
  const char* file;
  void (*make)();
};

const Sample kSamples[] = {
    // Spinel law: twin plane and composition plane (111), a contact twin.
    {"spinel-twin.vxm", [] { start(kSpinel); twin({1, {1, 1, 1}, 180}, 0, {{1, 1, 1}}); }},
    // Fluorite: interpenetrating cubes, twin axis [111] (the spinel law as a rotation).
    {"fluorite-twin.vxm", [] { start(kFluorite); twin({2, {1, 1, 1}, 180}, 2, {}); }},
    // Staurolite: twin plane (031) gives the right-angled (Greek) cross, interpenetrant.
    {"staurolite-cross.vxm", [] { start(kStaurolite); twin({1, {0, 3, 1}, 180}, 2, {}); }},
    // Quartz, Japan law: twin plane and composition plane (11-22), (1 1 2) in three indices;
    // the c axes of the two individuals meet at 84 degrees 33 minutes.
    // The view turns the plane of the two c axes into the picture, the V opening upwards
    // and tilted 7 degrees towards the viewer: initial turns about x, y and z (degrees)
    // before the clinographic view.
    {"quartz-japan-twin.vxm",
     [] {
       start(kQuartz);
       twin({1, {1, 1, 2}, 180}, 0, {{1, 1, 2}});
       cb.initang[0] = 156.0;
       cb.initang[1] = -35.9;
       cb.initang[2] = 146.1;
     }},
    // Orthoclase, Carlsbad law: twin axis [001], the two individuals interpenetrant. (As a
    // contact twin on (010) the two halves meet in different outlines, since the rotation
    // about c is no symmetry of the (010) section of a monoclinic crystal.)
    {"orthoclase-carlsbad.vxm", [] { start(kOrthoclase); twin({2, {0, 0, 1}, 180}, 2, {}); }},
    // Rutile on hematite: rutile (100) on hematite (0001), rutile c along the three a axes
    // of hematite, so that the needles cross at 60 degrees (sagenite).
    {"rutile-on-hematite.vxm",
     [] {
       start(kHematite);
       guest(kRutile, {1, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.06});
       guest(kRutile, {1, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 0.06});
       guest(kRutile, {1, {0, 0, 1}, {-1, -1, 0}, {1, 0, 0}, {0, 0, 1}, 0.06});
       cb.interedges = 1;
     }},
};

}  // namespace

int main(int argc, char** argv)
{
  std::vector<dev::SampleOut> out;
  for (const Sample& s : kSamples) out.push_back({s.file, [&s] { s.make(); return std::string(); }});
  return dev::samplesmain(argc, argv, "mksamples_twins", out);
}
