// Reading text: lines of any ending, and fields checked against their destinations.
//
// Blanks, here and in the readers, are the C library's white space: space, tab, line
// feed, vertical tab, form feed, carriage return.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/table.h"

namespace vx {

// What readtextline found.
enum class TextLine {
  Line,  // a line, whole
  End,   // the end of the file: nothing was read
  Long,  // a line longer than the most asked for, read to its end: its first characters kept
};

// Most characters readtextline keeps of a line when no number is given: all of them.
inline constexpr std::size_t kWholeLine = static_cast<std::size_t>(-1);

// The reader of text lines, which every text file of the program is read through
// (readline and readwholeline too). Reads the next line of f to its end, whatever its
// length, into line without its line end. CR, LF, CR LF and LF CR each end one line,
// so a file written with any of the three conventions reads alike. Of a line longer
// than most characters the first most are kept (Long): the next call starts at the
// next line, so that no part of a line is ever read as a line of its own.
TextLine readtextline(std::FILE* f, std::string& line, std::size_t most = kWholeLine);

// The number of the line (from 1) of f that the last character read belongs to, as
// readtextline counts lines; 0 before the first character. The position is kept.
int textlinenumber(std::FILE* f);

// The refusal of a line longer than a reader takes, the one text of every reader:
// "Line N is longer than M bytes - the file is not read", where (" of \"x.inc\"")
// after the number when given. A limit is the bytes a reader holds and a card's
// columns are, and is named in bytes: a line of 50 characters in 140 bytes of UTF-8
// is longer than 127 bytes.
std::string longlinetext(int line, std::size_t most, const std::string& where = {});

// Reads one line into buf (size bytes, all cleared first) through readtextline; the
// line comes back with "\n" and a NUL. Returns nullptr at the end of the file when
// nothing was read. A line of size - 1 characters or more comes back as its first
// size - 1 characters without "\n" (a caller tells a line too long by the missing
// "\n"); the rest of it is read and dropped. Nothing is written beyond size bytes.
char* readline(char* buf, int size, std::FILE* f);

// Reads one whole line into buf (size bytes, all cleared first) through readtextline,
// for files whose lines are records: the line end is not stored; of a line longer than
// size - 1 characters the first size - 1 are kept and the rest up to its end is
// skipped, so the next call starts at the next line. Returns nullptr at the end of the
// file when nothing was read.
char* readwholeline(char* buf, int size, std::FILE* f);

// The field of a fixed-column line: at most width characters from column col (from 0)
// of the line's first len characters. Empty when col is negative or at or beyond len,
// or width is below 1; the only place where column arithmetic on a line is done.
std::string_view colfield(const char* line, int len, int col, int width);

// A text destination of scanfields / fscanfields: n bytes at p.
struct CharBuf {
  char* p;
  std::size_t n;
};

// One destination of scanfields / fscanfields, with its type, so that every
// conversion can be checked against what it writes into:
//   %d %i %u %o %x, %n   int*          %ld (and l with the other integer letters)   long*
//   %f %e %g %a (with or without width or l)   double* or float*: the value is read at
//                                              the precision of the destination
//   %s %[...]   a char buffer with its size; without a width the conversion is bounded
//               to size - 1 characters, a width must be at most size - 1
//   %c          a char buffer with its size; the width (default 1) must be at most size
// A conversion that does not fit its destination (or has none) is a programming error:
// it asserts in debug builds and otherwise ends the scan as a failed field would.
class ScanArg {
public:
  enum class Kind { Int, Long, Float, Double, Chars };

  ScanArg(int* p) : kind_(Kind::Int), p_(p) {}
  ScanArg(long* p) : kind_(Kind::Long), p_(p) {}
  ScanArg(float* p) : kind_(Kind::Float), p_(p) {}
  ScanArg(double* p) : kind_(Kind::Double), p_(p) {}
  ScanArg(CharBuf b) : kind_(Kind::Chars), p_(b.p), n_(b.n) {}
  template <std::size_t N>
  ScanArg(char (&a)[N]) : kind_(Kind::Chars), p_(a), n_(N) {}
  template <int N>
  ScanArg(Str<N>& s) : kind_(Kind::Chars), p_(s.s), n_(N) {}

  Kind kind() const { return kind_; }
  void* ptr() const { return p_; }
  std::size_t size() const { return n_; }

private:
  Kind kind_;
  void* p_;
  std::size_t n_ = 0;
};

namespace detail {
int scanfields(const char* text, const char* format, std::span<const ScanArg> args);
int fscanfields(std::FILE* f, const char* format, std::span<const ScanArg> args);
}  // namespace detail

// Parses fields from text. The format is cut into pieces at blanks, "%", tab, CR and
// LF (runs count as one); each piece is one conversion "%piece" taking the next
// destination. A conversion "%n" stores the number of characters consumed so far and
// is no field. Widths read fixed columns ("%5d%5d" reads two five-character columns).
// Returns the number of fields converted before the first that fails.
template <class... A>
int scanfields(const char* text, const char* format, A&&... args)
{
  const std::array<ScanArg, sizeof...(A)> list{ScanArg(std::forward<A>(args))...};
  return detail::scanfields(text, format, list);
}

// Reads fields straight from the file. The format is cut at "%" only; blanks before a
// conversion are dropped and text after its letter is matched literally ("%d," wants
// a comma; "%d " skips blanks and line ends). "%n" stores the characters this call
// has consumed so far and is no field. Returns the number of fields read, or -1 when
// the first one fails (also at the end of the file).
template <class... A>
int fscanfields(std::FILE* f, const char* format, A&&... args)
{
  const std::array<ScanArg, sizeof...(A)> list{ScanArg(std::forward<A>(args))...};
  return detail::fscanfields(f, format, list);
}

}  // namespace vx
