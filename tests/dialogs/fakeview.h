// The window half of a record dialog as the window-free tests drive it: the cases type
// into the adapter's copy themselves; a refused field is simulated by fieldsok.
#pragma once

#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"

namespace vx::test {

inline constexpr const char* kSaveQuestion = "Save changes to current form?";

class FakeView : public RecordView {
public:
  FakeView() = default;
  explicit FakeView(const char* q) : question(q) {}
  const char* question = kSaveQuestion;
  bool fieldsok = true;
  int shows = 0;
  bool ReadFields() override { return fieldsok; }
  void ShowFields() override { shows++; }
  bool AskSave() override
  {
    if (sb.nosave) return true;
    return ui::question(ui::Ask::YesNo, "Save Changes", question) == ui::Answer::Yes;
  }
};

}  // namespace vx::test
