// The one seam through which the headless code reaches the user: a message box, a
// question, the error log, the busy cursor, the beep and a redraw request.
// The application installs the wx implementation at start-up; tests install a
// recorder with scripted answers. Before anything is installed a console fallback
// writes messages to standard error and answers every question with its default.
#pragma once

#include <string>

namespace vx {

// The title of every refusal and every failure, whoever shows it (a dialog's field, a
// path, a file that could not be opened, read or written, an import, a layer's message
// handed up to its caller): it calls for the error sign.
inline constexpr const char* kRefusalTitle = "Error";
// The title of a warning (a capacity reached, an import that goes on with less): it
// calls for the warning sign.
inline constexpr const char* kWarningTitle = "Warning";
// The title of the fill check's question: it calls for the warning sign.
inline constexpr const char* kProblemTitle = "Problem";

}  // namespace vx

namespace vx::ui {

enum class Ask { YesNo, YesNoCancel, OkCancel };
enum class Answer { Yes, No, Ok, Cancel };
// The sign of a message box: the one its title calls for (titlesign), or the one named.
enum class Icon { ByTitle, Information, Warning, Error };

// The sign a box's title calls for: the error sign for kRefusalTitle, the warning sign
// for kWarningTitle and kProblemTitle, the information sign for any other title.
Icon titlesign(const std::string& title);

class Backend {
public:
  virtual ~Backend() = default;
  // A modal box with an OK button.
  virtual void message(const std::string& title, const std::string& text) = 0;
  // The same box with the sign named; a backend that shows no signs shows the box.
  virtual void signedmessage(const std::string& title, const std::string& text, Icon icon) { message(title, text); }
  virtual Answer question(Ask kind, const std::string& title, const std::string& text) = 0;
  // The toolkit's error log (used while a window is being painted).
  virtual void log(const std::string& text) = 0;
  // Busy cursor on the program's windows; off restores each window's own cursor.
  virtual void busy(bool on) = 0;
  virtual void beep() = 0;
  // Ask the graphics window to draw the crystal again.
  virtual void redraw() = 0;
};

// Installs a backend (not owned); nullptr restores the console fallback.
void install(Backend* b);
Backend& backend();

// A box titled as the caller says, always shown at once. Its road (the whole rule is
// at msgbox, core/messages.h): every box titled other than "Message"; the refusals
// (ShowRefusal, dialogs/base/validators_data.h) and results of what the user has just
// asked for (dialogs, application commands, import readers); the notices shown at once
// by design (the space-group layer, the symmetry elements' duplicates, the movie
// writers). The notices of the layers that calculate, draw, read and write go through
// msgbox, which logs while painting, stays silent during a rotation or a drag and
// drops repeats (boxnow).
inline void message(const std::string& title, const std::string& text) { backend().message(title, text); }
// A box with the sign named (ByTitle: message).
inline void message(const std::string& title, const std::string& text, Icon icon)
{
  if (icon == Icon::ByTitle)
    backend().message(title, text);
  else
    backend().signedmessage(title, text, icon);
}
inline Answer question(Ask kind, const std::string& title, const std::string& text)
{
  return backend().question(kind, title, text);
}
inline void log(const std::string& text) { backend().log(text); }

}  // namespace vx::ui
