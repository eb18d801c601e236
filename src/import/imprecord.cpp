/*
 * Turns one line of text into a record and hands out its fields by column. A format is first
 * flattened into a list of descriptors; the field readers then walk that list and the record
 * column in step, and a conversion list calls those readers to fill typed destinations. File,
 * record, descriptors and position all live in one static state, so a record must be loaded and a
 * format parsed before fields are read, and the next load or parse ends the walk in progress.
 * Parsing leaves the record text alone, so the same record can be parsed again with another
 * format.
 */
#include "import/imprecord.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/ui.h"

namespace vx {

namespace {

// Row 0 of fmtfields is the finished list the readers use; the higher rows are scratch space for
// groups while a format is parsed.
RecState st;

constexpr int kMaxNumber = 9999;  // counts, widths and decimals of a format stop growing here

constexpr const char* kUnknownLetter = "Unknown format character in string: \n";

// A start value of -1 (no digits yet) counts as 0, so "12" goes -1, 1, 12. The cap also keeps the
// multiplication far from int overflow.
int more(int n, char digit) { return std::min(kMaxNumber, (n < 0 ? 0 : n) * 10 + (digit - '0')); }

// One item of a format while it is read: repeat count, letter, width, decimals.
struct Item {
  // Must differ from kFieldBad (-1): an item with an unknown letter still counts as having its
  // letter, so the digits after it become its width.
  static constexpr int kNoLetter = -2;
  int rep = -1;  // -1: no digits before the letter
  int kind = kNoLetter;
  int width = -1;
  bool dot = false;
  int decimals = 0;
};

// Descriptors beyond kRecFields are dropped without a status.
void addfield(int level, const FieldDescriptor& d)
{
  if (st.fmtcount[level] < kRecFields) st.fmtfields[level][st.fmtcount[level]++] = d;
}

// Adds the item's descriptors to the level's list (none outside all parentheses or
// for an item without a letter) and starts the next item.
void closeitem(Item& it, int level)
{
  if (level >= 0 && it.kind != Item::kNoLetter) {
    const int r = it.rep >= 0 ? it.rep : 1;
    if (it.kind == kFieldSkip) {
      // For a skip the number before the letter is the width, not a repeat: "8X" is one descriptor
      // 8 wide, while "2A4" gives two descriptors 4 wide.
      addfield(level, {kFieldSkip, r, 0});
    } else {
      FieldDescriptor d{it.kind, it.width, it.dot ? it.decimals : 0};
      // A bare "A" reads one character; a number item without a width adds no descriptor at all.
      if (it.kind == kFieldText && d.width < 1) d.width = 1;
      if (d.width >= 1)
        for (int i = 0; i < r && st.fmtcount[level] < kRecFields; i++) addfield(level, d);
    }
  }
  it = Item{};
}

int letterkind(char c)
{
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return kFieldText;
    case 'I': return kFieldInt;
    case 'F':
    case 'G': return kFieldReal;
    case 'E': return kFieldExp;
    case 'X': return kFieldSkip;
    default: return kFieldBad;
  }
}

// The descriptor of the next field; past the last one status 5 and none.
const FieldDescriptor* nextdescriptor()
{
  if (st.recfield < 0 || st.recfield >= st.fmtcount[0]) {
    st.recstatus = 5;
    return nullptr;
  }
  return &st.fmtfields[0][st.recfield];
}

// Moves the column over a field of n characters to the next descriptor, passing over
// the skips that follow.
void passfield(int n)
{
  // Because trailing skips are consumed here and leading ones by ParseRecordFormat, recfield never
  // rests on a skip and the readers need no case for it. With "(2A4,8X,5F8.0)" the column goes 0,
  // 4, then 8 + 8 = 16 for the first real.
  st.reccolumn += n;
  st.recfield++;
  while (st.recfield < st.fmtcount[0] && st.fmtfields[0][st.recfield].kind == kFieldSkip)
    st.reccolumn += st.fmtfields[0][st.recfield++].width;
}

std::string_view fieldtext(const FieldDescriptor& d)
{
  return colfield(st.recbuffer, st.reclength, st.reccolumn, d.width);
}

size_t skipblanks(std::string_view f, size_t i)
{
  while (i < f.size() && isblankchar(f[i])) i++;
  return i;
}

// The digits an integer text begins with, after leading blanks and a sign; a space
// after the first non-blank counts as the digit 0. False when the text is not blank
// and holds no digit there.
bool intdigits(std::string_view f, bool& negative, std::string& digits)
{
  // A blank field succeeds with no digits, which the callers turn into 0. Blanks after the first
  // digit matter: "12  " yields "1200", so integers must be right-aligned in their columns.
  negative = false;
  digits.clear();
  size_t i = skipblanks(f, 0);
  if (i == f.size()) return true;
  if (f[i] == '+' || f[i] == '-') negative = f[i++] == '-';
  bool any = false;
  for (; i < f.size(); i++) {
    if (f[i] == ' ') {
      digits += '0';
    } else if (std::isdigit(static_cast<unsigned char>(f[i]))) {
      digits += f[i];
      any = true;
    } else {
      break;
    }
  }
  return any || !digits.empty() || negative;
}

// Leaves v at 0 on failure, so a caller can return v whatever the outcome.
bool realfrom(const std::string& text, double& v)
{
  v = 0.0;
  if (scanfields(text.c_str(), "%f", &v) != 1 || !std::isfinite(v)) {
    v = 0.0;
    return false;
  }
  return true;
}

void badarg(const char* list, const char* why)
{
  std::fprintf(stderr, "record conversion list \"%s\": %s\n", list, why);
  assert(!"record conversion does not fit its destination");
}

}  // namespace

