// The kept Python process of the oracles: each program run in it gives what a Python
// process of its own gives (the output, the exit code, the words of its arguments), it
// sees nothing a program before it defined, and a program that ends the kept process
// or asks for the shell still gets its own run.
#include <string>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"

namespace vx {
namespace {

struct KeptCase {
  const char* what;
  std::string program, args;
};

TEST(KeptPython, EachProgramGivesWhatAProcessOfItsOwnGives)
{
  const KeptCase cases[] = {
      {"output and arguments", "import sys\nprint(len(sys.argv) - 1, '|'.join(sys.argv[1:]))\n",
       "plain 'two words' '' x'y'z -1.5"},
      {"no arguments", "import sys\nprint(sys.argv[1:])\n", ""},
      {"exit code", "import sys\nprint('before')\nsys.exit(3)\n", ""},
      {"exit with a text", "import sys\nsys.exit('a message')\n", ""},
      {"exit with none", "import sys\nprint('x', end='')\nsys.exit()\n", ""},
      {"uncaught exception", "print('partial')\nraise ValueError('no')\n", ""},
      {"syntax error", "print('unclosed'\n", ""},
      {"long output", "import sys\nsys.stdout.write('0123456789abcdef' * 40000)\n", ""},
      {"text beyond ASCII", "print('\\u00e9\\u00df\\u2202')\n", ""},
      {"a name no longer defined", "print(later)\n", ""},
      {"a redirection: the shell's run", "import sys\nprint('to stderr', file=sys.stderr)\n", "2>&1"},
      {"a variable: the shell's run", "import sys\nprint(sys.argv[1:])\n", "\"$HOME\""},
      {"the kept process ends", "import os, sys\nsys.stdout.flush()\nos._exit(7)\n", ""},
      {"after it ended", "import sys\nprint('again', sys.argv[1])\n", "'once more'"},
  };
  // A name defined by one program that the next must not see.
  ASSERT_TRUE(dev::runpythonkept("later = 1\nprint(later)\n").ok);
  for (const KeptCase& c : cases) {
    const dev::Run own = dev::runpython(c.program, c.args);
    const dev::Run kept = dev::runpythonkept(c.program, c.args);
    EXPECT_EQ(kept.code, own.code) << c.what;
    EXPECT_EQ(kept.ok, own.ok) << c.what;
    EXPECT_EQ(kept.out, own.out) << c.what;
  }
}

TEST(KeptPython, ModulesStayLoadedBetweenPrograms)
{
  // The process is kept: a mark left on a loaded module is there for the next program,
  // where a process of its own starts without it.
  const std::string program = "import sys\nsys.vorix_mark = getattr(sys, 'vorix_mark', 0) + 1\nprint(sys.vorix_mark)\n";
  const int first = std::stoi(dev::runpythonkept(program).out);
  EXPECT_EQ(std::stoi(dev::runpythonkept(program).out), first + 1);
  EXPECT_EQ(dev::runpython(program).out, "1\n");
}

}  // namespace
}  // namespace vx
