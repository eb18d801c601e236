// Harness of the GUI test program: a modal-dialog hook that answers the boxes a
// test expects (checking their caption and text, and that a message box is the
// program's own) and fails on any other.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <vector>

#include <wx/log.h>
#include <wx/modalhook.h>

class wxDialog;

namespace vx::test {

struct ExpectedModal {
  std::string title;  // caption the dialog must have
  std::string text;   // message text of a message box (checked when not empty)
  int answer;         // id ShowModal returns: wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL
  // Optional action on a custom dialog (set controls) before it is answered.
  std::function<void(wxDialog*)> act = {};
};

class ModalScript : public wxModalDialogHook {
public:
  ModalScript();
  ~ModalScript() override;  // fails the test when expected dialogs were not shown

  ModalScript& expect(std::string title, std::string text, int answer,
                      std::function<void(wxDialog*)> act = {});
  int shown() const { return shown_; }

protected:
  int Enter(wxDialog* dlg) override;
  void Exit(wxDialog* dlg) override {}

private:
  std::deque<ExpectedModal> expected_;
  int shown_ = 0;
};

// Captures what is sent to the toolkit's log while it is alive.
class LogCapture : public wxLog {
public:
  LogCapture() { old_ = wxLog::SetActiveTarget(this); }
  ~LogCapture() override { wxLog::SetActiveTarget(old_); }
  std::vector<std::string> lines;

protected:
  void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { lines.push_back(msg.utf8_string()); }

private:
  wxLog* old_;
};

}  // namespace vx::test
