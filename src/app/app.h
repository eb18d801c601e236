// The application object: start-up, the documents named on the command line, exit.
#pragma once

#include <vector>

#include <wx/app.h>

namespace vx {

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
