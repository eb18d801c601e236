// The window-free half of "Line Patterns and Pen Numbers for Sections": the
// black-and-white pattern (0 white .. 15 black) and the plotter pen of the five kinds
// of section line.
#pragma once

namespace vx {

inline constexpr int kSectPatRows = 5;  // the rows of the section colours dialog (SecColRow), in its order

struct SectpatFields {
  int pattern[kSectPatRows] = {};  // choice index 0..15
  int pen[kSectPatRows] = {};      // any whole number
};

// The pattern and pen settings of a row, in the dialog's order.
int& sectpatsetting(int row);
int& sectpensetting(int row);

// Copy in. A pattern outside 0..15 (a settings or data file may carry one) shows as
// the nearest entry of the choice, 0 or 15, and OK stores that.
SectpatFields sectpat_copyin();

// OK: the ten settings.
void sectpat_ok(const SectpatFields& f);

}  // namespace vx
