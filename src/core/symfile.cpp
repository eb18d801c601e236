#include "core/symfile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

constexpr const char* kSymopKeyword = "SYMOP";
// A symmetry file is a few dozen short lines; anything larger is not one.
constexpr long kMaxFileBytes = 1 << 20;

// The lines of a text file whose lines end in CR, LF, CR LF or LF CR. False, with
// the system's reason in why, when the file cannot be opened.
bool readlines(const std::string& path, std::vector<std::string>& lines, std::string& why)
{
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  std::string line;
  for (TextLine got; (got = readtextline(f, line, kMaxFileBytes)) != TextLine::End;) {
    if (got == TextLine::Long || std::ftell(f) > kMaxFileBytes) {
      lines.clear();  // no lines: the read fails
      break;
    }
    lines.push_back(line);
  }
  std::fclose(f);
  return true;
}

struct SymData {
  char symbol[11];
  int acentric, nmat;
  double mat[kMaxSymMat][9];
  int nop;
  double opdir[kMaxSymOp][3];
  int opcode[kMaxSymOp];
};

bool readmatrices(const std::vector<std::string>& lines, size_t& at, SymData& s)
{
  for (int m = 0; m < s.nmat; m++) {
    if (++at >= lines.size()) return false;  // the label line
    for (int r = 0; r < 3; r++) {
      if (++at >= lines.size()) return false;
      double v[3];
      if (scanfields(lines[at].c_str(), " %lf %lf %lf", &v[0], &v[1], &v[2]) != 3) return false;
      // %lf also takes "nan", "inf" and 1e999: a matrix must hold numbers.
      if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2])) return false;
      for (int c = 0; c < 3; c++) s.mat[m][r + 3 * c] = v[c];
    }
  }
  return true;
}

// SYMOP lines: the keyword, a direction and the element code. A line without all five
// fields ends them.
void readsymops(const std::vector<std::string>& lines, size_t at, SymData& s)
{
  for (size_t i = at + 1; i < lines.size(); i++) {
    const std::string& l = lines[i];
    if (l.compare(0, 5, kSymopKeyword) != 0) continue;
    std::vector<char> word(l.size() + 1);
    double d[3];
    int code;
    if (scanfields(l.c_str(), "%s %lf %lf %lf %d", CharBuf{word.data(), word.size()}, &d[0], &d[1], &d[2], &code) != 5)
      return;
    double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(len > 0.0) || !std::isfinite(len)) continue;  // no direction: nothing to draw
    if (s.nop == kMaxSymOp) {
      limitwarn(kMaxSymOp, "symmetry operations");
      return;
    }
    for (int k = 0; k < 3; k++) s.opdir[s.nop][k] = d[k] / len;
    s.opcode[s.nop++] = code;
  }
}

}  // namespace

int readsymfile(const std::string& path, int crystal)
{
  std::string why;
  if (readsymfile(path, crystal, why)) return 1;
  msgbox(why.c_str());
  return 0;
}

int readsymfile(const std::string& path, int crystal, std::string& why)
{
  if (path == "None") return 1;
  char text[200];
  if (crystal < 1 || crystal > kSymMatXtl) {
    std::snprintf(text, sizeof text, "Symmetry matrices are kept for crystals 1 to %d only - crystal %d",
                  kSymMatXtl, crystal);
    why = text;
    return 0;
  }
  std::vector<std::string> lines;
  if (std::string reason; !readlines(path, lines, reason)) {
    why = strformat("File open failed: %s: %s", path.c_str(), reason.c_str());
    return 0;
  }
  const std::string readfailed = "File read failed: " + path;

  // Everything is read before anything is stored: a bad file leaves the crystal alone.
  static SymData s;
  s = SymData{};
  size_t at = 0;
  if (lines.empty() || scanfields(lines[0].c_str(), "%10s%4d%5d", s.symbol, &s.acentric, &s.nmat) != 3 || s.nmat < 0) {
    why = readfailed;
    return 0;
  }
  if (s.nmat > kMaxSymMat) {
    std::snprintf(text, sizeof text, "Too many symmetry matrices in the file: %d (room for %d)", s.nmat,
                  kMaxSymMat);
    why = text;
    return 0;
  }
  if (!readmatrices(lines, at, s)) {
    why = readfailed;
    return 0;
  }
  if (crystal == 1) readsymops(lines, at, s);

  cb.xtlpgsym(crystal) = s.symbol;
  cb.acentric(crystal) = s.acentric;
  cb.nsymmat(crystal) = s.nmat;
  for (int m = 1; m <= s.nmat; m++)
    for (int e = 1; e <= 9; e++) cb.symmat(e, m, crystal) = s.mat[m - 1][e - 1];
  if (crystal == 1) {
    cb.nsymop = s.nop;
    for (int k = 1; k <= s.nop; k++) {
      for (int i = 1; i <= 3; i++) cb.symopdir(i, k) = s.opdir[k - 1][i - 1];
      cb.symopcode(k) = s.opcode[k - 1];
    }
  }

  if (cb.xtlsys(crystal) != 8 &&
      ui::question(ui::Ask::YesNo, "", "Structure axes should be Cartesian - do you want to convert ?") ==
          ui::Answer::Yes) {
    cb.xtlsys(crystal) = 8;
    setcell(crystal, kUnitCell);
  }
  return 1;
}

}  // namespace vx
