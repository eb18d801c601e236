#include "files/openfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/paths.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/datafile.h"
#include "files/datafiletext.h"

namespace vx {

namespace {

// A turn about z is left out when the (100) normal has no x-y part longer than this:
// its direction in that plane is then undefined.
constexpr double kTurnSkip = 1e-4;

// Characters the path records (datapath, lastdir and their like) can hold.
constexpr int kPathRoom = static_cast<int>(sizeof(sb.datapath.s)) - 1;

// Folder and file name of a path ("/a/b.vxm" -> "/a", "b.vxm"); a bare name has the
// folder "".
std::string folderof(const std::string& path)
{
  std::size_t at = path.find_last_of('/');
  return at == std::string::npos ? std::string() : path.substr(0, at);
}

std::string nameof(const std::string& path)
{
  std::size_t at = path.find_last_of('/');
  return at == std::string::npos ? path : path.substr(at + 1);
}

bool isunit(const double* m)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      if (std::fabs(m[i + 3 * j] - (i == j ? 1.0 : 0.0)) > sb.eps) return false;
  return true;
}

void normalise(double* v, int stride)
{
  double len = std::sqrt(v[0] * v[0] + v[stride] * v[stride] + v[2 * stride] * v[2 * stride]);
  if (len == 0.0) return;
  for (int k = 0; k < 3; k++) v[k * stride] /= len;
}

// viewmat = m applied to the whole model.
void applyview(const double* m)
{
  std::memcpy(sb.viewmat, m, sizeof sb.viewmat);
  rotmodel(0);
}

}  // namespace

int readchosen(int append, const std::string& path, std::string& why)
{
  // The path of the data set is kept; an appended crystal's is not.
  why = append ? std::string() : pathrefusaltext(path);
  if (!why.empty()) return 0;
  std::string folder = folderof(path);
  if (static_cast<int>(folder.size()) <= kPathRoom) sb.lastdir.set(folder.c_str());
  int status = 1;
  readcryst(append, path.c_str(), status, why);
  if (status != 0) return 0;
  if (!append) {
    sb.dataname.set(nameof(path).c_str());
    sb.datapath.set(path.c_str());
  }
  calcxtl();
  if (sb.iabort == 0) sb.calcstate = 2;
  // Read in place of the data set, the file holds the data set as the calculation
  // left it; a crystal appended makes it differ from its own file.
  if (!append) markunchanged();
  return 2;
}

int openchosen(int append, const std::string& path)
{
  std::string why;
  const int read = readchosen(append, path, why);
  if (!why.empty()) ui::message(kRefusalTitle, why);
  return read;
}

namespace {

// The question and the storing, for the orientation the model shows now.
SaveOrientResult askorient()
{
  ui::Answer a = ui::question(ui::Ask::YesNoCancel, "", "Save current orientation as initial rotations ?");
  if (a == ui::Answer::No) return kOrientUnchanged;
  if (a == ui::Answer::Cancel) return kOrientCancelled;
  // The last crystal slot is the work slot of the alignment.
  if (cb.nxtl >= cb.maxxtl) {
    msgbox("Cannot save orientation - too many crystals");
    return kOrientUnchanged;
  }
  if (sb.clino) {
    double untilt[9];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) untilt[i + 3 * j] = cb.clinomat[j + 3 * i];
    applyview(untilt);
  }
  // A (the (100) normal, a*) and B (the [001] direction, c) of the main crystal,
  // interleaved as axisturn takes them.
  double v[6];
  for (int k = 1; k <= 3; k++) {
    v[2 * (k - 1)] = cb.axisinv(1, k, 1);
    v[2 * (k - 1) + 1] = cb.axismat(3, k, 1);
  }
  normalise(v, 2);
  normalise(v + 1, 2);
  double* A = v;      // A(k) at A[2 (k - 1)]
  double* B = v + 1;  // B(k) at B[2 (k - 1)]

  // Three turns bring A onto x and then B onto z; their negated angles, applied in
  // the order x, y, z by the initial rotation, rebuild the present orientation.
  unitmat(sb.viewmat);
  double xy = std::sqrt(A[0] * A[0] + A[2] * A[2]);
  if (xy > kTurnSkip) {
    double c = A[0] / xy;
    axisturn(3, A[2] > 0.0, c, v);
    cb.initang[2] = -c;
  }
  double c = A[0];
  axisturn(2, A[4] < 0.0, c, v);
  cb.initang[1] = -c;
  c = B[4];
  axisturn(1, B[2] < 0.0, c, v);
  cb.initang[0] = -c;

  if (sb.clino) applyview(cb.clinomat);
  cb.clinoinit = sb.clino;
  matmul3(sb.keptmat, cb.filemat);
  unitmat(sb.keptmat);
  return kOrientStored;
}

}  // namespace

SaveOrientResult saveorient()
{
  if (isunit(sb.keptmat)) return kOrientUnchanged;
  if (cb.modelmode != kModelStereonet) return askorient();
  // The stereonet's turn to its view from above is none of the user's: what counts is
  // the orientation the standard model shows, so the stereonet is left for the
  // question and entered again after it.
  stereonet();
  const SaveOrientResult r = isunit(sb.keptmat) ? kOrientUnchanged : askorient();
  stereonet();
  return r;
}

void axisturn(int axis, int negate, double& cosang, double* vec)
{
  cosang = std::clamp(cosang, -1.0, 1.0);
  double angle = std::acos(cosang) / sb.degrad;
  if (negate) angle = -angle;
  cosang = angle;
  for (int k = 1; k <= 3; k++) sb.rotaxis[k - 1] = k == axis ? 1.0 : 0.0;
  rotview(angle);
  // The vectors turn with the view: v' = rotstep v.
  const double* r = sb.rotstep;
  for (int s = 0; s < 2; s++) {
    double w[3];
    for (int i = 0; i < 3; i++) w[i] = r[i] * vec[s] + r[i + 3] * vec[2 + s] + r[i + 6] * vec[4 + s];
    for (int i = 0; i < 3; i++) vec[2 * i + s] = w[i];
  }
}

}  // namespace vx
