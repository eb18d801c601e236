// Helpers of the dialog tests: a dialog really shown by its modal loop, driven by
// events as the user would (set fields, click buttons, press Escape).
#pragma once

#include <functional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace vx::test {

// Action for ModalScript::expect with the answer wxID_NONE: the hook then lets the
// dialog show itself, and f runs inside its modal loop. A dialog f leaves open is
// cancelled after a few seconds so a faulty test fails instead of hanging.
inline std::function<void(wxDialog*)> live(std::function<void(wxDialog*)> f)
{
  return [f](wxDialog* dlg) {
    dlg->CallAfter([dlg, f] {
      f(dlg);
      if (dlg->IsModal()) {
        auto* guard = new wxTimer;
        guard->Bind(wxEVT_TIMER, [dlg, guard](wxTimerEvent&) {
          ADD_FAILURE() << "dialog \"" << dlg->GetTitle().utf8_string() << "\" left open";
          if (dlg->IsModal()) dlg->EndModal(wxID_CANCEL);
          guard->Stop();
        });
        guard->StartOnce(5000);
        // The timer is only a guard: it is released when the test program ends.
      }
    });
  };
}

// A button click as the toolkit sends it: the dialog's own handlers (OK validates
// and transfers, Help shows the page) run as they would for the user.
inline void click(wxDialog* dlg, int id)
{
  wxWindow* w = dlg->FindWindow(id);
  ASSERT_NE(w, nullptr) << "no control with id " << id;
  wxCommandEvent ev(wxEVT_BUTTON, id);
  ev.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(ev);
}

// The Escape key pressed in the dialog.
inline void escape(wxDialog* dlg)
{
  wxKeyEvent ev(wxEVT_CHAR_HOOK);
  ev.m_keyCode = WXK_ESCAPE;
  ev.SetEventObject(dlg);
  dlg->GetEventHandler()->ProcessEvent(ev);
}

// Types text into field id as the user would (a text-changed event follows).
inline void type(wxDialog* dlg, int id, const wxString& text)
{
  auto* t = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(id));
  ASSERT_NE(t, nullptr) << "no text field with id " << id;
  t->SetValue(text);
}

// Picks item `index` of the radio box, choice or list `id` as the user would: the
// control changes, then its selection event reaches the dialog. A radio button `id`
// is ticked (index is not used).
inline void pick(wxDialog* dlg, int id, int index = 0)
{
  wxWindow* w = dlg->FindWindow(id);
  ASSERT_NE(w, nullptr) << "no control with id " << id;
  wxEventType type = wxEVT_NULL;
  if (auto* r = dynamic_cast<wxRadioBox*>(w)) {
    r->SetSelection(index);
    type = wxEVT_RADIOBOX;
  } else if (auto* c = dynamic_cast<wxChoice*>(w)) {
    c->SetSelection(index);
    type = wxEVT_CHOICE;
  } else if (auto* l = dynamic_cast<wxListBox*>(w)) {
    l->SetSelection(index);
    type = wxEVT_LISTBOX;
  } else if (auto* b = dynamic_cast<wxRadioButton*>(w)) {
    b->SetValue(true);
    type = wxEVT_RADIOBUTTON;
    index = 1;
  }
  ASSERT_NE(type, wxEVT_NULL) << "control " << id << " is no radio box, choice, list or radio button";
  wxCommandEvent ev(type, id);
  ev.SetEventObject(w);
  ev.SetInt(index);
  w->GetEventHandler()->ProcessEvent(ev);
}

inline wxString fieldtext(wxDialog* dlg, int id)
{
  auto* t = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(id));
  return t ? t->GetValue() : wxString("<no field>");
}

}  // namespace vx::test
