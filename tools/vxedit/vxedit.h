// vxedit: edits a crystal data file through the same core functions the program's
// buttons run, one command a line, so that tests and outside checks can drive the
// crystal-data operations without a display.
//
// Each command lives in the file of its area (guests.cpp, twins.cpp, ...) and enters
// itself in the command list with a static Register object:
//
//   static const vx::edit::Register kAdd{"guest-add", "", "appends an epitaxial crystal",
//                                        [](const vx::edit::Args& a) { ...; return true; }};
//
// A command returns false after the user has been told why: a core function's refusal
// through edit::done, a word the tool refuses through edit::fail (limit warnings,
// questions and the readers' messages come from the core through the ui seam); the
// run then stops and OUT is not written.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vx::edit {

using Args = std::vector<std::string>;  // the words after the command's name

struct Command {
  const char* name;
  const char* usage;  // the arguments, as --help shows them
  const char* help;   // one line
  bool (*run)(const Args& args);
};

// Enters a command in the list; a second command of the same name is a programming
// error (reported at start-up).
struct Register {
  Register(const char* name, const char* usage, const char* help, bool (*run)(const Args&));
};

std::span<const Command> commands();

// Reading arguments: each reports "vxedit: <what>" on standard error and gives false
// when the word is missing or is not a number of its kind.
bool intarg(const Args& args, std::size_t i, int& out);
bool realarg(const Args& args, std::size_t i, double& out);
// Exactly n words, else the command's usage on standard error and false.
bool argcount(const Args& args, std::size_t n, const char* name);
// Reports a refused command on standard error ("vxedit: TEXT") and gives false.
bool fail(const std::string& text);
// What a core function refused (a store, a Delete, an Add, Multiply, the Twins
// settings): true when it refused nothing (an empty text); otherwise the text is shown
// through ShowRefusal titled "Message", as this tool has always printed these lines
// ("Message: TEXT" on standard error; the program's box says "Error"), and false.
// Several texts (the epitaxial relation's) are shown one after the other.
bool done(const std::string& refusal);
bool done(const std::vector<std::string>& refusals);

}  // namespace vx::edit
