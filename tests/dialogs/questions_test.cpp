// The save-changes question and the OK/Cancel question with Help.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/stattext.h>

#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/validators_data.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr const char* kAsk = "Save changes to current fill?";

// Answers the save-changes dialog: tick the box or not, then press a button or Escape.
std::function<void(wxDialog*)> answer(bool tick, int button)
{
  return live([tick, button](wxDialog* d) {
    auto* msg = control<wxStaticText>(d, Csavechange::kIdMessage);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->GetLabel(), kAsk);
    auto* box = control<wxCheckBox>(d, Csavechange::kIdOmit);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "In future, omit 'Save Changes' queries");
    EXPECT_FALSE(box->GetValue());
    box->SetValue(tick);
    if (button == WXK_ESCAPE)
      escape(d);
    else
      click(d, button);
  });
}

}  // namespace

TEST(SaveChanges, TurnedOffQuestionsSaveWithoutAsking)
{
  sb.nosave = 1;
  ModalScript script;  // any dialog fails the test
  EXPECT_TRUE(ShowSaveChanges(nullptr, kAsk));
  EXPECT_EQ(sb.nosave, 1);
}

TEST(SaveChanges, AnswersAndTheOmitBox)
{
  struct Row { bool tick; int button; bool save; int nosave; };
  const Row rows[] = {
      {false, wxID_OK, true, 0},       // Yes
      {true, wxID_OK, true, 1},        // tick + Yes turns the questions off
      {true, wxID_CANCEL, false, 0},   // tick + No: the box is not taken
      {false, wxID_CANCEL, false, 0},  // No
      {true, WXK_ESCAPE, false, 0},    // Escape counts as No
  };
  for (const Row& r : rows) {
    sb.nosave = 0;
    ModalScript script;
    script.expect("Save Changes", "", wxID_NONE, answer(r.tick, r.button));
    EXPECT_EQ(ShowSaveChanges(nullptr, kAsk), r.save) << r.tick << " " << r.button;
    EXPECT_EQ(sb.nosave, r.nosave) << r.tick << " " << r.button;
  }
  sb.nosave = 0;
}

TEST(HelpQuestion, HelpShowsTheKeyedPageAndOkAnswers)
{
  std::vector<std::string> pages;
  SetHelpDisplay([&](const wxString& page) { pages.push_back(page.utf8_string()); });
  Chelpdialog dlg;
  ModalScript script;
  script.expect("VORIX", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(d->GetParent(), nullptr);
                  auto* text = control<wxStaticText>(d, Chelpdialog::kIdQuestion);
                  ASSERT_NE(text, nullptr);
                  EXPECT_EQ(text->GetLabel(), "Read archive values from DERODA and DEFAULTS files?");
                  // Centred on the screen.
                  wxRect screen = wxDisplay(d).GetGeometry();
                  wxRect r = d->GetRect();
                  EXPECT_NEAR(r.x + r.width / 2, screen.x + screen.width / 2, 2);
                  EXPECT_NEAR(r.y + r.height / 2, screen.y + screen.height / 2, 2);
                  click(d, kIdHelp);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_OK);
                }));
  EXPECT_TRUE(dlg.RunDialog(nullptr, "Read archive values from DERODA and DEFAULTS files?", "STR_SETTINGSFILES"));
  SetHelpDisplay({});
  EXPECT_EQ(pages, std::vector<std::string>{"hidd_settingsfiles.htm"});
}

TEST(HelpQuestion, CancelAnswersFalse)
{
  Chelpdialog dlg;
  ModalScript script;
  script.expect("VORIX", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_CANCEL); }));
  EXPECT_FALSE(dlg.RunDialog(nullptr, "Write archive values to DERODA and DEFAULTS files?", "STR_SETTINGSFILES"));
}

