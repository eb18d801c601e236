// Text input, strings, paths, time, fonts and directories shared by every reader and
// writer of the program.
//
// Blanks, here and in the readers, are the C library's white space: space, tab, line
// feed, vertical tab, form feed, carriage return.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <span>
#include <string>
#include <utility>

#include "core/state_block.h"
#include "core/table.h"

namespace vx {

// ----- text input ---------------------------------------------------------------

// Reads one line into buf (size bytes, all cleared first). CR, LF, CR LF and LF CR
// each end one line; the line comes back with "\n" and a NUL. Returns nullptr at the
// end of the file when nothing was read.
// A line of size - 1 characters comes back without "\n". A longer line comes back as
// size - 1 characters; the next character is lost and reading goes on after it as a
// new line. Nothing is written beyond size bytes.
char* readline(char* buf, int size, std::FILE* f);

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

// ----- strings --------------------------------------------------------------------

// snprintf into a string sized to the result, for texts of any length.
template <class... A>
std::string strformat(const char* fmt, A... args)
{
  int n = std::snprintf(nullptr, 0, fmt, args...);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, args...);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Removes leading blanks (leading), trailing blanks (trailing) or all blanks (all) in
// place, looking only at the first maxlen characters (0: 64). Trailing blanks are
// removed only when the text ends within those characters.
void trimblanks(char* text, int leading, int trailing, int all, int maxlen);

// Case-insensitive strcmp / strncmp (of the lower-cased texts); a null text counts as "".
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, int n);

// out (outsize bytes) = path with its extension (".cif") replaced by ext (".vxm"), or
// ext appended when the file name has none; blanks around the path are dropped. Only
// the file name counts: the part after the last "/", ":" or "\"; a dot that begins the
// name is no extension. When ext was appended, the result is also written back into
// path (pathsize bytes) if it fits there.
// Returns 0 when the result does not fit into out: out is then "" and path unchanged.
int newext(char* out, int outsize, char* path, int pathsize, const char* ext);
template <int N, int M>
int newext(Str<N>& out, Str<M>& path, const char* ext)
{
  return newext(out.s, N, path.s, M, ext);
}

// out = startdir + "/" + name. Returns 0 when that does not fit (out is then "").
int startpath(char* out, int outsize, const char* name);
template <int N>
int startpath(Str<N>& out, const char* name)
{
  return startpath(out.s, N, name);
}

// ----- time, fonts, directories -------------------------------------------------------

// Local time as "%2d:%2d:%2d" (hour, minute, second) and date as "%2d/%2d/%2d" (month,
// day, year modulo 100): 8 characters and a NUL each, cut to the buffer sizes.
void timedate(char* tim, int timsize, char* dat, int datsize);
void timedate(char* tim, int timsize, char* dat, int datsize, const std::tm& now);
template <std::size_t A, std::size_t B>
void timedate(char (&tim)[A], char (&dat)[B])
{
  static_assert(A >= 9 && B >= 9, "timedate writes 8 characters and a NUL");
  timedate(tim, static_cast<int>(A), dat, static_cast<int>(B));
}

// Makes the size positive and at least 6 points; an empty face becomes "Monaco"
// (monaco set) or "Times".
void deffont(FontRec& font, int monaco);
// The face rule of deffont alone.
void deffontname(Str<256>& face, int monaco);
// A stored font size as points: a negative size counts as its magnitude (the most
// negative int, which has none, as the largest).
inline int fontpoints(int size) { return size >= 0 ? size : size == INT_MIN ? INT_MAX : -size; }

// Change the current directory to workdir / startdir; 0 on success.
int cddata();
int cdstart();

}  // namespace vx
