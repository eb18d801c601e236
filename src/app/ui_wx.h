// The wx implementation of the user seam: modal message boxes and questions (the
// program's own boxes, ShowMessageBox), the toolkit's error log, the busy cursor on
// the program's windows and the beep.
#pragma once

#include "core/ui.h"

namespace vx {

class WxUi : public ui::Backend {
public:
  void message(const std::string& title, const std::string& text) override;
  void signedmessage(const std::string& title, const std::string& text, ui::Icon icon) override;
  ui::Answer question(ui::Ask kind, const std::string& title, const std::string& text) override;
  void log(const std::string& text) override;
  void busy(bool on) override;
  void beep() override;
  void redraw() override;
};

// The one instance the application installs at start-up.
WxUi& wxui();

}  // namespace vx