const RecState& recstate() { return st; }

int OpenRecordFile(int /*unit*/, const char* path)
{
  // The old file is closed and the old record cleared before the open is tried, so after a failure
  // neither can be read by mistake.
  CloseRecordFile(0);
  st.recstatus = 0;
  st.reclength = st.reccolumn = st.recfield = 0;
  std::memset(st.recbuffer, 0, sizeof st.recbuffer);
  st.recfile = path ? openregular(path) : nullptr;  // no directory, no waiting on a pipe
  if (!st.recfile) {
    st.recstatus = -1;
    return -1;
  }
  return 1;
}

bool OpenImportUnit(int unit, const char* path)
{
  OpenRecordFile(unit, path);
  if (st.recstatus != 0) {
    ui::message(kRefusalTitle, "File open failed");
    return false;
  }
  return true;
}

void CloseRecordFile(int /*unit*/)
{
  if (st.recfile) std::fclose(st.recfile);
  // Clearing the handle makes a second close harmless. The current record and format stay, so its
  // fields can still be read after closing.
  st.recfile = nullptr;
}

void RewindRecordFile(int /*unit*/)
{
  if (st.recfile) std::rewind(st.recfile);
}

// The field readers set a status but never clear it, so one test after a whole list still shows
// that some field failed; a later error replaces an earlier one. Opening a file or parsing a
// format resets it.
int RecordStatus() { return st.recstatus; }

std::FILE* RecordFile() { return st.recfile; }

