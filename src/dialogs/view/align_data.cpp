#include "dialogs/view/align_data.h"

#include <algorithm>
#include <cstdint>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kHost = 1, kFace = 1, kVector = 2;

bool zero(const int t[3]) { return t[0] == 0 && t[1] == 0 && t[2] == 0; }

}  // namespace

int alignslot() { return std::clamp(cb.nxtl + 1, 1, kXtlSlots); }

int alignstoredmode() { return cb.alignvec == kAlignVector ? kAlignVector : kAlignFace; }

AlignFields align_copyin()
{
  const int slot = alignslot();
  return alignread<int>([slot](int k, int kind) { return cb.epirel(k, kind, kHost, slot); });
}

void align_storemode(int mode) { cb.alignvec = mode == kAlignVector ? kAlignVector : kAlignFace; }

std::string align_refusal(const AlignFields& f)
{
  if (zero(f.first)) return "All indices cannot be zero";
  if (f.usedefault) return {};
  if (zero(f.second)) return "All indices cannot be zero";
  // Indices reach 65535 and more: their products overflow an int.
  std::int64_t sum = 0;
  for (int k = 0; k < 3; k++) sum += std::int64_t{f.first[k]} * f.second[k];
  if (sum != 0) return "Face and vector must satisfy  hu + kv + lw = 0";
  return {};
}

void align_ok(AlignFields& f)
{
  if (f.usedefault) aligndefault(f.first, f.second);
  const int slot = alignslot();
  for (int k = 1; k <= 3; k++) {
    cb.epirel(k, kFace, kHost, slot) = f.first[k - 1];
    cb.epirel(k, kVector, kHost, slot) = f.second[k - 1];
  }
  align_storemode(f.mode);
  alignturn(cb.alignvec);
}

void alignturn(int mode)
{
  // alignxtl takes the first direction to +y and the second to +z; a quarter turn
  // about z then takes +y to +x, towards the viewer. It reads the pair from the
  // current crystal's slot; the current crystal is given back after it, as the slot
  // past the last crystal is no crystal for the next command.
  const int current = cb.ixtl;
  cb.ixtl = alignslot();
  alignxtl(kHost, mode);
  cb.ixtl = current;
  const double z[3] = {0, 0, 1};
  turnabout(z, -90);
  turnsapply();
  unitmat(sb.clinoaxes);
  sb.clino = 0;
}

}  // namespace vx
