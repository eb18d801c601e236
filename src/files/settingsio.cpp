/*
 * Turns the lines of a settings record into text and back. fmtline walks a format and its fields
 * to write a line; readvals walks the same pair to read one, drawing values through Src from an
 * open file or from one configuration string. Fields, conversions and texts are matched by
 * position alone, so a change to a format needs the same change in its field list. Src remembers
 * whether the file stands at a line start, which decides what a whole-line read drops first. The
 * cfg functions pass strings to and from sb.config.
 */
#include "files/settingsio.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include <wx/fileconf.h>

#include "core/cstrings.h"
#include "core/emptytext.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

constexpr const char* kLetters = "diouxXfeEgGs";

// Length of the conversion starting at fmt[0] == '%' (up to and with its letter).
std::size_t convlen(const char* fmt)
{
  // Flags, width and precision are passed over: "%8.5f" gives 5. Without a closing letter the
  // length runs to the end of the format.
  std::size_t n = 1;
  while (fmt[n] && !std::strchr(kLetters, fmt[n])) n++;
  return fmt[n] ? n + 1 : n;
}

// The text of a Txt as written: "*" for a blank star field, "_" for blanks.
std::string outtext(const Txt& t)
{
  std::string s = t.p ? t.p : "";
  // The star comes before the underscores, so that a blank field is written as "*" and not as a
  // row of "_".
  if (t.star) {
    char buf[512];
    starblank(buf, sizeof buf, s.c_str());
    s = buf;
  }
  if (t.under)
    for (char& c : s)
      if (c == ' ') c = '_';
  return s;
}

constexpr double kLongRange = 9.2e18;  // below 2^63: every double under it converts to long

// Fills both an integer and a real from the field, since the letter in piece, not the field's
// kind, decides which one is printed. The Zero kinds fall to the default and print 0.
std::string convert(const std::string& piece, const Fld& x, const Txt* t)
{
  long i = 0;
  double d = 0.0;
  switch (x.kind) {
  case Fld::Int: case Fld::Rgb: i = *x.ip; d = i; break;
  case Fld::Dbl: d = *x.dp; break;
  case Fld::Lit: i = x.lit; d = i; break;
  case Fld::LitD: d = x.litd; break;
  default: break;
  }
  // A real's whole part only matters to an integer conversion; a value beyond the range
  // of long (a damaged record) is never converted.
  if ((x.kind == Fld::Dbl || x.kind == Fld::LitD) && std::fabs(d) < kLongRange) i = static_cast<long>(d);
  return fmtconv(piece, i, d, t ? outtext(*t).c_str() : "");
}

// Width of a numeric conversion ("%8.5f" 8), 0 when it has none.
int width(const std::string& piece)
{
  // The flags are skipped first, or atoi would read "-8" as a negative width.
  std::size_t k = 1;
  while (k < piece.size() && (piece[k] == '-' || piece[k] == '0' || piece[k] == ' ')) k++;
  return std::atoi(piece.c_str() + k);
}

bool blankc(int c) { return c != EOF && std::isspace(c) != 0; }

}  // namespace

void settext(char* p, int size, const char* text)
{
  if (!p || size <= 0) return;
  copytext(p, static_cast<std::size_t>(size), text ? text : "");
}

std::string fmtline(const char* fmt, const Flds& f, const std::vector<Txt>& t)
{
  std::string out;
  std::size_t k = 0;
  std::size_t ti = 0;
  for (const char* p = fmt; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    std::size_t n = convlen(p);
    std::string piece(p, n);
    p += n;
    // A conversion with no field left writes nothing, but the plain text after it is still copied.
    if (k >= f.size()) continue;
    const Fld& x = f[k++];
    const Txt* tx = nullptr;
    if (x.kind == Fld::Text && ti < t.size()) tx = &t[ti++];
    std::string s = convert(piece, x, tx);
    // A number that fills its width would fuse with the text before it.
    int w = width(piece);
    // Values are read back by scanning, so fused numbers would come back as one: "%4d%4d" with 12
    // and 1234 gives "  12 1234", not "  121234". Nothing is added at the start of the text or
    // after a blank or line end.
    if (x.kind != Fld::Text && w > 0 && static_cast<int>(s.size()) >= w && !s.empty() && s[0] != ' ' && !out.empty() && out.back() != ' ' &&
        out.back() != '\n')
      out += ' ';
    out += s;
  }
  return out;
}

bool Src::getint(int& x, bool hex)
{
  // Even a failed read may have moved the file off the line start, so the flag is cleared first.
  linestart_ = false;
  int v = 0;
  if (fp_) {
    if (hex) {
      if (fscanfields(fp_, "%X", &v) != 1) return false;
    } else if (!vx::getint(fp_, v)) {
      return false;
    }
  } else {
    int used = 0;
    if (pos_ > text_.size()) return false;
    // The %n count is not part of the result, so success is 1; used then tells how far to advance.
    // On failure neither pos_ nor x changes.
    if (scanfields(text_.c_str() + pos_, hex ? "%X%n" : "%d%n", &v, &used) != 1) return false;
    pos_ += static_cast<std::size_t>(used);
  }
  x = v;
  return true;
}

bool Src::getdbl(double& x)
{
  linestart_ = false;
  double v = 0;
  if (fp_) {
    if (!vx::getdbl(fp_, v)) return false;
  } else {
    int used = 0;
    if (pos_ > text_.size()) return false;
    // Infinity and NaN in a configuration value count as failed reads.
    if (scanfields(text_.c_str() + pos_, "%f%n", &v, &used) != 1 || !std::isfinite(v)) return false;
    pos_ += static_cast<std::size_t>(used);
  }
  x = v;
  return true;
}

