// The program's message boxes carry the sign of their kind: the error sign for a
// refusal or a failure ("Error"), the warning sign for a warning ("Warning") and the
// fill check's question ("Problem"), the information sign for a notice; a sign named
// by the caller stands whatever the title.
#include <string>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "core/messages.h"
#include "core/ui.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// Answers the box titled title after checking its sign.
void expectsign(ModalScript& script, const std::string& title, const std::string& text, long sign)
{
  script.expect(title, text, wxID_OK, [sign, text](wxDialog* box) {
    auto* message = dynamic_cast<wxMessageDialogBase*>(box);
    ASSERT_NE(message, nullptr) << text;
    EXPECT_EQ(message->GetMessageDialogStyle() & wxICON_MASK, sign) << text;
  });
}

}  // namespace

TEST(MessageBoxSigns, EachBoxShowsTheSignOfItsKind)
{
  const struct {
    const char* title;
    ui::Icon named;
    long sign;  // the toolkit's flag the box must carry
  } rows[] = {
      {kRefusalTitle, ui::Icon::ByTitle, wxICON_ERROR},
      {kWarningTitle, ui::Icon::ByTitle, wxICON_WARNING},
      {kProblemTitle, ui::Icon::ByTitle, wxICON_WARNING},
      {kMessageTitle, ui::Icon::ByTitle, wxICON_INFORMATION},
      {"", ui::Icon::ByTitle, wxICON_INFORMATION},
      // A refused value keeps the title "Error" under the warning sign, as every
      // dialog's field shows it.
      {kRefusalTitle, ui::Icon::Warning, wxICON_WARNING},
      {kMessageTitle, ui::Icon::Error, wxICON_ERROR},
      {kWarningTitle, ui::Icon::Information, wxICON_INFORMATION},
  };
  for (const auto& r : rows) {
    const std::string text = std::string("a box titled '") + r.title + "'";
    SCOPED_TRACE(text);
    ModalScript script;
    expectsign(script, *r.title ? r.title : kProgramName, text, r.sign);
    ui::message(r.title, text, r.named);
    EXPECT_EQ(script.shown(), 1);
  }
  // The boxes the core shows through its own helpers take the same road.
  ModalScript script;
  expectsign(script, "Message", "a notice", wxICON_INFORMATION);
  msgbox("a notice");
  EXPECT_EQ(script.shown(), 1);
}

}  // namespace vx::test
