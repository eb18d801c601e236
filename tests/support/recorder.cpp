/*
 * Appends each call of the user seam to one list, events, so that the order across kinds is kept;
 * the queries filter that list and change nothing. Only question also uses up the script in
 * answers.
 */
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace vx::test {

void Recorder::message(const std::string& title, const std::string& text)
{
  events.push_back({"message", title, text});
}

ui::Answer Recorder::question(ui::Ask kind, const std::string& title, const std::string& text)
{
  events.push_back({"question", title, text});
  if (answers.empty()) {
    // ADD_FAILURE marks the test failed but lets it run on, so the caller still needs an answer:
    // the declining one its kind of question offers.
    ADD_FAILURE() << "unexpected question: \"" << text << "\"";
    return kind == ui::Ask::OkCancel ? ui::Answer::Cancel : ui::Answer::No;
  }
  ui::Answer a = answers.front();
  answers.pop_front();
  return a;
}

void Recorder::log(const std::string& text) { events.push_back({"log", "", text}); }
void Recorder::busy(bool on) { events.push_back({on ? "busy+" : "busy-", "", ""}); }
void Recorder::beep() { events.push_back({"beep", "", ""}); }
void Recorder::redraw() { events.push_back({"redraw", "", ""}); }

std::vector<UiEvent> Recorder::of(const std::string& kind) const
{
  std::vector<UiEvent> r;
  for (const auto& e : events)
    if (e.kind == kind) r.push_back(e);
  return r;
}

std::vector<std::string> Recorder::said() const
{
  std::vector<std::string> r;
  for (const auto& e : events)
    if (e.kind == "message" || e.kind == "question") r.push_back(e.title + "|" + e.text);
  return r;
}

// Negative when more offs than ons were recorded.
int Recorder::busyDepth() const { return count("busy+") - count("busy-"); }

}  // namespace vx::test
