// Fixed-column records: one file read a line at a time, each line a record taken apart
// by a record format such as "(2A4,8X,5F8.0)" or "(5(3i1,i2,3i1,i2,3i1,i2),5x)".
//
// The reader keeps one file and one current record for all its callers. A format is
// parsed into a flat list of field descriptors (text A, integer I, real F G E, skip X);
// the fields are then handed out one by one, by the field readers or by a conversion
// list ("%s %d %f ...") that fills the caller's destinations. RecordStatus tells what
// went wrong with the last operation:
//   0 no error, -1 the file cannot be opened, 1 end of file, 2 a field of another kind
//   than the one requested, 4 a format with an unknown letter, 5 a field that holds no
//   number (empty, not a number, out of range), a format without descriptors, or a
//   field requested past the last descriptor.
// The unit numbers the callers pass are not used: there is one file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <type_traits>
#include <utility>

#include "core/scanfields.h"
#include "core/table.h"

namespace vx {

constexpr int kRecLength = 128;  // record buffer: 127 characters and a terminator
constexpr int kRecFields = 128;  // descriptors of one nesting level
constexpr int kRecLevels = 4;    // nesting levels of a format (the outermost is 0)

struct FieldDescriptor {
  int kind = 0;  // 0 X skip, 1 A text, 2 I integer, 3 F or G real, 4 E real, -1 unknown letter
  int width = 0;
  int decimals = 0;  // digits after the implied decimal point
};

enum : int { kFieldSkip = 0, kFieldText = 1, kFieldInt = 2, kFieldReal = 3, kFieldExp = 4, kFieldBad = -1 };

// The reader's state, shared by all callers.
struct RecState {
  std::FILE* recfile = nullptr;
  int recstatus = 0;
  char recbuffer[kRecLength] = {};
  int reclength = 0;
  int reccolumn = 0;
  int recfield = 0;
  FieldDescriptor fmtfields[kRecLevels][kRecFields] = {};
  int fmtcount[kRecLevels] = {};
};

const RecState& recstate();

// Opens path for reading (closing a file still open); clears the status. Returns 1, or
// -1 with status -1.
int OpenRecordFile(int unit, const char* path);
// Opens the file chosen for an import through OpenRecordFile; when that fails shows
// "File open failed" (title "Error") and returns false.
bool OpenImportUnit(int unit, const char* path);
void CloseRecordFile(int unit);
void RewindRecordFile(int unit);
int RecordStatus();
std::FILE* RecordFile();

// Parses format (at most maxlen characters) into the flat descriptor list; resets the
// status, the field index and the column, then passes over leading skips. Returns the
// number of descriptors (skips included). An unknown letter is reported once with the
// whole format and gives status 4.
int ParseRecordFormat(const char* format, int maxlen = kRecLength);

// The field readers: each reads the field of the next descriptor at the current column
// and moves on to the next descriptor, passing over skips.
// Copies the text field into buf (size bytes, always terminated; a longer field is cut
// to size - 1 characters, the column still passes over all of it).
void ReadTextField(char* buf, std::size_t size);
template <std::size_t N>
void ReadTextField(char (&buf)[N])
{
  ReadTextField(buf, N);
}
template <int N>
void ReadTextField(Str<N>& s)
{
  ReadTextField(s.s, N);
}
int ReadIntField();
double ReadRealField();

// One destination of a conversion list, with its type and its number of elements:
//   %d %i   int          %hd short     %Ld std::int64_t     %ld int
//   %f %lf  double       %Lf long double
//   %s %S   a char buffer (the text, cut to its size)
//   %c      a char buffer (one character for each integer field)
// With "A" ("%Ad") the next argument is a count n and the destination an array: n
// fields are read, those that do not fit the array are read and dropped. A conversion that does not fit its destination is a programming error: it
// asserts in debug builds and otherwise ends the list.
class RecArg {
public:
  enum class Kind { Count, Int, Short, Int64, Double, LongDouble, Chars };

  RecArg(int count) : kind_(Kind::Count), count_(count) {}
  RecArg(CharBuf b) : kind_(Kind::Chars), p_(b.p), n_(b.n) {}
  template <int N>
  RecArg(Str<N>& s) : kind_(Kind::Chars), p_(s.s), n_(N) {}
  template <class T, std::size_t N>
  RecArg(T (&a)[N]) : kind_(kindof<T>()), p_(a), n_(N) {}
  template <class P>
    requires std::is_pointer_v<P> && (!std::is_same_v<std::remove_cv_t<std::remove_pointer_t<P>>, char>)
  RecArg(P p) : kind_(kindof<std::remove_pointer_t<P>>()), p_(p), n_(1) {}

  Kind kind() const { return kind_; }
  void* ptr() const { return p_; }
  std::size_t size() const { return n_; }
  int count() const { return count_; }

private:
  template <class T>
  static constexpr Kind kindof()
  {
    if constexpr (std::is_same_v<T, int>) return Kind::Int;
    else if constexpr (std::is_same_v<T, short>) return Kind::Short;
    else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Int64;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, long double>) return Kind::LongDouble;
    else if constexpr (std::is_same_v<T, char>) return Kind::Chars;
    else static_assert(sizeof(T) == 0, "no conversion of a record field stores this type");
  }

  Kind kind_;
  void* p_ = nullptr;
  std::size_t n_ = 0;
  int count_ = 0;
};

namespace detail {
int readfieldlist(const char* list, std::span<const RecArg> args);
int readformattedrecord(const char* format, const char* list, std::span<const RecArg> args);
}  // namespace detail

// Reads the fields of the current record into the destinations by the conversion list
// (text between the conversions is skipped). Returns the number of conversions.
template <class... A>
int ReadFieldList(const char* list, A&&... args)
{
  const std::array<RecArg, sizeof...(A)> a{RecArg(std::forward<A>(args))...};
  return detail::readfieldlist(list, a);
}

template <class... A>
int ReadRecordFields(int /*unit*/, const char* list, A&&... args)
{
  return ReadFieldList(list, std::forward<A>(args)...);
}

// Reads the next line of the file as the record (cut at 127 characters, the rest of
// the line dropped; the line end kept when there is room) and parses format. At the end
// of the file: status 1 and 0. A format without descriptors: status 5 and 0. With a
// conversion list the fields are read into the destinations and the number of
// conversions is returned, otherwise the number of descriptors.
template <class... A>
int ReadFormattedRecord(int /*unit*/, const char* format, const char* list, A&&... args)
{
  const std::array<RecArg, sizeof...(A)> a{RecArg(std::forward<A>(args))...};
  return detail::readformattedrecord(format, list, a);
}

// Makes the first length characters of text (at most 127, fewer when it ends first)
// the record and parses format; returns the number of descriptors, with none status 5.
int ReadFormattedString(const char* text, int length, const char* format);

}  // namespace vx
