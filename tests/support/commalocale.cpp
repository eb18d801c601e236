#include "support/commalocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "devsupport/oracle.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Whether the locale of that name loads and writes its decimal separator as a comma;
// the process's locale is put back.
bool iscomma(const std::string& name)
{
  const std::string before = std::setlocale(LC_ALL, nullptr);
  bool comma = false;
  if (std::setlocale(LC_ALL, name.c_str())) comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
  std::setlocale(LC_ALL, before.c_str());
  return comma;
}

// The locale's files are found through LOCPATH while it loads; the variable is put
// back after, as the loaded locale needs it no more.
class LocPath {
public:
  explicit LocPath(const std::string& dir)
  {
    if (const char* v = std::getenv("LOCPATH")) before_ = v, had_ = true;
    if (!dir.empty()) setenv("LOCPATH", dir.c_str(), 1);
  }
  ~LocPath()
  {
    if (had_)
      setenv("LOCPATH", before_.c_str(), 1);
    else
      unsetenv("LOCPATH");
  }

private:
  std::string before_;
  bool had_ = false;
};

struct Found {
  std::string name, dir, why;
};

Found find()
{
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                           "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"})
    if (iscomma(name)) return {name, "", ""};
  // None installed: one made from the German definition, in a single-byte character
  // set (made in a second, where UTF-8 takes many).
  const std::string dir = tempDir("comma-locale");
  const std::string name = "de_DE.ISO-8859-1";
  const dev::Run r = dev::runcommand("localedef -i de_DE -f ISO-8859-1 " + dir + "/" + name + " 2>&1");
  LocPath at(dir);
  if (iscomma(name)) return {name, dir, ""};
  return {"", "",
          "no locale with a decimal comma is installed, and localedef could not make one (exit " +
              std::to_string(r.code) + "): " + r.out};
}

const Found& found()
{
  static const Found f = find();
  return f;
}

}  // namespace

std::string commalocale(std::string* why)
{
  if (why) *why = found().why;
  return found().name;
}

InCommaLocale::InCommaLocale()
{
  before_ = std::setlocale(LC_ALL, nullptr);
  const Found& f = found();
  why_ = f.why;
  if (f.name.empty()) return;
  LocPath at(f.dir);
  active_ = std::setlocale(LC_ALL, f.name.c_str()) != nullptr;
  if (!active_) why_ = "the locale " + f.name + " did not load";
}

InCommaLocale::~InCommaLocale() { std::setlocale(LC_ALL, before_.c_str()); }

}  // namespace vx::test