// Each "(" starts a list one level down and each ")" appends that list to its parent as often as
// the group repeats. In "(5(3i1,i2,3i1,i2,3i1,i2),5x)" the group holds 12 descriptors, so the
// result is 5 * 12 + 1 = 61.
int ParseRecordFormat(const char* format, int maxlen)
{
  st.recstatus = 0;
  st.recfield = st.reccolumn = 0;
  std::fill(std::begin(st.fmtcount), std::end(st.fmtcount), 0);
  if (!format) return 0;

  int level = -1;
  int deeper = 0;  // open parentheses beyond the last level: passed over
  int grouprep[kRecLevels] = {};
  bool reported = false;
  Item it;
  for (int i = 0; i < maxlen && format[i]; i++) {
    const char c = format[i];
    // Blanks are passed over even inside an item, so "F 8.0" equals "F8.0", but they count towards
    // maxlen.
    if (isblankchar(c)) continue;
    if (c == '(') {
      // Items inside parentheses nested too deeply join the innermost list once; the repeat count
      // of such a group is lost.
      if (level + 1 >= kRecLevels) {
        closeitem(it, level);
        deeper++;
        continue;
      }
      // Must be taken before closeitem, which resets the item holding the count.
      const int r = it.kind == Item::kNoLetter && it.rep >= 0 ? it.rep : 1;
      closeitem(it, level);
      level++;
      st.fmtcount[level] = 0;
      grouprep[level] = r;
    } else if (c == ',' || c == '/') {  // a record break reads as a separator: one record per call
      closeitem(it, level);
    } else if (c == ')') {
      closeitem(it, level);
      if (deeper > 0) {
        deeper--;
        continue;
      }
      // The outermost ")" ends the format; what follows it is not looked at.
      if (level == 0) break;
      if (level < 0) continue;
      // Source and target are different rows, so the copy cannot disturb what it reads. Stopping
      // when the parent is full bounds a repeat of up to 9999.
      const int n = st.fmtcount[level];
      for (int k = 0; n > 0 && k < grouprep[level] && st.fmtcount[level - 1] < kRecFields; k++)
        for (int j = 0; j < n; j++) addfield(level - 1, st.fmtfields[level][j]);
      level--;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // The place of a digit decides its meaning: "2F8.3" gives repeat 2, width 8, decimals 3.
      if (it.kind == Item::kNoLetter) it.rep = more(it.rep, c);
      else if (it.dot) it.decimals = more(it.decimals, c);
      else it.width = more(it.width, c);
    } else if (it.kind != Item::kNoLetter) {
      if (c == '.') it.dot = true;  // other letters after the item's own are ignored
    } else {
      it.kind = c == '.' ? kFieldBad : letterkind(c);
      if (it.kind == kFieldBad) {
        // Parsing goes on, and with a width the bad item keeps its place in the list, so the
        // fields after it stay in their columns.
        st.recstatus = 4;
        if (!reported) {
          // The format need not be terminated within maxlen, hence the bounded length.
          const size_t len = strnlen(format, static_cast<size_t>(std::max(maxlen, 0)));
          ui::message(kMessageTitle, kUnknownLetter + std::string(format, len));
          reported = true;
        }
      }
    }
  }

  while (st.recfield < st.fmtcount[0] && st.fmtfields[0][st.recfield].kind == kFieldSkip)
    st.reccolumn += st.fmtfields[0][st.recfield++].width;
  return st.fmtcount[0];
}

// On an early return buf is left untouched, so the caller should give it a value beforehand. A
// field of another kind is not passed over here, unlike in the number readers.
void ReadTextField(char* buf, std::size_t size)
{
  const FieldDescriptor* d = nextdescriptor();
  if (!d) return;
  if (d->kind != kFieldText) {
    st.recstatus = 2;
    return;
  }
  if (st.reccolumn >= st.reclength) return;
  const std::string_view f = fieldtext(*d);
  if (buf && size > 0) {
    const size_t n = std::min(f.size(), size - 1);
    std::memcpy(buf, f.data(), n);
    buf[n] = 0;
  }
  passfield(static_cast<int>(f.size()));
}

