// The window-free half of the "PostScript Transfer Function" dialog: the eleven
// transmitted grey values and their fields.
#pragma once

namespace vx {

inline constexpr int kTransferLevels = 11;
// Every transmitted value lies in 0..1, both included.
inline constexpr double kTransferMin = 0.0, kTransferMax = 1.0;

// Field ids in the order of the levels 0.0, 0.1, ..., 1.0 (0.1 and 0.2 swap theirs).
inline constexpr int kTransferIds[kTransferLevels] = {18540, 18542, 18541, 18543, 18544, 18545,
                                                      18546, 18547, 18548, 18549, 18550};
inline constexpr const char* kTransferNames[kTransferLevels] = {
    "IDC_EDIT0", "IDC_EDIT11", "IDC_EDIT12", "IDC_EDIT13", "IDC_EDIT14", "IDC_EDIT15",
    "IDC_EDIT16", "IDC_EDIT17", "IDC_EDIT18", "IDC_EDIT19", "IDC_EDIT20"};

struct TransferFields {
  double level[kTransferLevels] = {};
};

TransferFields transfer_copyin();
// OK: the values go to pstransfer at once.
void transfer_ok(const TransferFields& f);

}  // namespace vx
