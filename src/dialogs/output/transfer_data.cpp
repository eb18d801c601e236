/*
 * Copies the levels between the dialog's array, which counts from 0, and pstransfer, which counts
 * from 1: level[0] is pstransfer(1).
 */
#include "dialogs/output/transfer_data.h"

#include "core/state_block.h"

namespace vx {

TransferFields transfer_copyin()
{
  TransferFields f;
  for (int k = 0; k < kTransferLevels; k++) f.level[k] = sb.pstransfer(k + 1);
  return f;
}

void transfer_ok(const TransferFields& f)
{
  for (int k = 0; k < kTransferLevels; k++) sb.pstransfer(k + 1) = f.level[k];
}

}  // namespace vx