// Returns 0 for a blank field, for a record that has already ended (no status set) and for every
// error; RecordStatus tells the errors apart.
int ReadIntField()
{
  const FieldDescriptor* d = nextdescriptor();
  if (!d || st.reccolumn >= st.reclength) return 0;
  if (d->kind != kFieldInt) {
    st.recstatus = 2;
    // Steps over the mismatched field by its full width so that the next request meets the next
    // descriptor.
    passfield(d->width);
    return 0;
  }
  const std::string_view f = fieldtext(*d);
  if (f.empty()) {
    st.recstatus = 5;
    return 0;
  }
  // Done before the digits are examined, so a malformed number does not hold up the fields after
  // it.
  passfield(static_cast<int>(f.size()));
  bool negative = false;
  std::string digits;
  if (!intdigits(f, negative, digits)) {
    st.recstatus = 5;
    return 0;
  }
  long long v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    // The bound is INT_MAX + 1 so that -2147483648 is still accepted; stopping there keeps a long
    // run of digits from overflowing v.
    if (v > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) {
    st.recstatus = 5;
    return 0;
  }
  return static_cast<int>(v);
}

double ReadRealField()
{
  const FieldDescriptor* d = nextdescriptor();
  if (!d || st.reccolumn >= st.reclength) return 0.0;
  if (d->kind != kFieldReal && d->kind != kFieldExp) {
    st.recstatus = 2;
    passfield(d->width);
    return 0.0;
  }
  const std::string_view f = fieldtext(*d);
  if (f.empty()) {
    st.recstatus = 5;
    return 0.0;
  }
  double v = 0.0;
  // A point in the text overrides the decimals of the format: "1.25" under F8.3 is 1.25.
  if (f.find('.') != std::string_view::npos) {
    passfield(static_cast<int>(f.size()));
    const size_t b = skipblanks(f, 0);
    if (b < f.size() && !realfrom(std::string(f.substr(b)), v)) st.recstatus = 5;
    return v;
  }
  // The decimal point implied before the last `decimals` characters of the width.
  const int intwidth = d->width - d->decimals;
  // F8.3 leaves 5 integer columns, so "00012345" becomes "00012.345", that is 12.345. A format
  // with no integer column, such as F3.3, is refused for text without a point, and the field is
  // not passed over.
  if (intwidth < 1) {
    st.recstatus = 5;
    return 0.0;
  }
  passfield(static_cast<int>(f.size()));
  // The record may end inside the field, so the cut is held to the characters present.
  const size_t cut = std::min(f.size(), static_cast<size_t>(intwidth));
  bool negative = false;
  std::string digits;
  if (!intdigits(f.substr(0, cut), negative, digits)) {
    st.recstatus = 5;
    return 0.0;
  }
  std::string text = negative ? "-" : "";
  // A blank integer part counts as 0: "  25" under F4.2 gives 0.25.
  text += digits.empty() ? "0" : digits;
  text += '.';
  for (size_t i = cut; i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])); i++) text += f[i];
  if (!realfrom(text, v)) st.recstatus = 5;
  return v;
}

