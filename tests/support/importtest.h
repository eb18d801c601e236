// Common scaffolding of the import reader tests: a model with the import tables set
// up, the reader of one import type registered, the file and data-set seams answered
// by the test, and the developer tool run on a data file.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui.h"
#include "import/import.h"
#include "support/fixture.h"
#include "support/model.h"

namespace vx::test {

// The messages and questions shown, each as "TITLE|TEXT".
using Said = std::vector<std::string>;

// A read error as the kit shows it: the message with " in line N" of the file.
std::string atline(const std::string& said, int line);

// A cleared model with the import labels, defaults and a new model; the reader (when
// given) registered for the type; the options accepted, the file chooser answering
// `path` (the file name in `dir`, a fresh temporary folder) and the data-set chooser
// answering `choice` while counting its calls in `asked`.
class ImportTest : public ModelTest {
protected:
  ImportTest(int type, ImportReader reader, const std::string& name) : type(type), reader(reader), name(name) {}
  void SetUp() override;
  void TearDown() override;

  // Writes the text to `path`, or to the named file in `dir`.
  void write(const std::string& text, const std::string& file = "") const;
  // The messages and questions shown since the recorder was last cleared.
  Said said() const;
  // Writes the text and runs read with impfile open on it, as the driver runs a
  // reader's body after its dialogs, the questions given the answers.
  Said readbody(const std::string& text, const std::function<void()>& read,
                const std::vector<ui::Answer>& answers = {});
  // Writes the text and imports it through the reader with its dialogs answered and
  // its questions given the answers: `before` holds the model image from just
  // before, `ok` the reader's result.
  Said import(const std::string& text, const std::vector<ui::Answer>& answers = {});
  // Imports the text and expects it refused with the messages, the model as it was.
  void refused(const std::string& text, const Said& expected);
  // The names of the data sets the last import found.
  std::vector<std::string> sets() const;
  // The names the data-set chooser was shown in the last import; empty when it was not asked.
  std::vector<std::string> listed;

  int type;  // the import type import() reads as
  const ImportReader reader;
  const std::string name;
  std::string dir, path, before;
  int choice = 1, asked = 0;
  bool ok = false;
};

// What the developer tool printed and how it ended.
struct ImportRun {
  int code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The path of a data file of the import tests.
std::string importdata(const std::string& file);

// The bytes of a data file of the import tests.
std::string importtext(const std::string& file);

// Runs "vximport TYPE FILE ARGS" (ARGS begins with a blank).
ImportRun vximport(int type, const std::string& file, const std::string& args = "");
// The same with the format given as a word (its number or its name).
ImportRun vximport(const std::string& format, const std::string& file, const std::string& args = "");

// The line of a tool output that begins with the word (with its newline), or "".
std::string outputline(const std::string& out, const std::string& word);

// "number hall" of the tool output's spacegroup line (with its newline), or "".
std::string groupof(const std::string& out);

// "number hall" (with a newline) of the space group gemmi finds by the symbol.
std::string gemminame(const std::string& symbol);

// gemmi's verdict on operator texts: for each pair "ours|expected" whether the two
// give the same matrix and translation, one "1" or "0" per pair.
std::string sameops(const std::vector<std::pair<std::string, std::string>>& pairs);

// Runs the Python program (which imports gemmi) with the arguments, in the Python
// process kept for the test program (dev::runpythonkept); its output, or
// "gemmi failed: " and the output when it did not end well.
std::string gemmi(const std::string& program, const std::string& args = "");

}  // namespace vx::test
