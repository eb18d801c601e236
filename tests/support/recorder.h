// A scriptable stand-in for the user seam: records every message, question, log
// line, busy change, beep and redraw, and answers questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/ui.h"

namespace vx::test {

struct UiEvent {
  std::string kind;   // "message", "question", "log", "busy+", "busy-", "beep", "redraw"
  std::string title;
  std::string text;
};

class Recorder : public ui::Backend {
public:
  std::vector<UiEvent> events;
  std::deque<ui::Answer> answers;  // consumed by question(); an unscripted question fails the test

  void message(const std::string& title, const std::string& text) override;
  ui::Answer question(ui::Ask kind, const std::string& title, const std::string& text) override;
  void log(const std::string& text) override;
  void busy(bool on) override;
  void beep() override;
  void redraw() override;

  // Events of one kind, in order.
  std::vector<UiEvent> of(const std::string& kind) const;
  int count(const std::string& kind) const { return static_cast<int>(of(kind).size()); }
  // The messages and questions, in order, each as "TITLE|TEXT".
  std::vector<std::string> said() const;
  // Busy-on count minus busy-off count; 0 when every "on" was paired.
  int busyDepth() const;
  void clear() { events.clear(); answers.clear(); }
};

}  // namespace vx::test
