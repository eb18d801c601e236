// The program's target of the toolkit's log. What is logged when no box may open (the
// message routine's texts while the graphics window is painted, the toolkit's own
// errors) waits until the next idle time at which no paint, rotation or drag runs, and
// is then shown in the program's message box, as every other message is: the message
// routine's texts titled as its boxes ("Message"), the toolkit's own records by their
// level ("Error", "Warning", "Message"). A text already waiting is not added again.
// The limit warnings that wait for the end of a paint are another list, shown sooner
// (core/deferred.h says why the two stay apart).
#pragma once

#include <string>
#include <vector>

#include <wx/log.h>

namespace vx {

// The log component that marks the message routine's texts.
inline constexpr const char* kMessageLogComponent = "vorix/message";

// Hands a text of the message routine to the toolkit's error log (WxUi::log).
void LogMessageText(const std::string& text);

class MessageLog : public wxLog {
public:
  struct Waiting {
    wxLogLevel level;
    std::string title, text;
  };

  // Shows the waiting texts, each in a box of its own in their order (the toolkit
  // calls it at idle time, not while it yields); nothing while a notice may not open
  // (boxnow, core/messages.h: a paint, a rotation or a drag runs), nor inside one of
  // these boxes.
  void Flush() override;
  // Gives the waiting texts up, not shown.
  std::vector<Waiting> TakeWaiting();

protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
  std::vector<Waiting> waiting;
  bool showing = false;
};

// StartProgram makes it the active target and keeps the one before; EndProgram puts
// that one back and hands it the texts still waiting (no box opens at the exit).
void InstallMessageLog();
void RemoveMessageLog();

}  // namespace vx
