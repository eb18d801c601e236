/*
 * Holds the one backend that the seam's inline helpers call through backend(); it starts as the
 * console object, so a message sent before install already has somewhere to go.
 */
#include "core/ui.h"

#include <cstdio>

namespace vx::ui {

namespace {

// Used by headless tools before (or without) a real user interface.
class Console : public Backend {
public:
  void message(const std::string& title, const std::string& text) override
  {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  Answer question(Ask kind, const std::string& title, const std::string& text) override
  {
    std::fprintf(stderr, "%s: %s [%s]\n", title.c_str(), text.c_str(),
                 kind == Ask::OkCancel ? "OK" : "Yes");
    // YesNoCancel gets Yes as well, so a headless run goes ahead with whatever is asked.
    return kind == Ask::OkCancel ? Answer::Ok : Answer::Yes;
  }
  void log(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void busy(bool) override {}
  void beep() override {}
  void redraw() override {}
};

Console console;
Backend* current = &console;

}  // namespace

Icon titlesign(const std::string& title)
{
  if (title == kRefusalTitle) return Icon::Error;
  if (title == kWarningTitle || title == kProblemTitle) return Icon::Warning;
  return Icon::Information;
}

// current is never null, which lets backend() dereference it unchecked; b must outlive its
// installation.
void install(Backend* b) { current = b ? b : &console; }
Backend& backend() { return *current; }

}  // namespace vx::ui
