// A private print server for the printing tests: cupsd started in a temporary folder,
// listening only on a unix socket there, with queues that write their jobs to files
// in the same folder. The test process's libcups and the CUPS commands the tests run
// reach it through CUPS_SERVER. The server is bounded in time (timeout) and stopped by
// its process id when the object goes.
#pragma once

#include <string>

#include <sys/types.h>

namespace vx::test {

class PrivateCups {
public:
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // False, with the reason in error, when the server did not come up.
  bool ok() const { return pid_ > 0 && error.empty(); }
  std::string error;

  // Adds queue name on the device file:///FOLDER/name.out with a driver: kPostScript
  // (the generic PostScript printer), a PPD file, or empty for a raw queue. True when
  // lpadmin succeeded; isdefault makes it the default destination. The PPD the server
  // makes for the first queue of a driver of its driver files (drv:) in the test
  // program is given to the later ones as a file.
  bool addqueue(const std::string& name, const std::string& driver, bool isdefault);
  static constexpr const char* kPostScript = "drv:///sample.drv/generic.ppd";
  // Where queue name writes its jobs.
  std::string output(const std::string& name) const { return dir_ + "/" + name + ".out"; }
  // Waits, at most seconds (generous: a loaded machine is slow), until output(name)
  // holds a complete job (non-empty, and the queue lists no job left to finish) and
  // returns its text; empty when none came.
  std::string waitoutput(const std::string& name, double seconds = 60) const;
  // The jobs the server knows of, completed or not (lpstat -W all -o), one a line, in
  // listed; false when lpstat gave no answer.
  bool alljobs(std::string& listed) const;
  // Runs a shell command with CUPS_SERVER set to this server, bounded to 60 s.
  int run(const std::string& command) const;

  const std::string& folder() const { return dir_; }

private:
  std::string dir_;
  std::string socket_;
  pid_t pid_ = -1;
  std::string oldserver_;
  bool hadserver_ = false;
};

// A printer that takes text alone: it does not list PostScript among its formats.
std::string textonlyppd();
// A PostScript laser printer that prints only inside its imageable area: on A4 from
// 12.00 to 583.08 points across and from 12.12 to 829.68 up (kLaserA4).
std::string laserppd();
struct ImageableArea {
  double left, bottom, right, top;  // points from the sheet's lower left corner
};
inline constexpr ImageableArea kLaserA4 = {12.00, 12.12, 583.08, 829.68};
// A PostScript printer with two papers of the A4 sheet (595 x 842 points): A4, with
// the laser printer's imageable area (kLaserA4), and A4 (Small), its PPD name A4Small,
// with the imageable area kSmallA4.
std::string smalla4ppd();
inline constexpr ImageableArea kSmallA4 = {28, 30, 566, 811};

// The server's own answer to an IPP Get-Printer-Attributes for one attribute of
// queue name (ipptool over the unix socket): the text ipptool displays.
std::string ippattribute(const PrivateCups& cups, const std::string& name, const std::string& attribute);

// True when gs reads the PostScript text without an error (nullpage device).
bool gsreads(const std::string& postscript, std::string* messages = nullptr);

}  // namespace vx::test
