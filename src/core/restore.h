// Fields changed for a while: a Restore keeps the values of the fields it is given and
// puts them back when it goes out of scope, however the scope ends (return, break,
// exception). A field kept twice gets its first value back: they go back in the
// reverse order of keeping.
//
//   Restore keep(sb.devresx, sb.devresy);  // each field named once
//   sb.devresx = sb.devresy = sb.psres;
//   ...                                     // back to the screen's on every exit
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace vx {

class Restore {
public:
  Restore() = default;
  template <class... T>
  explicit Restore(T&... fields)
  {
    keep(fields...);
  }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;
  ~Restore() { restore(); }

  // Keeps more fields, e.g. the slots a loop is about to change.
  template <class... T>
  void keep(T&... fields)
  {
    (keepone(fields), ...);
  }

  // Puts the kept values back now (they go back again at the end of the scope).
  void restore() const
  {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
  }

private:
  // A plain array (a matrix such as viewmat) is kept element by element.
  template <class T>
  void keepone(T& field)
  {
    if constexpr (std::is_array_v<T>)
      undo_.emplace_back([&field, value = std::to_array(field)] { std::copy(value.begin(), value.end(), std::begin(field)); });
    else
      undo_.emplace_back([&field, value = field] { field = value; });
  }

  std::vector<std::function<void()>> undo_;
};

}  // namespace vx
