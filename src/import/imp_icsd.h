// The ICSD readers: one entry for the four ICSD import types, which recognises the
// file's layout from its data-set header lines, lists the data sets, lets the user
// choose one, and hands the file to the reader of the layout; and the rules those
// readers share (lines, words, numbers, cell, operators, title).
#pragma once

#include <string>

#include "import/impback.h"

namespace vx {

// The reader of an ICSD import type (6 RETRIEVE, 7 CAN/SND, 8 Original, 19 FINDIT);
// the type labels the dialogs only. False when a dialog was cancelled, the file did
// not open, no layout was recognised or no data set was chosen.
bool readicsd(int type);
bool readicsdretrieve(const char* file);
bool readicsdcansnd(const char* file);
bool readicsdoriginal(const char* file);
bool readicsdfindit(const char* file);

namespace icsd {

constexpr int kTitleMax = 75;
constexpr int kMaxCodes = 100;  // collection codes the entry keeps

// The layout readers: from the start of impfile, the whole file (select false) or the
// data set whose code line carries code. Each ends with importfinish.
bool readicsd1(bool select, int code);  // collection-code layout
bool readicsd2(bool select, int code);  // starred-header layout
bool readicsd3(bool select, int code);  // tagged layout
bool readicsd4(bool select, int code);  // dated collection-code layout
bool readicsd5(bool select, int code);  // data-block layout

// The header a layout reader reads from impfile and hands to importfinish (layout 3:
// its cell completed), without finishing it.
ImportHeader codeheader(int layout, bool select, int code);  // layouts 1, 2, 4
ImportHeader taggedheader(bool select, int code);            // layout 3
ImportHeader blockheader(bool select, int code);             // layout 5
ImportHeader readheader(int layout, bool select, int code);

// The next line of impfile, whole whatever its length, without its line end; false at
// the end of the file.
bool nextline(std::string& line);
// The line without its first character (the records of layouts 1, 2 and 4).
std::string shifted(const std::string& line);
// Whether the line begins with the key exactly.
bool isexact(const std::string& line, const char* key);
// The line's text from position pos (from 1) to its end, at most n characters.
std::string from(const std::string& line, int pos, int n);
// The line's text from position pos (from 1) to its end.
std::string rest(const std::string& line, int pos);
// The first n blank-separated words of the text (up to its first NUL), each whole.
// Returns how many there were.
int words(const std::string& text, std::string out[], int n);
// The text up to its first c; with keeplast2 the last two characters are not looked at.
std::string cutat(const std::string& text, char c, bool keeplast2 = false);
// Removes every blank.
std::string noblanks(const std::string& text);
// Larger values of a file are no crystal data the program can use.
constexpr double kLargest = 1e15;
// The text as a real field (import/impfields.h) within +-kLargest; false when it is none.
bool real(const std::string& text, double& v);
// A coordinate word cut at "(": a fraction of the table by its first three characters,
// else a real; false (with its message) when neither.
bool coordinate(const std::string& word, double& v);
// The six value words into the cell; havecell only when all six convert, else the
// message and the rest of the line is left.
void cellwords(const std::string w[6], ImportHeader* h);
// The title from position pos.
void settitle(ImportHeader* h, const std::string& line, int pos);
// The symbol into hmsymbol, whole: one longer than hmsymbol holds is not taken
// ("Space-group symbol longer than 39 bytes - line will be ignored" with its line,
// a warning) and false comes back.
bool keepsymbol(ImportHeader* h, const std::string& symbol);
// The symbol into hmsymbol as keepsymbol takes it; rhombaxes 2 when it holds a capital
// R from its third character on.
void setsymbol(ImportHeader* h, const std::string& symbol);
// The operator text from position pos to the line end, whole, blanks removed, to
// addsymop.
void symop(ImportHeader* h, const std::string& line, int pos);
// A temperature-factor block to atomtypeadd.
void tfblock(const std::string& label, const double v[6], int number, int kind, int flag);
// An atom record to atomlistadd.
void atom(const std::string& label, const std::string& element, int number, double ox, const std::string& wyckoff,
          const double xyz[3], double occupancy);
// The text as a whole-number field (import/impfields.h), 0 when it is none.
int integer(const std::string& text);

}  // namespace icsd
}  // namespace vx
