// The user seam of the developer tools: reports on standard error.
#pragma once

#include <cstdio>
#include <string>

#include "core/ui.h"

namespace vx::dev {

// Answers every question the same way (yes: Yes or OK, else No or Cancel) and reports
// messages, questions with their answers, and log lines on standard error.
class StderrSeam : public ui::Backend {
public:
  explicit StderrSeam(bool yes) : yes_(yes) {}
  // The file the tool writes: the writers' "Error in fopen" is reported with its path.
  void naming(const std::string& path) { file_ = path; }
  void message(const std::string& title, const std::string& text) override
  {
    if (text == kOpenFailed && !file_.empty())
      std::fprintf(stderr, "%s: %s: %s\n", title.c_str(), text.c_str(), file_.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  ui::Answer question(ui::Ask kind, const std::string& title, const std::string& text) override
  {
    ui::Answer a;
    if (kind == ui::Ask::OkCancel)
      a = yes_ ? ui::Answer::Ok : ui::Answer::Cancel;
    else
      a = yes_ ? ui::Answer::Yes : ui::Answer::No;
    const char* name = a == ui::Answer::Ok ? "OK" : a == ui::Answer::Cancel ? "Cancel" : yes_ ? "Yes" : "No";
    std::fprintf(stderr, "%s: %s [%s]\n", title.c_str(), text.c_str(), name);
    return a;
  }
  void log(const std::string& text) override { std::fprintf(stderr, "log: %s\n", text.c_str()); }
  void busy(bool) override {}
  void beep() override {}
  void redraw() override {}

private:
  static constexpr const char* kOpenFailed = "Error in fopen";
  bool yes_;
  std::string file_;
};

}  // namespace vx::dev
