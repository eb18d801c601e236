// Reading text: lines of any ending, and fields checked against their destinations.
//
// Blanks, here and in the readers, are the C library's white space: space, tab, line
// feed, vertical tab, form feed, carriage return.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>
#include <utility>

#include "core/table.h"

namespace vx {

// Reads one line into buf (size bytes, all cleared first). CR, LF, CR LF and LF CR
// each end one line; the line comes back with "\n" and a NUL. Returns nullptr at the
// end of the file when nothing was read.
// A line of size - 1 characters comes back without "\n". A longer line comes back as
// size - 1 characters; the next character is lost and reading goes on after it as a
// new line. Nothing is written beyond size bytes.
char* readline(char* buf, int size, std::FILE* f);

// Reads one whole line into buf (size bytes, all cleared first), for files whose
// lines are records: the line ends as in readline and is not stored; of a line longer
// than size - 1 characters the first size - 1 are kept and the rest up to its end is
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
