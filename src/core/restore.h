// Fields changed for a while: a Restore keeps the values of the fields it is given and
// puts them back when it goes out of scope, however the scope ends (return, break,
// exception). A field kept twice gets its first value back: they go back in the
// reverse order of keeping.
//
//   Restore keep(sb.devresx, sb.devresy);  // each field named once
//   sb.devresx = sb.devresy = sb.psres;
//   ...                                     // back to the screen's on every exit
#pragma once

#include <functional>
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
    (undo_.emplace_back([&field = fields, value = fields] { field = value; }), ...);
  }

  // Puts the kept values back now (they go back again at the end of the scope).
  void restore() const
  {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
  }

private:
  std::vector<std::function<void()>> undo_;
};

}  // namespace vx
