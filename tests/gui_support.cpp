/*
 * Runs the toolkit's event loop on behalf of the tests and turns what goes wrong there into gtest
 * failures. Both paint waits go through yielduntil(), and drawn() also reads the set that the
 * event filter fills, so watchpaints() has to run before it. ModalScript answers dialogs from a
 * queue, in the order they were expected. A dialog that shows itself can be watched by a one-shot
 * timer, kept in a map from guarddialog() to unguarddialog(). The screen functions run
 * ImageMagick's import and block until it ends.
 */
#include "gui_support.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
// After the toolkit's box, on which it builds.
#include <wx/generic/msgdlgg.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace vx::test {

bool yielduntil(const std::function<bool()>& done, const std::string& what, double seconds)
{
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // With true, a call made while another Yield is running returns quietly; without it the
    // toolkit would assert.
    wxTheApp->Yield(true);
    // Looked at before the deadline, so a condition met during a slow Yield still counts, and even
    // a wait of 0 seconds looks once.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > until) break;
    wxMilliSleep(5);  // between looks: the events come from the display server
  }
  ADD_FAILURE() << "waited " << seconds << " s for " << what;
  return false;
}

namespace {

struct PaintCounter {
  int count = 0;
  void onpaint(wxPaintEvent& event)
  {
    count++;
    event.Skip();  // on to the window's own handler
  }
};

// The windows painted since they were last shown or hidden.
class PaintWatch : public wxEventFilter {
public:
  int FilterEvent(wxEvent& event) override
  {
    const wxEventType type = event.GetEventType();
    // The filter sees an event before the window's handlers do, so an entry means that a paint has
    // arrived, not that it has finished. Destruction erases the entry too: a later window at the
    // same address would otherwise pass for painted.
    if (type == wxEVT_PAINT)
      painted.insert(event.GetEventObject());
    else if (type == wxEVT_SHOW || type == wxEVT_DESTROY)
      painted.erase(event.GetEventObject());
    return Event_Skip;
  }
  // The pointers serve as keys only and are not dereferenced.
  std::set<wxObject*> painted;
};

PaintWatch* paintwatch = nullptr;

}  // namespace

void watchpaints()
{
  // A second call must not add a second filter.
  if (paintwatch) return;
  paintwatch = new PaintWatch;  // for the whole run of the test program
  wxEvtHandler::AddFilter(paintwatch);
}

namespace {

class FolderKeeper : public ::testing::EmptyTestEventListener {
public:
  void OnTestEnd(const ::testing::TestInfo&) override { wxSetWorkingDirectory(folder_); }

private:
  // Read when the listener is built, so keepfolder() has to be called while the starting folder is
  // still current.
  const wxString folder_ = wxGetCwd();
};

}  // namespace

// The listener list takes ownership of the keeper.
void keepfolder() { ::testing::UnitTest::GetInstance()->listeners().Append(new FolderKeeper); }

bool drawn(wxWindow* win)
{
  if (!paintwatch) {
    ADD_FAILURE() << "drawn() needs watchpaints()";
    return false;
  }
  const bool ok = yielduntil([win] { return paintwatch->painted.count(win) > 0; },
                             "a paint of \"" + win->GetLabel().utf8_string() + "\"");
  win->Update();
  wxTheApp->Yield(true);
  return ok;
}

bool painted(wxWindow* win)
{
  PaintCounter counter;
  win->Bind(wxEVT_PAINT, &PaintCounter::onpaint, &counter);
  win->Refresh();
  const bool ok =
      yielduntil([&counter] { return counter.count > 0; }, "a paint of \"" + win->GetLabel().utf8_string() + "\"");
  // The counter lives on this stack frame, so the handler has to go before the return, after a
  // timeout as well.
  win->Unbind(wxEVT_PAINT, &PaintCounter::onpaint, &counter);
  // The rest of the frame (the children, the copy to the screen) ends before the
  // toolkit looks for events again.
  wxTheApp->Yield(true);
  return ok;
}

namespace {

// Starts in Waiting with 15 * 1000 ms to run. begin() stops the timer, and end() starts it again
// with 5 * 1000 ms if the dialog is still modal. Notify() therefore finds either Waiting (the
// action never began) or Ended (the dialog was left open).
class DialogGuard : public wxTimer {
public:
  explicit DialogGuard(wxDialog* dlg) : dlg_(dlg) { StartOnce(kActionStartSeconds * 1000); }
  void begin()
  {
    state_ = Running;
    Stop();
  }
  void end()
  {
    state_ = Ended;
    if (dlg_->IsModal()) StartOnce(kLeftOpenSeconds * 1000);
  }
  void Notify() override
  {
    if (!dlg_->IsModal()) return;
    const std::string title = dlg_->GetTitle().utf8_string();
    if (state_ == Waiting)
      ADD_FAILURE() << "dialog \"" << title << "\": the test's action did not begin within " << kActionStartSeconds
                    << " s of its showing";
    else
      ADD_FAILURE() << "dialog \"" << title << "\" left open";
    // Ends the modal loop, so that ShowModal returns and the test program goes on.
    dlg_->EndModal(wxID_CANCEL);
  }

private:
  enum State { Waiting, Running, Ended };
  wxDialog* dlg_;
  State state_ = Waiting;
};

std::map<wxDialog*, std::unique_ptr<DialogGuard>>& guards()
{
  static std::map<wxDialog*, std::unique_ptr<DialogGuard>> all;
  return all;
}

DialogGuard* guardof(wxDialog* dlg)
{
  auto it = guards().find(dlg);
  return it == guards().end() ? nullptr : it->second.get();
}

}  // namespace

