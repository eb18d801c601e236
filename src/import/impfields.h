// The reader kit of the structure-file importers: the number fields, the error message
// that names the line, the opening steps every reader takes, the data-set choice and
// the step walker of the card-sequence formats. The text helpers the readers share (startsi, trimmed, copytext, linelength, cutlineend) are in
// core/cstrings.h.
//
// Numbers follow one rule in every reader: blanks at both ends are passed over, a
// standard uncertainty in brackets after the number ("1.234(5)") is cut, and what is
// left must be one number to its last character. A real must be finite (nan, inf and
// an overflow such as 1e400 fail); both kinds must lie in the range given. A field
// that fails stores nothing.
#pragma once

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/ui.h"
#include "import/impback.h"

namespace vx {

// The text as a real number within [lo, hi]; false (v untouched) when it is none.
bool realfield(std::string_view text, double& v, double lo = -DBL_MAX, double hi = DBL_MAX);
// The text as a whole decimal number within [lo, hi]; false (v untouched) when it is none.
bool intfield(std::string_view text, int& v, int lo = INT_MIN, int hi = INT_MAX);

// How many of the values a scan converted are finite, counted from the first; the
// values after them, up to n, are cleared.
int finiteprefix(double* v, int n, int converted);

// The line the reader stands in: the line of the last character read from impfile (or,
// when no text file is open, from the record reader's file); 0 before the first.
// CR, LF, CR LF and LF CR each end one line, as readline counts them.
int importline();
// Shows the text with " in line N" (the line the reader stands in; nothing added before
// the first line) under the title.
void importerror(const std::string& text, const char* title = kRefusalTitle);
// Shows "Error reading file - line: CODE" as importerror does: CODE (six decimals) is
// the reader's number of the line or card it could not read.
void importreaderror(double code);

// The opening steps of a reader: its import type set, the options asked, the file chosen
// and opened (as text into impfile, or with unit above 0 through the record reader as
// that unit) and a data set begun with mode (see begindataset). False after Cancel or a
// file that does not open (the message has been shown); the driver closes the file.
bool beginimport(int type, int mode = 0, int unit = 0);
// The data set to read of the count the file lists: 1 without asking when there are
// fewer than two, else the one chosen. 0 after Cancel or a choice the list does not
// hold ("The file has no WHAT N" has been shown).
int choosedataset(int count, const char* what = "data set");

// A cleared header of an acentric structure, as every reader starts one.
ImportHeader newheader();

// The busy cursor for the life of the object, or up to off().
class BusyCursor {
public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  void off();

private:
  bool on = true;
};

// ----- the step walker -----------------------------------------------------------------
//
// Files that are one fixed sequence of cards or lines, each read or passed over by
// numbers read before it (DBWS and LHPM, FULLPROF, KELBO version 1), are described as
// a table of steps in file order and walked by walksteps.

// What reading one step gave: go on, a read that failed, or the end of the data.
enum class StepResult { Next, Failed, End };

// Walks the steps in order: a step that applies(step) is read times(step) times (none
// when 0 or less) by run(step). A step with a member span above 0 is a group: instead
// of being run, the span steps after it are walked as a whole, times(step) times.
// Stops at the first result other than Next and returns it.
template <class Step, class Applies, class Times, class Run>
StepResult walksteps(std::span<const Step> steps, const Applies& applies, const Times& times, const Run& run)
{
  for (std::size_t k = 0; k < steps.size(); k++) {
    const Step& st = steps[k];
    std::size_t span = 0;
    if constexpr (requires { st.span; })
      span = st.span > 0 ? std::min<std::size_t>(static_cast<std::size_t>(st.span), steps.size() - k - 1) : 0;
    if (applies(st)) {
      const long long n = times(st);
      for (long long c = 0; c < n; c++) {
        const StepResult r = span > 0 ? walksteps(steps.subspan(k + 1, span), applies, times, run) : run(st);
        if (r != StepResult::Next) return r;
      }
    }
    k += span;
  }
  return StepResult::Next;
}

}  // namespace vx
