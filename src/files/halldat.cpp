/*
 * Loads the lines of HALL.DAT and finds the one that belongs to a space group or a number key. For
 * the dialog, hallgrouplist locates the file, has readhalllines load it and passes the lines to
 * hallgroupline, which cuts each into symbols with hallsymbols. Results are indexes into the
 * vector of lines, so a line too short to have text is still stored, as an empty string. hallfind
 * is a separate search by leading text over such a vector.
 */
#include "files/halldat.h"

#include <cstdio>
#include <memory>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/pathtext.h"
#include "core/scanfields.h"

namespace vx {

namespace {

constexpr std::size_t kTextFrom = 3;  // the shown text starts in column 4

// Columns first..last (1-based) of the shown text, without blanks around them.
std::string column(const std::string& text, std::size_t first, std::size_t last)
{
  // substr throws when its start lies beyond the end, so a line too short for the field leaves
  // here.
  if (text.size() < first) return "";
  std::string field = text.substr(first - 1, last - first + 1);
  const char* blanks = " \t";
  std::size_t a = field.find_first_not_of(blanks);
  if (a == std::string::npos) return "";
  std::size_t b = field.find_last_not_of(blanks);
  return field.substr(a, b - a + 1);
}

// A symbol as the list compares it: blanks and underscores as one blank, none around
// it; without any when joined.
std::string symbolkey(const std::string& symbol, bool joined)
{
  std::string out;
  bool gap = false;
  for (char c : symbol) {
    if (c == ' ' || c == '_' || c == '\t') {
      gap = true;
      continue;
    }
    // The blank is written only when another character follows, so trailing ones vanish: "P_2 "
    // gives "P 2", or "P2" when joined.
    if (gap && !out.empty() && !joined) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

// Whether the line's number is key, or key with a setting after it, case aside.
bool numberis(const std::string& number, const std::string& key)
{
  if (number.size() < key.size() || strnicmp(number.c_str(), key.c_str(), static_cast<int>(key.size())) != 0)
    return false;
  // The colon test keeps "1" from matching "14:b1", while "14" does match it.
  return number.size() == key.size() || number[key.size()] == ':';
}

}  // namespace

int hallgroupline(const std::vector<std::string>& lines, const HallSymbols& group)
{
  const std::string key = symbolkey(group.number, true), hm = symbolkey(group.hm, true),
                    hall = symbolkey(group.hall, false);
  auto named = [&](const HallSymbols& s) {
    // An empty symbol is left out of the test, or it would match a line whose field is empty.
    // Unlike numbers, symbols compare with case.
    return (!hm.empty() && symbolkey(s.hm, true) == hm) || (!hall.empty() && symbolkey(s.hall, false) == hall);
  };
  int first = -1;
  const int n = static_cast<int>(lines.size());
  if (!key.empty())
    for (int i = 0; i < n; i++) {
      const HallSymbols s = hallsymbols(lines[static_cast<std::size_t>(i)]);
      if (!numberis(s.number, key)) continue;
      if (named(s)) return i;
      if (first < 0) first = i;
    }
  // Once a line has the number, symbols under other numbers are not searched.
  if (first >= 0) return first;
  for (int i = 0; i < n; i++)
    if (named(hallsymbols(lines[static_cast<std::size_t>(i)]))) return i;
  return -1;
}

int readhalllines(const char* path, std::vector<std::string>& lines)
{
  lines.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(path, "r"), std::fclose);
  if (!fp) return 0;
  char buf[kHallLineChars + 1];
  while (readwholeline(buf, sizeof buf, fp.get())) {
    std::string line = buf;
    lines.push_back(line.size() > kTextFrom ? line.substr(kTextFrom) : std::string());
  }
  return 1;
}

HallSymbols hallsymbols(const std::string& text)
{
  return {column(text, 1, 8), column(text, 12, 24), column(text, 26, 43)};
}

int hallfind(const std::vector<std::string>& lines, const std::string& key, int current)
{
  int found = current;
  if (!key.empty()) {
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; i++) {
      const std::string& text = lines[static_cast<std::size_t>(i)];
      std::size_t from = text.find_first_not_of(' ');
      if (from == std::string::npos) continue;
      if (text.size() - from >= key.size() &&
          strnicmp(text.c_str() + from, key.c_str(), static_cast<int>(key.size())) == 0) {
        found = i;
        break;
      }
    }
  }
  if (lines.empty()) return -1;
  if (found < 0 || found >= static_cast<int>(lines.size())) found = 0;
  return found;
}

int hallgrouplist(const HallSymbols& shown, std::vector<std::string>& lines)
{
  char path[512];
  if (!startpath(path, sizeof path, "HALL.DAT") || !readhalllines(path, lines)) {
    // When startpath fails, readhalllines has not run and the caller's old lines are still there.
    lines.clear();
    msgbox("Unable to find or open HALL.DAT file.");
    return -1;
  }
  const int line = hallgroupline(lines, shown);
  if (line >= 0) cb.curitem = line;
  return line;
}

}  // namespace vx
