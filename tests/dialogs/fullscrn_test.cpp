// "Fullscreen Options": each button ends the box with its own code, Continue with OK.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

TEST(FullScreenOptions, EachButtonEndsTheBoxWithItsCode)
{
  struct Row {
    int id, code;
  } rows[] = {{kFullRotateXId, 1},    {kFullRotateYId, 2},   {kFullRotateZId, 3},     {kFullScaleUpId, 4},
              {kFullScaleDownId, 5},  {kFullCloserId, 6},    {kFullFurtherId, 7},     {kFullMoreStereoId, 8},
              {kFullLessStereoId, 9}, {kFullQuitId, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Cfullscrn dlg;
    ModalScript script;
    script.expect("Fullscreen Options", "", wxID_NONE, live([&r](wxDialog* d) { click(d, r.id); }));
    int code = kFullNone;
    EXPECT_FALSE(dlg.RunDialog(code, nullptr));
    EXPECT_EQ(code, r.code);
  }
  Cfullscrn dlg;
  ModalScript script;
  script.expect("Fullscreen Options", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
  int code = kFullNone;
  EXPECT_TRUE(dlg.RunDialog(code, nullptr));
  EXPECT_EQ(code, kFullNone);
}

// The keys beside the buttons are named as the window takes them: Shift with the capital
// letter of the key, the same way for the three axes.
TEST(FullScreenOptions, TheRotateKeysAreNamedAlike)
{
  Cfullscrn dlg;
  ModalScript script;
  std::vector<std::string> texts;
  script.expect("Fullscreen Options", "", wxID_NONE, live([&texts](wxDialog* d) {
                  for (wxWindow* w : d->GetChildren())
                    if (auto* t = dynamic_cast<wxStaticText*>(w)) texts.push_back(t->GetLabel().ToStdString());
                  click(d, wxID_OK);
                }));
  int code = kFullNone;
  EXPECT_TRUE(dlg.RunDialog(code, nullptr));
  for (const char* key : {"SHIFT-X", "SHIFT-Y", "SHIFT-Z"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), key), texts.end()) << key;
  for (const std::string& t : texts) {
    if (t.rfind("SHIFT-", 0) == 0 && t.size() > 6 && std::isalpha(static_cast<unsigned char>(t[6]))) {
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(t[6]))) << t;
    }
  }
}

}  // namespace vx::test
