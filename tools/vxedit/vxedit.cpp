// vxedit IN.vxm OUT.vxm [--answer yes|no] < COMMANDS
//
// Reads the data file IN, runs the commands of standard input one a line, and writes
// OUT with the data-file writer. Questions are answered Yes (or OK) unless --answer no;
// messages, questions and their answers go to standard error as "TITLE: TEXT".
// Exit status: 0 written; 1 IN could not be read or OUT not written; 2 a command was
// refused or unknown (OUT is not written); 3 bad arguments.
#include "vxedit.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "dialogs/base/validators_data.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace vx::edit {

namespace {

// The list lives inside a function because Register objects in other source files may be
// constructed before this file's own statics. The first call creates it, whichever file makes that
// call.
std::vector<Command>& registry()
{
  static std::vector<Command> list;
  return list;
}

// Set while statics are constructed, before main runs, so the constructor only notes the clash and
// main reports it and stops.
bool duplicate = false;

}  // namespace

// Keeps the pointers, not copies of the text, so name, usage and help must last as long as the
// program, as string literals do. A repeated name is still appended.
Register::Register(const char* name, const char* usage, const char* help, bool (*run)(const Args&))
{
  auto& list = registry();
  for (const Command& c : list)
    if (std::string(c.name) == name) duplicate = true;
  list.push_back({name, usage, help, run});
}

// Sorts the shared list in place, so the order does not depend on which file registered first. The
// span looks into that list: adding a command afterwards may leave it dangling.
std::span<const Command> commands()
{
  auto& list = registry();
  std::sort(list.begin(), list.end(), [](const Command& a, const Command& b) { return std::string(a.name) < b.name; });
  return list;
}

bool fail(const std::string& text)
{
  std::fprintf(stderr, "vxedit: %s\n", text.c_str());
  return false;
}

bool done(const std::string& refusal)
{
  ShowRefusal(Refusal(refusal, kMessageTitle));
  return refusal.empty();
}

bool done(const std::vector<std::string>& refusals)
{
  ShowRefusal(Refusal(refusals, kMessageTitle));
  return refusals.empty();
}

// The index counts from 0 but the message from 1. On failure out keeps its old value.
bool intarg(const Args& args, std::size_t i, int& out)
{
  if (i >= args.size()) return fail("argument " + std::to_string(i + 1) + " missing");
  const char* s = args[i].c_str();
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an earlier error would otherwise be
  // taken for this one.
  errno = 0;
  long v = std::strtol(s, &end, 10);
  // An empty word leaves end at s; "2.5" stops at the point and is refused. The limits are tested
  // on the long, before the cast, so the value fits an int: 1000000000 passes, 1000000001 does
  // not.
  if (end == s || *end != '\0' || errno == ERANGE || v < -1000000000L || v > 1000000000L)
    return fail("'" + args[i] + "' is not a whole number");
  out = static_cast<int>(v);
  return true;
}

bool realarg(const Args& args, std::size_t i, double& out)
{
  if (i >= args.size()) return fail("argument " + std::to_string(i + 1) + " missing");
  const char* s = args[i].c_str();
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s, &end);
  // strtod also accepts "inf" and "nan", which isfinite turns away; "1e999" overflows and gives
  // ERANGE.
  if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return fail("'" + args[i] + "' is not a number");
  out = v;
  return true;
}

bool argcount(const Args& args, std::size_t n, const char* name)
{
  if (args.size() == n) return true;
  // The name must be spelled as it was registered, else the plain message below is given.
  for (const Command& c : registry())
    if (std::string(c.name) == name) return fail(std::string("usage: ") + name + (c.usage[0] ? " " : "") + c.usage);
  return fail(std::string("wrong arguments to ") + name);
}

namespace {

// Commands of the tool itself; the areas' commands live in their own files.
const Register kCalc{"calc", "", "calculates the crystal (as Calculate does)", [](const Args& a) {
                       if (!argcount(a, 0, "calc")) return false;
                       cb.keeporient = 1;
                       calcxtl();
                       // An aborted calculation leaves calcstate as it was.
                       if (sb.iabort == 0) sb.calcstate = 2;
                       return true;
                     }};

void help(std::FILE* f)
{
  std::fprintf(f,
               "usage: vxedit IN.vxm OUT.vxm [--answer yes|no] < COMMANDS\n"
               "\n"
               "Reads the crystal data file IN, runs the commands read from standard input, one\n"
               "a line (words separated by blanks; '#' starts a comment), each through the core\n"
               "function its button in the program runs, and writes OUT with the data-file writer.\n"
               "Questions are answered Yes (OK) unless --answer no. Messages and questions go to\n"
               "standard error as \"TITLE: TEXT\"; results a command prints go to standard output.\n"
               "Exit status: 0 written, 1 IN unreadable or OUT not written, 2 a command refused or\n"
               "unknown (OUT is then not written), 3 bad arguments.\n"
               "\n"
               "Commands:\n");
  for (const Command& c : commands()) {
    // Name and usage are joined first so that the column width covers both.
    std::string head = std::string(c.name) + (c.usage[0] ? " " : "") + c.usage;
    std::fprintf(f, "  %-34s %s\n", head.c_str(), c.help);
  }
}

}  // namespace

}  // namespace vx::edit

int main(int argc, char** argv)
{
  using namespace vx;
  using namespace vx::edit;
  std::vector<std::string> files;
  bool yes = true;
  if (dev::askshelp(argc, argv, true)) {
    help(stdout);
    return 0;
  }
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    // As the last word, --answer has no value and falls through to the next branch, which refuses
    // it.
    if (a == "--answer" && i + 1 < argc) {
      std::string v = argv[++i];
      if (v != "yes" && v != "no") {
        help(stderr);
        return 3;
      }
      yes = v == "yes";
    } else if (!a.empty() && a[0] == '-') {
      help(stderr);
      return 3;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) {
    help(stderr);
    return 3;
  }
  commands();
  // The comma operator drops the false from fail and returns the exit status.
  if (duplicate) return fail("two commands of one name"), 3;

  dev::StderrSeam seam(yes);
  ui::install(&seam);
  clearmodel();
  initdefaults();
  // Starts as failure, so only a reader that sets 0 counts as success.
  int status = 1;
  readcryst(0, files[0].c_str(), status);
  if (status != 0) return fail("cannot read " + files[0]), 1;
  sb.calcstate = 1;

  std::string line;
  int lineno = 0;
  while (std::getline(std::cin, line)) {
    // Blank and comment lines count too, so the number in a message matches the input.
    lineno++;
    // Cuts at the first '#' even inside a word: "calc#x" runs calc.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    Args args;
    for (std::string w; words >> w;) args.push_back(w);
    const Command* cmd = nullptr;
    for (const Command& c : commands())
      if (name == c.name) cmd = &c;
    // Returning here skips writecryst, so changes made by earlier commands are lost with the
    // process.
    if (!cmd) return fail("line " + std::to_string(lineno) + ": unknown command '" + name + "'"), 2;
    if (!cmd->run(args)) return fail("line " + std::to_string(lineno) + ": " + name + " refused"), 2;
    // Keeps printed results in step with the unbuffered messages on standard error.
    std::fflush(stdout);
  }

  // Reading left 0 here, which would pass for a successful write if the writer set nothing.
  status = 1;
  writecryst(files[1].c_str(), status);
  if (status != 0) return fail("cannot write " + files[1]), 1;
  return 0;
}
