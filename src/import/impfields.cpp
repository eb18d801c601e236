/*
 * Turns text fields into checked numbers, reports errors with the line reached, and runs the steps
 * that open an import. Both field parsers pass through numbertext first and store a result only
 * after their last check. The error functions end in importline, which takes its position from
 * impfile when that is set, else from the record reader's file.
 */
#include "import/impfields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "import/import.h"
#include "import/imprecord.h"

namespace vx {

namespace {

// The number of the text: blanks at both ends dropped, a bracketed uncertainty of
// digits at its end cut. Empty when the brackets are not of that kind.
std::string numbertext(std::string_view text)
{
  std::string t = trimmed(text);
  const std::size_t open = t.find('(');
  if (open == std::string::npos) return t;
  // At least one digit must stand between the brackets: "12()" has open 2 and size 4, so it comes
  // back empty and the field fails.
  if (t.back() != ')' || open + 2 >= t.size()) return {};
  for (std::size_t k = open + 1; k + 1 < t.size(); k++)
    if (t[k] < '0' || t[k] > '9') return {};
  t.resize(open);
  return t;
}

}  // namespace

bool realfield(std::string_view text, double& v, double lo, double hi)
{
  const std::string t = numbertext(text);
  // Cutting the bracket can bare a blank: "1.2 (5)" leaves "1.2 ", which is refused.
  if (t.empty() || isblankchar(t.back())) return false;
  char* end = nullptr;
  const double x = cstrtod(t.c_str(), &end);
  if (end == t.c_str() || *end || !std::isfinite(x) || x < lo || x > hi) return false;
  v = x;
  return true;
}

bool intfield(std::string_view text, int& v, int lo, int hi)
{
  const std::string t = numbertext(text);
  if (t.empty() || isblankchar(t.back())) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  const long x = std::strtol(t.c_str(), &end, 10);
  if (end == t.c_str() || *end || errno == ERANGE || x < lo || x > hi) return false;
  v = static_cast<int>(x);
  return true;
}

int finiteprefix(double* v, int n, int converted)
{
  // With n 3, all converted, {1, inf, 3} becomes {1, 0, 0} and gives 1.
  int k = 0;
  while (k < converted && k < n && std::isfinite(v[k])) k++;
  for (int j = k; j < n; j++) v[j] = 0.0;
  return k;
}

int importline() { return textlinenumber(impfile ? impfile : RecordFile()); }

void importerror(const std::string& text, const char* title)
{
  const int line = importline();
  ui::message(title, line > 0 ? strformat("%s in line %d", text.c_str(), line) : text);
}

void importreaderror(double code) { importerror(strformat("Error reading file - line: %f", code)); }

bool beginimport(int type, int mode, int unit)
{
  SetImportType(type);
  if (!ShowCimpgen()) return false;
  if (!OpenImportFile(unit == 0)) return false;
  if (unit > 0 && !OpenImportUnit(unit, sb.imppath.c_str())) return false;
  // Comes last because it clears the current crystal's symmetry, which a cancel must leave alone.
  begindataset(mode);
  return true;
}

int choosedataset(int count, const char* what)
{
  if (count < 2) return 1;
  const int chosen = ChooseDataSet();
  if (chosen >= 1 && chosen <= count) return chosen;
  if (chosen != 0) ui::message(kRefusalTitle, strformat("The file has no %s %d", what, chosen));
  return 0;
}

ImportHeader newheader()
{
  ImportHeader h{};
  h.nocentre = 1;
  return h;
}

BusyCursor::BusyCursor() { busyon(); }

BusyCursor::~BusyCursor() { off(); }

void BusyCursor::off()
{
  // The flag keeps the destructor from calling busyoff again after an early off().
  if (on) busyoff();
  on = false;
}

}  // namespace vx
