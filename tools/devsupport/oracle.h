// Independent oracles run as programs: a shell command or a Python program (numpy,
// scipy, spglib, gemmi), and what they print taken apart.
#pragma once

#include <string>
#include <vector>

namespace vx::dev {

// How a program ended and what it printed on standard output.
struct Run {
  bool ok = false;  // it ran and exited with 0
  int code = -1;    // its exit code (-1 when it did not run or was killed)
  std::string out;
};

// Runs a shell command.
Run runcommand(const std::string& cmd);

// Runs the Python program text with /usr/bin/python3 (Debian's Python packages load
// only there), args appended to the command line; the program is written to a
// temporary file first, so it needs no quoting.
Run runpython(const std::string& program, const std::string& args = "");

// The same, in one Python process kept for the whole program: each program text runs in
// a namespace of its own, with sys.argv made from args and what it prints on standard
// output taken as its output (its exit code: 0, that of sys.exit, or 1 after an
// uncaught exception, whose traceback goes to standard error); the modules it imports
// stay loaded for the next one. For oracles that only ask a library (gemmi) a question,
// where starting Python and loading the library is most of the work. args must be
// words, bare or in single quotes: with anything the shell would take otherwise (a
// redirection, a variable, double quotes), or when the kept process cannot be reached,
// the program runs as runpython runs it.
Run runpythonkept(const std::string& program, const std::string& args = "");

// Python text (gemmi) defining close(ops): the group that a list of gemmi.Op generates,
// as a dict from each operation's reduced triplet to the operation. Put it after the
// program's imports.
extern const char* const kPyGroupClosure;

// Every blank-separated number of a text, in order; a word that is not a number
// ends the list (tests check the count before the values).
std::vector<double> numbers(const std::string& text);

}  // namespace vx::dev
