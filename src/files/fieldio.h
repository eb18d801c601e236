// Field lists of the settings and data files: one list of fields per line, walked by
// the writer (one printf conversion per value) and by the reader (one free-form value
// per field), so that both sides of a line are described once.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "files/atomicfile.h"

namespace vx {

// One field of a line. A colour is one packed int written and read as three
// components R G B; a zero is written as 0 (0.0) and read into scratch.
struct Fld {
  enum Kind : unsigned char { Int, Dbl, Rgb, Zero, ZeroD, Lit, LitD, Text };
  Kind kind;
  int* ip = nullptr;
  double* dp = nullptr;
  int lit = 0;
  double litd = 0.0;
  const char* text = nullptr;
};

// The fields, by kind, so that a field list says what each value is:
// {val(cb.cella(1)), rgb(cb.colfront), zero(), fixed(1)}. A file that describes
// lines opens the namespace with `using namespace fld;` inside namespace vx.
namespace fld {
inline Fld val(int& x) { return {Fld::Int, &x}; }
inline Fld val(double& x) { return {Fld::Dbl, nullptr, &x}; }
inline Fld rgb(int& packed) { return {Fld::Rgb, &packed}; }
// Written as 0 (0.0), read and dropped.
inline Fld zero() { return {Fld::Zero}; }
inline Fld zeroreal() { return {Fld::ZeroD}; }
// Written as the given value, read and dropped.
inline Fld fixed(int v) { return {Fld::Lit, nullptr, nullptr, v}; }
inline Fld fixedreal(double v) { return {Fld::LitD, nullptr, nullptr, 0, v}; }
// A text written with %s; the line readers read texts on their own.
inline Fld text(const char* s) { return {Fld::Text, nullptr, nullptr, 0, 0.0, s}; }
}  // namespace fld

using Flds = std::vector<Fld>;

// One line of a record: its printf format and its fields.
struct Line {
  const char* fmt;
  Flds f;
};

// Number of values a field list holds (a colour counts three).
int nvalues(const Flds& f);

// Formats one printf conversion (from its "%", with any plain text after it) with the
// value its letter wants: i for d i o u x X, d for f e E g G, s for s. Numbers are
// written in the C locale, whatever locale the program runs in.
std::string fmtconv(const std::string& piece, long i, double d, const char* s);

// Writes the fields with the format, one conversion per value. With keepapart, a
// value that fills its whole width gets a blank in front of it, so that no two
// numbers fuse on reading (a "%12.7f" of 1000 or more, a negative "%12.7f" of 100 or
// more); the fixed-column header line is written without it.
void putfields(AtomicFile& out, const char* fmt, const Flds& f, bool keepapart = true);
inline void putline(AtomicFile& out, const Line& l) { putfields(out, l.fmt, l.f); }

// Reads the fields free-form from the file, across line ends, storing each as it is
// read (a colour only when all three components were read). Returns the number of
// values read before the first that failed; a number that is not finite (nan, inf,
// 1e999) fails.
int getfields(std::FILE* fp, const Flds& f);
inline bool getline(std::FILE* fp, const Line& l) { return getfields(fp, l.f) == nvalues(l.f); }

// Stores parsed values into a field list (ints for Int/Rgb/Lit/Zero, doubles for
// Dbl/LitD/ZeroD, in order): used for values parsed from a line of text.
struct Value {
  bool isdbl;
  int i;
  double d;
};
void setfields(const Flds& f, const std::vector<Value>& v);

// One free-form int or double from the file; false (nothing stored) when it fails.
bool getint(std::FILE* fp, int& x);
bool getdbl(std::FILE* fp, double& x);
// One blank-free word of at most size - 1 characters; longer words are read whole and
// cut. False at the end of the file.
bool getword(std::FILE* fp, char* buf, int size);

// True when the next non-blank text of the file starts a marker line (a negative
// record code of the data file); nothing is consumed.
bool atmarker(std::FILE* fp);
// True when text starts with a record code: its first four characters read as an
// integer between -999 and -1.
bool ismarker(const char* text);

}  // namespace vx
