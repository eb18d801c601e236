// A locale that writes numbers with a decimal comma, for tests of readers that must
// take numbers in the C locale whatever locale the program runs in.
#pragma once

#include <string>

namespace vx::test {

// The name of a locale whose decimal separator is a comma: one installed (de_DE,
// fr_FR, ...), else one made once per process with localedef into a temporary folder.
// Empty when none can be had, why then saying so.
std::string commalocale(std::string* why = nullptr);

// The process's locale (LC_ALL) set to the comma locale for the object's life, as a
// program that calls setlocale(LC_ALL, "") under such a locale runs; the locale before
// is put back after. active() is false when no comma locale could be had.
class InCommaLocale {
public:
  InCommaLocale();
  ~InCommaLocale();
  InCommaLocale(const InCommaLocale&) = delete;
  InCommaLocale& operator=(const InCommaLocale&) = delete;
  bool active() const { return active_; }
  const std::string& why() const { return why_; }

private:
  std::string before_, why_;
  bool active_ = false;
};

}  // namespace vx::test
