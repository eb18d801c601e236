// The application object: start-up, the documents named on the command line, exit.
#pragma once

#include <vector>

#include <wx/app.h>

namespace vx {

// Why two classes: MyApp holds all the application object does (its start-up and exit
// are StartProgram and EndProgram of program.h; its destructor frees the cursors), and
// RealApp, which adds nothing but its destructor, is the class the toolkit creates for
// the program (wxIMPLEMENT_APP in main.cpp). The GUI test program creates neither: it
// runs on a plain wxApp of its own (tests/gui_main.cpp) and calls StartProgram and
// EndProgram itself, so that each test starts and ends the program without the toolkit
// starting or ending.
class MyApp : public wxApp {
public:
  ~MyApp() override;
  bool OnInit() override;
  int OnExit() override;
  // A document handed over while the program runs (or named on the command line):
  // opened at once when the start-up window exists, else kept in pendingpath.
  void MacOpenFile(const wxString& path);
};

class RealApp : public MyApp {
public:
  ~RealApp() override = default;
};

}  // namespace vx
