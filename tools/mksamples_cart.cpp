// mksamples_cart: writes the sample crystals of the Cartesian mode, data/cartesian,
// with the program's own data-file writer.
//
//   mksamples_cart OUTDIR
//
// Each sample is a quasicrystal: its forms are normals in the crystal's own frame,
// its symmetry the matrices of a file of data/symmetry (read from the source tree the
// tool was built from; the data file keeps the matrices and the file's name). They
// stand apart from data/samples, whose crystals open in the standard mode. The
// display settings are the program's built-in start-up defaults. The output is
// deterministic.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/packedcolour.h"
#include "core/symfile.h"
#include "devsupport/samplemain.h"
#include "files/startup.h"

namespace {

using namespace vx;

constexpr int kMaxTitle = 63;  // a data file's title holds 63 characters

struct Form {
  double normal[3];  // any length
  double dist;       // central distance, model units
  const char* letter;
  int colour[3];
};

struct Sample {
  const char* file;
  const char* title;
  const char* symmetry;  // file of data/symmetry
  std::vector<Form> forms;
  int colour[3];         // colour of the crystal (shading, 3D)
};

// The golden ratio: the icosahedral groups of data/symmetry stand with a five-fold
// axis along (0, 1, phi).
const double kPhi = (1.0 + std::sqrt(5.0)) / 2.0;

const std::vector<Sample>& samples()
{
  static const std::vector<Sample> list = {
      // Icosahedral Ho-Mg-Zn grows as pentagonal dodecahedra, the faces normal to the
      // five-fold axes (Fisher et al. 1999, Phys. Rev. B 59, 308).
      {"quasicrystal-dodecahedron.vxm", "Quasicrystal i-HoMgZn - pentagonal dodecahedron (Cartesian)", "m-3-5.sym",
       {{{0, 1, kPhi}, 1.0, "p", {210, 190, 120}}}, {210, 190, 120}},
  };
  return list;
}

std::string enter(const Sample& s)
{
  if (std::strlen(s.title) > std::size_t(kMaxTitle))
    return strformat("the title of %s is longer than %d characters", s.file, kMaxTitle);
  clearmodel();
  initdefaults();
  cb.cartmode = 1;
  cb.nxtl = 1;
  cb.ixtl = 1;
  cb.xtltitle(1) = s.title;
  cb.xtlsys(1) = 8;  // unit Cartesian axes
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  if (!readsymfile(std::string(VORIX_SYMMETRY_DIR) + "/" + s.symmetry, 1))
    return strformat("the symmetry file %s cannot be read", s.symmetry);
  cb.symfile(1) = s.symmetry;
  cb.nform = 0;
  cb.formfirst(1) = 1;
  for (const Form& m : s.forms) {
    const int f = ++cb.nform;
    const double len = std::sqrt(m.normal[0] * m.normal[0] + m.normal[1] * m.normal[1] + m.normal[2] * m.normal[2]);
    for (int c = 1; c <= 3; c++) cb.formcart(f, c) = m.normal[c - 1] / len;
    cb.formdist(f) = m.dist;
    cb.formletter(f) = m.letter;
    cb.formcolor(f) = rgbpack(m.colour[0], m.colour[1], m.colour[2]);
  }
  cb.formlast(1) = cb.nform;
  cb.xtlcolor(1) = rgbpack(s.colour[0], s.colour[1], s.colour[2]);
  return "";
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<dev::SampleOut> out;
  for (const Sample& s : samples()) out.push_back({s.file, [&s] { return enter(s); }});
  return dev::samplesmain(argc, argv, "mksamples_cart", out);
}