// The program's message and question boxes are at least as wide as their titles need
// (the title's text and the title bar's buttons): a box with a long title and a short
// text shows the whole title. The answers are those of the buttons.
TEST(MessageBoxes, AsWideAsTheirTitles)
{
  struct Row {
    const char* title;
    const char* text;
    std::function<void()> show;
  } rows[] = {
      {kRefusalTitle, "'' is invalid", [] { ui::message(kRefusalTitle, "'' is invalid"); }},
      {"Save changes to file:", "cube.vxm",
       [] { EXPECT_EQ(ui::question(ui::Ask::YesNoCancel, "Save changes to file:", "cube.vxm"), ui::Answer::No); }},
      {"Centering and Displacement", "x",
       [] { EXPECT_EQ(ShowMessageBox("x", "Centering and Displacement", wxOK | wxCANCEL), wxCANCEL); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    ModalScript script;
    int want = 0, width = 0, text = 0;
    script.expect(r.title, r.text, std::string(r.title) == "Save changes to file:" ? wxID_NO : wxID_CANCEL,
                  [&](wxDialog* d) {
                    want = TitleWidth(d, d->GetTitle());
                    text = DialogTextWidth(d, d->GetTitle());
                    width = d->GetSize().x;
                  });
    r.show();
    EXPECT_GT(want, text + 80) << "room for the title bar's buttons";
    EXPECT_GE(width, want);
  }
}

// The box answers with the button pressed; Escape answers Cancel, as the system's box
// did, also where the box has no Cancel button.
TEST(MessageBoxes, AnswersOfTheButtonsAndEscape)
{
  // clang-format off
  struct Row {
    ui::Ask kind;
    int press;  // a button's id, or WXK_ESCAPE
    ui::Answer answer;
  } rows[] = {
      {ui::Ask::YesNo, wxID_YES, ui::Answer::Yes},          {ui::Ask::YesNo, wxID_NO, ui::Answer::No},
      {ui::Ask::YesNo, WXK_ESCAPE, ui::Answer::Cancel},     {ui::Ask::YesNoCancel, wxID_CANCEL, ui::Answer::Cancel},
      {ui::Ask::YesNoCancel, WXK_ESCAPE, ui::Answer::Cancel}, {ui::Ask::OkCancel, wxID_OK, ui::Answer::Ok},
      {ui::Ask::OkCancel, WXK_ESCAPE, ui::Answer::Cancel},
  };
  // clang-format on
  for (const Row& r : rows) {
    ModalScript script;
    script.expect("Question", "Go on?", wxID_NONE, live([&r](wxDialog* d) {
                    if (r.press == WXK_ESCAPE)
                      escape(d);
                    else
                      click(d, r.press);
                  }));
    EXPECT_EQ(ui::question(r.kind, "Question", "Go on?"), r.answer) << r.press;
  }
}

// No box stands on the screen untitled: a question or message given no title (as most
// questions are asked) is titled with the program's name, as it shows in the window
// manager's title bar; a box given a title keeps it.
TEST(MessageBoxes, AnUntitledBoxShowsTheProgramsName)
{
  struct Row {
    const char* title;  // as the window shows it
    const char* text;
    std::function<void()> show;
  } rows[] = {
      {"VORIX", "Save current orientation as inital rotations ?",
       [] { ui::question(ui::Ask::YesNoCancel, "", "Save current orientation as inital rotations ?"); }},
      {"VORIX", "Are you sure you want to quit VORIX? ",
       [] { ui::question(ui::Ask::YesNo, "", "Are you sure you want to quit VORIX? "); }},
      {"VORIX", "Only bitmap PICTS can be written in 3D mode",
       [] { ui::message("", "Only bitmap PICTS can be written in 3D mode"); }},
      {"VORIX", "Go on?", [] { ShowMessageBox("Go on?", "", wxOK | wxCANCEL); }},
      {"Save changes to file:", "cube.vxm",
       [] { ui::question(ui::Ask::YesNoCancel, "Save changes to file:", "cube.vxm"); }},
      {"Message", "No section corners", [] { ui::message("Message", "No section corners"); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ModalScript script;
    script.expect(r.title, r.text, wxID_CANCEL);
    r.show();
    EXPECT_EQ(script.shown(), 1);
  }
}

}  // namespace vx::test
