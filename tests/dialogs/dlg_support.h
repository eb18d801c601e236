// Helpers of the dialog tests: a dialog really shown by its modal loop, driven by
// events as the user would (set fields, click buttons, press Escape).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "gui_support.h"

namespace vx::test {

// Action for ModalScript::expect with the answer wxID_NONE: the hook then lets the
// dialog show itself, and f runs inside its modal loop. The dialog is guarded from
// before its loop runs (guarddialog): when f never begins, or leaves the dialog open,
// the dialog is cancelled after a few seconds so that a faulty test fails instead of
// hanging.
inline std::function<void(wxDialog*)> live(std::function<void(wxDialog*)> f)
{
  return [f](wxDialog* dlg) {
    guarddialog(dlg);
    dlg->CallAfter([dlg, f] {
      guardbegin(dlg);
      f(dlg);
      guardend(dlg);
    });
  };
}

// Shows a Dlg titled `title` by its RunDialog(nullptr), with act run inside its modal
// loop; the boxes act opens are answered in the order of `after`. What RunDialog returns.
template <class Dlg>
int rundialog(const std::string& title, std::function<void(wxDialog*)> act,
              const std::vector<ExpectedModal>& after = {})
{
  Dlg dlg;
  ModalScript script;
  script.expect(title, "", wxID_NONE, live(std::move(act)));
  for (auto& e : after) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(nullptr);
}

// Two face names for the font pop-ups, "Alpha Mono" and "Beta Mono".
inline wxArrayString twofaces()
{
  wxArrayString a;
  for (const char* n : {"Alpha Mono", "Beta Mono"}) a.Add(n);
  return a;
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
  auto* t = control<wxTextCtrl>(dlg, id);
  ASSERT_NE(t, nullptr);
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
  auto* t = control<wxTextCtrl>(dlg, id);
  return t ? t->GetValue() : wxString("<no field>");
}

// --- reading the controls -------------------------------------------------------------

// The text a control shows: a static text's, a button's or a box's label.
inline wxString label(wxDialog* dlg, int id)
{
  wxWindow* w = dlg->FindWindow(id);
  return w ? w->GetLabel() : wxString("<no control>");
}

// The item picked in the radio box, choice or list id (wxNOT_FOUND for none).
inline int selection(wxDialog* dlg, int id)
{
  wxWindow* w = dlg->FindWindow(id);
  if (auto* r = dynamic_cast<wxRadioBox*>(w)) return r->GetSelection();
  if (auto* c = dynamic_cast<wxChoice*>(w)) return c->GetSelection();
  if (auto* l = dynamic_cast<wxListBox*>(w)) return l->GetSelection();
  ADD_FAILURE() << "control " << id << " is no radio box, choice or list";
  return wxNOT_FOUND;
}

// Whether the check box or radio button id is ticked.
inline bool ticked(wxDialog* dlg, int id)
{
  wxWindow* w = dlg->FindWindow(id);
  if (auto* c = dynamic_cast<wxCheckBox*>(w)) return c->GetValue();
  if (auto* r = dynamic_cast<wxRadioButton*>(w)) return r->GetValue();
  ADD_FAILURE() << "control " << id << " is no check box or radio button";
  return false;
}

// Ticks or clears the check box id (no event: the dialog reads it when it takes its fields).
inline void tick(wxDialog* dlg, int id, bool on)
{
  if (wxCheckBox* c = checkbox(dlg, id)) c->SetValue(on);
}

// The dialog's list: the one list box among its controls (a failure when there is
// none or more than one).
inline wxListBox* listof(wxDialog* dlg)
{
  std::vector<wxListBox*> found;
  std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
    for (wxWindow* child : w->GetChildren()) {
      if (auto* l = dynamic_cast<wxListBox*>(child)) found.push_back(l);
      walk(child);
    }
  };
  walk(dlg);
  EXPECT_EQ(found.size(), 1u) << "dialog \"" << dlg->GetTitle().utf8_string() << "\" has " << found.size() << " lists";
  return found.empty() ? nullptr : found.front();
}

// A double click on the dialog's list as the toolkit sends it, on line `line` (picked
// first) or, without one, on the line picked already.
inline void doubleclick(wxDialog* dlg, int line = -1)
{
  wxListBox* list = listof(dlg);
  ASSERT_NE(list, nullptr);
  wxCommandEvent ev(wxEVT_LISTBOX_DCLICK, list->GetId());
  ev.SetEventObject(list);
  if (line >= 0) {
    list->SetSelection(line);
    ev.SetInt(line);
  }
  list->GetEventHandler()->ProcessEvent(ev);
}

}  // namespace vx::test
