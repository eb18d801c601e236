// Lines of the two settings records, DERODA and DEFAULTS: each numbered line is one
// printf format over a list of fields, walked by the writers of the text file and of
// the configuration and by both readers. Numbers use the fields of fieldio.h; text
// fields (words and whole lines) point at a bounded buffer of the record.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/table.h"
#include "files/fieldio.h"

namespace vx {

// A text field: a buffer of size bytes. Star: written through starblank, and "*" read
// back becomes the empty text. Under: blanks are written as "_". Path: a folder, which
// is kept whole or not at all (a text longer than the field is refused with the
// message of pathrefusaltext and the field keeps what it held), since a cut path names
// another folder.
struct Txt {
  char* p;
  int size;
  bool star = false;
  bool under = false;
  bool path = false;
};

template <int N>
Txt TX(Str<N>& s, bool star = false, bool under = false)
{
  return {s.s, N, star, under};
}

// One numbered line (row: the row of a multi-row line, 0 for others). The format
// conversions take the fields in order; a Fld::Text field takes the next Txt. A
// conversion letter X reads hexadecimal. whole: the line is one Txt read whole.
struct SLine {
  int num = 0;
  int row = 0;
  const char* fmt = "";
  Flds f;
  std::vector<Txt> t;
  bool whole = false;
};

// The line text: conversions applied to the fields (texts through their markers),
// a value that would fill its whole width kept apart from the text before it.
std::string fmtline(const char* fmt, const Flds& f, const std::vector<Txt>& t);
inline std::string fmtline(const SLine& l) { return fmtline(l.fmt, l.f, l.t); }

// Where the values of a line come from: a text file read free-form across line ends,
// or one configuration value.
class Src {
public:
  explicit Src(std::FILE* fp) : fp_(fp) {}
  explicit Src(const std::string& text) : text_(text) {}
  bool getint(int& x, bool hex);
  bool getdbl(double& x);
  bool getword(char* buf, int size);
  // Up to most of the lines getwhole would give next, left to be read again. None for
  // a configuration value.
  std::vector<std::string> peeklines(int most);
  // The whole next line (the rest of the current line of the file is dropped first,
  // unless a whole line was the last thing read); its line end removed. False at the
  // end of the file. For a configuration value: the whole value.
  bool getwhole(std::string& out);
  // Drops the rest of the current line of the file; false at the end of the file.
  bool droprest();

private:
  std::FILE* fp_ = nullptr;
  std::string text_;
  std::size_t pos_ = 0;
  bool linestart_ = false;
};

// Reads the values of a line in order, storing each as it is read (a text "*" of a
// star field becomes empty; a text longer than its field is cut, except a path's,
// which is refused). Returns the number of values read before the first that failed.
int readvals(Src& src, const SLine& l);
// Number of values a line holds (texts included).
int nvals(const SLine& l);

// Copies text into a field of size bytes, at most size - 1 bytes, never part of a UTF-8
// character.
void settext(char* p, int size, const char* text);

// The configuration in sb.config: a string under a key (false when absent or when
// there is no configuration), and storing one (false on failure).
bool cfgget(const char* key, std::string& out);
bool cfgput(const char* key, const std::string& value);
// Writes what the configuration holds to its file now, rather than at exit (false on
// failure or when there is no configuration).
bool cfgflush();

// Logs the tallies of a configuration read of a record ("DERODA", "DEFAULTS"): the
// values that were missing and the lines that did not convert, each only when there
// were more than kTallyLimit.
constexpr int kTallyLimit = 10;
void cfgtally(const char* record, int missing, int unconverted);

}  // namespace vx