int detail::readfieldlist(const char* list, std::span<const RecArg> args)
{
  if (!list) return 0;
  using K = RecArg::Kind;
  size_t next = 0;
  int conversions = 0;
  // The destination of the next conversion, when it is one of the kinds given.
  auto take = [&](std::initializer_list<K> kinds) -> const RecArg* {
    if (next >= args.size()) {
      badarg(list, "has more conversions than destinations");
      return nullptr;
    }
    // Each call uses up one argument and checks its kind, which is what makes the casts from void*
    // below valid.
    const RecArg& a = args[next++];
    if (std::find(kinds.begin(), kinds.end(), a.kind()) == kinds.end()) {
      badarg(list, "names a destination of another type");
      return nullptr;
    }
    return &a;
  };
  // n fields by read into the first slots of the destination; the rest are dropped.
  auto fill = [](const RecArg& a, int n, auto read, auto store) {
    // All n fields are read even when the array is smaller, so the column stays right for the next
    // conversion: a count of 5 into int[3] stores three and drops two.
    for (int i = 0; i < n; i++) {
      auto v = read();
      if (static_cast<size_t>(i) < a.size()) store(i, v);
    }
  };

  for (const char* p = list; *p;) {
    if (*p++ != '%') continue;
    const bool counted = *p == 'A';
    if (counted) p++;
    if (!*p) break;
    char size = 0;
    if (*p == 'h' || *p == 'l' || *p == 'L') size = *p++;
    if (!*p) break;
    const char type = *p++;
    int n = 1;
    if (counted) {
      const RecArg* c = take({K::Count});
      if (!c) return conversions;
      // A negative count reads nothing, yet the conversion is still counted.
      n = std::max(c->count(), 0);
    }
    switch (type) {
      case 's':
      case 'S': {
        const RecArg* a = take({K::Chars});
        if (!a) return conversions;
        ReadTextField(static_cast<char*>(a->ptr()), a->size());
        break;
      }
      case 'c': {
        const RecArg* a = take({K::Chars});
        if (!a) return conversions;
        char* out = static_cast<char*>(a->ptr());
        // The integer value itself becomes the character code (65 gives 'A'), and no terminator is
        // written.
        fill(*a, n, ReadIntField, [&](int i, int v) { out[i] = static_cast<char>(v); });
        break;
      }
      case 'd':
      case 'i': {
        // The fields go through ReadIntField whatever the size letter, so even a 64-bit
        // destination receives values within the int range.
        const K want = size == 'h' ? K::Short : size == 'L' ? K::Int64 : K::Int;
        const RecArg* a = take({want});
        if (!a) return conversions;
        void* out = a->ptr();
        fill(*a, n, ReadIntField, [&](int i, int v) {
          if (want == K::Short) static_cast<short*>(out)[i] = static_cast<short>(v);
          else if (want == K::Int64) static_cast<std::int64_t*>(out)[i] = v;
          else static_cast<int*>(out)[i] = v;
        });
        break;
      }
      case 'f': {
        const K want = size == 'L' ? K::LongDouble : K::Double;
        const RecArg* a = take({want});
        if (!a) return conversions;
        void* out = a->ptr();
        fill(*a, n, ReadRealField, [&](int i, double v) {
          if (want == K::LongDouble) static_cast<long double*>(out)[i] = v;
          else static_cast<double*>(out)[i] = v;
        });
        break;
      }
      default: break;  // no destination, but it counts
    }
    // Counts conversions handled, not fields read well; success has to be judged by RecordStatus.
    conversions++;
  }
  return conversions;
}

int detail::readformattedrecord(const char* format, const char* list, std::span<const RecArg> args)
{
  std::memset(st.recbuffer, 0, sizeof st.recbuffer);
  st.reclength = 0;
  if (!st.recfile || !readwholeline(st.recbuffer, kRecLength, st.recfile)) {
    st.recstatus = 1;
    return 0;
  }
  // The record ends at the first NUL; the line end stays when there is room for it.
  int n = static_cast<int>(std::strlen(st.recbuffer));
  std::memset(st.recbuffer + n, 0, sizeof st.recbuffer - static_cast<size_t>(n));
  // At most 127 characters are used, so the last byte of the buffer stays NUL.
  if (n < kRecLength - 1) st.recbuffer[n++] = '\n';
  st.reclength = n;
  const int count = ParseRecordFormat(format);
  if (count == 0) {
    st.recstatus = 5;
    return 0;
  }
  // Without a list the position stays at the first field, ready for later calls of the field
  // readers.
  if (list && *list) return readfieldlist(list, args);
  return count;
}

int ReadFormattedString(const char* text, int length, const char* format)
{
  // The buffer is cleared before text is copied, so text must not point into the record buffer
  // itself. Unlike a record from the file, this one gets no line end.
  std::memset(st.recbuffer, 0, sizeof st.recbuffer);
  const size_t most = static_cast<size_t>(std::clamp(length, 0, kRecLength - 1));
  const size_t n = text ? strnlen(text, most) : 0;
  std::memcpy(st.recbuffer, text ? text : "", n);
  st.reclength = static_cast<int>(n);
  const int count = ParseRecordFormat(format);
  if (count == 0) st.recstatus = 5;
  return count;
}

}  // namespace vx
