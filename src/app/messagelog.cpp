// The records this file makes are the message routine's texts (LogMessageText): their
// log component marks them, so that their boxes are titled as the routine's own.
#define wxLOG_COMPONENT vx::kMessageLogComponent

#include "app/messagelog.h"

#include <cstring>
#include <utility>

#include "core/messages.h"
#include "core/ui.h"

namespace vx {

namespace {

MessageLog* installed = nullptr;
wxLog* before = nullptr;  // the active target when it was installed

// The title of a record's box; none for a record that is no message (status lines,
// which the program's windows have no bar for; verbose records when not verbose).
const char* titleof(wxLogLevel level, const wxLogRecordInfo& info)
{
  if (info.component && std::strcmp(info.component, kMessageLogComponent) == 0) return kMessageTitle;
  switch (level) {
    case wxLOG_FatalError:
    case wxLOG_Error: return kRefusalTitle;
    case wxLOG_Warning: return kWarningTitle;
    case wxLOG_Message: return kMessageTitle;
    case wxLOG_Info: return wxLog::GetVerbose() ? kMessageTitle : nullptr;
    default: return nullptr;
  }
}

}  // namespace

void MessageLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info)
{
  if (level == wxLOG_Debug || level == wxLOG_Trace) {
    wxLog::DoLogRecord(level, msg, info);  // to the debug output, as the toolkit does
    return;
  }
  const char* title = titleof(level, info);
  if (!title) return;
  Waiting w{level, title, msg.utf8_string()};
  for (const Waiting& k : waiting)
    if (k.title == w.title && k.text == w.text) return;  // already waiting: one box says it
  waiting.push_back(std::move(w));
}

void MessageLog::Flush()
{
  wxLog::Flush();
  if (showing || boxnow(BoxKind::Notice) != BoxNow::Open) return;
  // A box runs the event loop, whose idle time flushes again: what is logged meanwhile
  // is shown here, after it.
  showing = true;
  while (!waiting.empty()) {
    Waiting w = std::move(waiting.front());
    waiting.erase(waiting.begin());
    ui::message(w.title, w.text);
  }
  showing = false;
}

std::vector<MessageLog::Waiting> MessageLog::TakeWaiting() { return std::exchange(waiting, {}); }

void LogMessageText(const std::string& text) { wxLogError("%s", wxString::FromUTF8(text)); }

void InstallMessageLog()
{
  if (installed) return;
  installed = new MessageLog;
  before = wxLog::SetActiveTarget(installed);
}

void RemoveMessageLog()
{
  if (!installed) return;
  // Taken out first: the toolkit flushes the target it replaces.
  std::vector<MessageLog::Waiting> left = installed->TakeWaiting();
  wxLog::SetActiveTarget(before);
  delete installed;
  installed = nullptr;
  if (before)
    for (const MessageLog::Waiting& w : left) wxLogGeneric(w.level, "%s", wxString::FromUTF8(w.text));
  before = nullptr;
}

}  // namespace vx
