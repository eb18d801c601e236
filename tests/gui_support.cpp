#include "gui_support.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
// After the toolkit's box, on which it builds.
#include <wx/generic/msgdlgg.h>

namespace vx::test {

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
  expected_.pop_front();
  EXPECT_EQ(title, e.title);
  if (!e.text.empty()) {
    EXPECT_EQ(text, e.text);
  }
  if (e.act) e.act(dlg);
  return e.answer;
}

std::string typenamed(const std::type_info& type)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string kindof(const wxWindow* w) { return wxString(w->GetClassInfo()->GetClassName()).utf8_string(); }

}  // namespace vx::test
