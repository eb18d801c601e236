// Fixed-capacity tables of the crystal model.
//
// The model's arrays are 1-based: a table of capacity N has valid indices 1..N and
// a stored index 0 means "none". Several tables have more than one index; they are
// stored column by column (the first index varies fastest), so the 3 x 3 matrices
// and the per-crystal matrices can be handed to the matrix routines as 9 contiguous
// doubles (`ptr`).
//
// With VORIX_CHECKED (debug and test builds) every element access checks its
// indices and aborts with the table's name: an overrun inside one large record is
// invisible to AddressSanitizer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/utf8cut.h"

namespace vx {

// A string literal usable as a template argument: the table's name for the abort message.
template <std::size_t L>
struct TabName {
  char s[L];
  constexpr TabName(const char (&x)[L]) { std::copy_n(x, L, s); }
};

[[noreturn]] inline void taboverrun(const char* name, int index, int lo, int hi)
{
  std::fprintf(stderr, "table %s: index %d outside %d..%d\n", name, index, lo, hi);
  std::fflush(stderr);
  std::abort();
}

// Table with indices Lo..Lo+D-1 in each dimension (Lo is 1 for the model's tables,
// 0 for the few tables the program numbers from 0, such as the palettes).
template <class T, TabName Name, int Lo, int... D>
class BasicTab {
  static_assert(sizeof...(D) >= 1, "a table has at least one dimension");
  static constexpr int dims[sizeof...(D)] = {D...};
  static constexpr int total = (D * ...);
  // One-dimensional 1-based tables keep an unused slot 0, as the model's files and
  // dialogs expect storage of N + 1 entries.
  static constexpr int pad = (sizeof...(D) == 1 && Lo == 1) ? 1 : 0;
  T v_[total + pad];

  template <class... I>
  static int flat(I... idx)
  {
    static_assert(sizeof...(I) == sizeof...(D), "wrong number of indices");
    const int ix[] = {static_cast<int>(idx)...};
    int f = 0;
    int stride = 1;
    for (std::size_t k = 0; k < sizeof...(D); k++) {
#ifdef VORIX_CHECKED
      if (ix[k] < Lo || ix[k] > Lo + dims[k] - 1)
        taboverrun(Name.s, ix[k], Lo, Lo + dims[k] - 1);
#endif
      f += (ix[k] - Lo) * stride;
      stride *= dims[k];
    }
    return f + pad;
  }

public:
  using value_type = T;
  static constexpr const char* name() { return Name.s; }
  static constexpr int size(int k = 0) { return dims[k]; }  // capacity of dimension k
  static constexpr int first() { return Lo; }

  template <class... I>
  T& operator()(I... idx) { return v_[flat(idx...)]; }
  template <class... I>
  const T& operator()(I... idx) const { return v_[flat(idx...)]; }

  T& operator[](int i) requires(sizeof...(D) == 1) { return v_[flat(i)]; }
  const T& operator[](int i) const requires(sizeof...(D) == 1) { return v_[flat(i)]; }

  // Address of an element, for routines that take a run of contiguous values
  // (a 3 x 3 matrix of a per-crystal table, a row of a column-major table).
  template <class... I>
  T* ptr(I... idx) { return &v_[flat(idx...)]; }
  template <class... I>
  const T* ptr(I... idx) const { return &v_[flat(idx...)]; }

  void fill(const T& x) { std::fill(std::begin(v_), std::end(v_), x); }
};

// The model's 1-based tables: Tab<double, "facedist", 700> is facedist(1..700).
template <class T, TabName Name, int... D>
using Tab = BasicTab<T, Name, 1, D...>;

// The few tables numbered from 0 (palette entries, pattern numbers).
template <class T, TabName Name, int... D>
using Tab0 = BasicTab<T, Name, 0, D...>;

// Fixed text buffer of N bytes (N - 1 characters and the NUL), copied with bounds.
template <int N>
struct Str {
  char s[N];

  const char* c_str() const { return s; }
  char* data() { return s; }
  static constexpr int capacity() { return N; }
  bool empty() const { return s[0] == 0; }
  // Copies at most N - 1 bytes, never part of a UTF-8 character, and always terminates.
  void set(const char* x)
  {
    if (!x) x = "";
    std::size_t n = utf8cut(x, std::strlen(x), N - 1);
    std::memmove(s, x, n);
    s[n] = 0;
  }
  Str& operator=(const char* x) { set(x); return *this; }
  bool operator==(const char* x) const { return std::strcmp(s, x ? x : "") == 0; }
  operator const char*() const { return s; }
};

}  // namespace vx