bool Src::getword(char* buf, int size)
{
  linestart_ = false;
  if (fp_) return vx::getword(fp_, buf, size);
  while (pos_ < text_.size() && blankc(static_cast<unsigned char>(text_[pos_]))) pos_++;
  if (pos_ >= text_.size()) return false;
  std::size_t b = pos_;
  while (pos_ < text_.size() && !blankc(static_cast<unsigned char>(text_[pos_]))) pos_++;
  // A word longer than buf is cut, but pos_ is already past all of it, so the next read starts at
  // the following word.
  settext(buf, size, text_.substr(b, pos_ - b).c_str());
  return true;
}

std::vector<std::string> Src::peeklines(int most)
{
  std::vector<std::string> out;
  if (!fp_) return out;
  const bool start = linestart_;
  const long at = std::ftell(fp_);
  if (at < 0) return out;
  std::string line;
  for (int k = 0; k < most && getwhole(line); k++) out.push_back(line);
  // Peeking may have run into the end of the file; the stream's flags are cleared so that later
  // reads start afresh.
  std::clearerr(fp_);
  if (std::fseek(fp_, at, SEEK_SET) != 0) return {};
  // getwhole has set the flag, but the file is back where it was, perhaps in mid-line, so the old
  // value must return with it.
  linestart_ = start;
  return out;
}

bool Src::droprest()
{
  if (!fp_) return true;
  std::string rest;
  linestart_ = readtextline(fp_, rest, 0) != TextLine::End;
  return linestart_;
}

bool Src::getwhole(std::string& out)
{
  if (!fp_) {
    out = text_;
    pos_ = text_.size();
    return true;
  }
  // After a number or word the rest of its line, often just the line end, is still unread and
  // would come back as the text. A new Src counts as being in mid-line too, so its first whole
  // read drops a line's remainder first.
  if (!linestart_ && !droprest()) return false;
  if (readtextline(fp_, out) == TextLine::End) return false;
  linestart_ = true;
  return true;
}

int nvals(const SLine& l) { return l.whole ? 1 : static_cast<int>(l.f.size()); }

int readvals(Src& src, const SLine& l)
{
  // A refused path leaves the field alone, yet readvals still counts the value as read, so the
  // fields after it stay in step.
  auto store = [](const Txt& t, const std::string& s) {
    const std::string text = t.star && s == "*" ? std::string() : s;
    if (t.path) {
      if (const std::string why = pathrefusaltext(text.c_str(), t.size); !why.empty()) {
        msgbox(why.c_str());
        return;
      }
    }
    settext(t.p, t.size, text.c_str());
  };
  if (l.whole) {
    std::string s;
    if (l.t.empty() || !src.getwhole(s)) return 0;
    // A format that begins with a blank wrote one before the text.
    if (l.fmt[0] == ' ' && !s.empty() && s[0] == ' ') s.erase(0, 1);
    store(l.t[0], s);
    return 1;
  }
  int n = 0;
  std::size_t ti = 0;
  // The format is followed only to learn whether a letter is X; widths and precisions play no part
  // in reading.
  const char* p = l.fmt;
  for (const Fld& x : l.f) {
    while (*p && *p != '%') p++;
    char letter = 0;
    if (*p) {
      std::size_t k = convlen(p);
      letter = p[k - 1];
      p += k;
    }
    bool hex = letter == 'X' || letter == 'x';
    int ii = 0;
    double dd = 0;
    switch (x.kind) {
    case Fld::Int: case Fld::Rgb:
      if (!src.getint(*x.ip, hex)) return n;
      break;
    // Constant fields are read and thrown away, which keeps the later values in their places.
    case Fld::Zero: case Fld::Lit:
      if (!src.getint(ii, hex)) return n;
      break;
    case Fld::Dbl:
      if (!src.getdbl(*x.dp)) return n;
      break;
    case Fld::ZeroD: case Fld::LitD:
      if (!src.getdbl(dd)) return n;
      break;
    case Fld::Text: {
      if (ti >= l.t.size()) return n;
      char buf[512];
      // A word ends at white space, so a text with blanks comes back whole only if they were
      // written as "_"; the underscores are not turned back here.
      if (!src.getword(buf, sizeof buf)) return n;
      store(l.t[ti++], buf);
      break;
    }
    }
    n++;
  }
  return n;
}

bool cfgget(const char* key, std::string& out)
{
  if (!sb.config) return false;
  wxString v;
  // On a missing key out keeps what the caller put in it.
  if (!sb.config->Read(wxString::FromUTF8(key), &v)) return false;
  out = v.utf8_string();
  return true;
}

bool cfgput(const char* key, const std::string& value)
{
  if (!sb.config) return false;
  return sb.config->Write(wxString::FromUTF8(key), wxString::FromUTF8(value.c_str()));
}

bool cfgflush() { return sb.config && sb.config->Flush(); }

void cfgtally(const char* record, int missing, int unconverted)
{
  // Exactly 10 missing values log nothing; 11 do.
  if (missing > kTallyLimit)
    ui::log(strformat("%d errors in reading %s part of Config file - may be invalid", missing, record));
  if (unconverted > kTallyLimit)
    ui::log(strformat("%d errors in converting lines in %s part of Config file - may be invalid", unconverted, record));
}

}  // namespace vx