// Arming a dialog again replaces its guard and starts the first wait afresh.
void guarddialog(wxDialog* dlg) { guards()[dlg] = std::make_unique<DialogGuard>(dlg); }

void guardbegin(wxDialog* dlg)
{
  if (DialogGuard* g = guardof(dlg)) g->begin();
}

void guardend(wxDialog* dlg)
{
  if (DialogGuard* g = guardof(dlg)) g->end();
}

// Erasing destroys the timer, which stops it. A dialog without a guard is fine here, as
// ModalScript::Exit passes every dialog.
void unguarddialog(wxDialog* dlg) { guards().erase(dlg); }

ModalScript::ModalScript() { Register(); }

ModalScript::~ModalScript()
{
  Unregister();
  for (const auto& e : expected_)
    ADD_FAILURE() << "expected dialog not shown: \"" << e.title << "\" / \"" << e.text << "\"";
}

ModalScript& ModalScript::expect(std::string title, std::string text, int answer,
                                 std::function<void(wxDialog*)> act)
{
  expected_.push_back({std::move(title), std::move(text), answer, std::move(act)});
  return *this;
}

// Any result but wxID_NONE becomes ShowModal's result without the dialog being shown; an expected
// answer of wxID_NONE lets it show itself.
int ModalScript::Enter(wxDialog* dlg)
{
  shown_++;
  std::string title = dlg->GetTitle().utf8_string();
  std::string text;
  if (auto* mb = dynamic_cast<wxMessageDialogBase*>(dlg)) text = mb->GetMessage().utf8_string();
  // Every message of the program stands in its own box (ShowMessageBox), which looks
  // otherwise than the toolkit's.
  if (dynamic_cast<wxMessageDialog*>(dlg) || dynamic_cast<wxGenericMessageDialog*>(dlg))
    ADD_FAILURE() << "the toolkit's message box, not the program's: \"" << title << "\" / \"" << text << "\"";
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected dialog: \"" << title << "\" / \"" << text << "\"";
    return wxID_CANCEL;
  }
  ExpectedModal e = std::move(expected_.front());
  // Taken off the queue before the action runs, so a dialog opened by the action meets the next
  // expectation.
  expected_.pop_front();
  EXPECT_EQ(title, e.title) << "of the box saying \"" << text << "\"";
  if (!e.text.empty()) {
    EXPECT_EQ(text, e.text);
  }
  if (e.act) e.act(dlg);
  return e.answer;
}

std::string typenamed(const std::type_info& type)
{
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free; when demangling fails, the raw
  // name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string kindof(const wxWindow* w) { return wxString(w->GetClassInfo()->GetClassName()).utf8_string(); }

std::string chosenPath;

wxString chooseScripted(wxFileDialog&) { return wxString::FromUTF8(chosenPath); }

void shoot(wxWindow* w, const char* name)
{
  const char* dir = std::getenv("VORIX_SHOTS");
  if (!dir) return;
  drawn(w);
  // A client area of 300x200 at screen point (100,50) gives the crop 300x200+100+50.
  wxRect r(w->ClientToScreen(wxPoint(0, 0)), w->GetClientSize());
  wxString cmd = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s/%s.png", r.width, r.height, r.x,
                                  r.y, dir, name);
  EXPECT_EQ(wxExecute(cmd, wxEXEC_SYNC), 0) << cmd.utf8_string();
}

wxColour screenColour(const wxPoint& at)
{
  // ImageMagick's text format: "0,0: (250,128,0)  #FA8000  srgb(250,128,0)".
  wxString cmd = wxString::Format("import -window root -crop 1x1+%d+%d +repage -depth 8 txt:-", at.x, at.y);
  wxArrayString out;
  // The first line of output is a header and the pixel is on the second, so fewer than two lines
  // means nothing was read.
  if (wxExecute(cmd, out, wxEXEC_SYNC) != 0 || out.size() < 2) {
    ADD_FAILURE() << cmd.utf8_string();
    return wxColour();
  }
  int hash = out[1].Find('#');
  // Seven characters are the hash and six digits, as in #FA8000; this relies on -depth 8, which
  // gives two digits a channel.
  return hash == wxNOT_FOUND ? wxColour() : wxColour(out[1].Mid(static_cast<size_t>(hash), 7));
}

}  // namespace vx::test
