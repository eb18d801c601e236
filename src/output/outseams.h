// What the file and printer writers need of the user beyond core/ui.h: the save file
// chooser, the clipboard and the progress box. The application installs the wx
// versions at start-up; tests and the developer tools install their own. An empty
// seam behaves as a user who cancels: no file is chosen, nothing reaches the
// clipboard, no progress is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct OutSeams {
  // Save chooser of a writer: title ("Write an EPS File"), folder offered (sb.lastdir),
  // proposed name ("quartz.eps": outputname), extension without the point, filter in the
  // toolkit's form ("EPS files (*.eps)|*.eps;*.eps"). The chooser asks before an
  // existing file is replaced. False when cancelled; path holds the chosen file.
  std::function<bool(const std::string& title, const std::string& folder, const std::string& name,
                     const std::string& ext, const std::string& filter, std::string& path)>
      savefile;
  // Save chooser of the QuickTime movie: prompt ("Enter movie file name:"), folder
  // offered, proposed name ("quartz.mov"). The chosen path, empty when cancelled; none
  // (nullopt) when the chooser refused the path chosen and has shown why.
  std::function<std::optional<std::string>(const std::string& prompt, const std::string& folder,
                                           const std::string& name)>
      moviefile;
  // Puts a picture on the clipboard: the PICT bytes (without the 512-byte file header)
  // and, when not empty, the bytes of a PNG image of it for programs that do not read
  // PICT. True when the clipboard took it.
  std::function<bool(const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png)> clipboard;
  // Progress box of a long output: shown with a title, a message and the maximum
  // value; each update sets the value and the message and returns false when the
  // user asked to stop; end takes it down.
  std::function<void(const std::string& title, const std::string& message, int maximum)> progressbegin;
  std::function<bool(int value, const std::string& message)> progressupdate;
  std::function<void()> progressend;
};

// The installed seams (empty until something installs them).
OutSeams& outseams();

// The progress box of a long output through the seams, up for the lifetime of the
// object (taken down on every exit): shown at once with its title, message and
// maximum; update sets the value and the message and is false once the user has
// asked to stop. Without the seams nothing is shown and update is always true.
class ProgressBox {
public:
  ProgressBox(const std::string& title, const std::string& message, int maximum);
  ~ProgressBox();
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;
  bool update(int value, const std::string& message);
};

// The name an output's save chooser proposes: the data set's file name (dataname) with
// the output's extension in place of its own ("quartz.vxm", "eps": "quartz.eps"),
// "untitled.eps" while the data set has no name.
std::string outputname(const std::string& ext);

// Asks through the save chooser, proposing outputname(ext); false (nothing chosen)
// when no chooser is installed.
bool choosesavefile(const std::string& title, const std::string& ext, const std::string& filter, std::string& path);

}  // namespace vx
