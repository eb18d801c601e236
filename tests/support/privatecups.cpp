/*
 * Runs a throwaway cupsd for the tests and drives it through shell commands, whose exit codes and
 * text are the results. The constructor lays out a folder, writes both configuration files, spawns
 * the server and waits for its socket; CUPS_SERVER is saved and replaced after that, so a failed
 * start leaves it alone. addqueue must come before waitoutput, which polls the file the queue
 * prints to. PPDs made from drv: drivers go into a store shared by the whole process. The last
 * functions query a queue with ipptool and check PostScript with gs.
 */
#include "support/privatecups.h"

#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "devsupport/oracle.h"
#include "devsupport/textfile.h"

extern char** environ;

namespace vx::test {

namespace fs = std::filesystem;

namespace {

// Bounds a server whose test process died without running the destructor.
constexpr int kServerLifeSeconds = 300;  // the server ends by itself after this
constexpr double kStartSeconds = 60;     // generous: a loaded machine is slow

void writefile(const std::string& path, const std::string& text)
{
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // command started next reads the file.
  std::ofstream(path) << text;
}

}  // namespace

PrivateCups::PrivateCups()
{
  char tmpl[] = "/tmp/vxcupsXXXXXX";  // short: a unix socket path has at most 107 bytes
  if (!mkdtemp(tmpl)) {
    error = "no temporary folder";
    return;
  }
  dir_ = tmpl;
  // mkdtemp creates the folder with mode 0700, which shuts out every ordinary user but its owner.
  chmod(dir_.c_str(), 0755);  // the filters run as the lp user
  for (const char* d : {"spool", "cache", "state"}) {
    fs::create_directories(dir_ + "/" + d);
    // The umask can take bits away from a new folder, so the mode is set again explicitly.
    chmod((dir_ + "/" + d).c_str(), 0755);
  }
  socket_ = dir_ + "/cups.sock";
  writefile(dir_ + "/cupsd.conf", "Listen " + socket_ +
                                      "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                      "</Policy>\n");
  // FileDevice Yes is needed because cupsd otherwise refuses the file: devices that addqueue gives
  // its queues.
  writefile(dir_ + "/cups-files.conf", "FileDevice Yes\nServerRoot " + dir_ + "\nRequestRoot " + dir_ +
                                           "/spool\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ +
                                           "/state\nTempDir " + dir_ +
                                           "/spool\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                           "ErrorLog " + dir_ + "/error_log\nAccessLog " + dir_ +
                                           "/access_log\nPageLog " + dir_ + "/page_log\nSystemGroup root\n");
  // These strings must live until posix_spawn returns, since argv holds only pointers into them.
  const std::string life = std::to_string(kServerLifeSeconds);
  const std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
  // With -f cupsd stays in the foreground as the child of timeout; if it went to the background,
  // timeout would end and the wait below would take that for a dead server. pid_ is the process of
  // timeout, which passes a TERM on to cupsd.
  const char* argv[] = {"/usr/bin/timeout", "-s", "TERM", life.c_str(), "/usr/sbin/cupsd", "-f", "-c",
                        conf.c_str(), "-s", files.c_str(), nullptr};
  if (posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    // After a failed spawn the value of pid_ is unspecified; -1 keeps the destructor from
    // signalling it.
    pid_ = -1;
    error = "cupsd could not be started";
    return;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
  while (!fs::exists(socket_) && std::chrono::steady_clock::now() < until) {
    int status = 0;
    // WNOHANG makes this a mere look, so a server that dies early, say on a bad configuration, is
    // reported at once instead of after the full 60 seconds.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is reaped by now and its number may be given to another process, so it must not
      // be signalled later.
      pid_ = -1;
      error = "cupsd ended at once: " + dev::slurp(dir_ + "/error_log");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!fs::exists(socket_)) {
    // The process may still be running here: pid_ is kept so that the destructor stops it, while
    // error makes ok() false.
    error = "cupsd made no socket";
    return;
  }
  const char* old = std::getenv("CUPS_SERVER");
  // A variable that was unset and one that was empty are restored differently, hence the flag. The
  // text is copied before setenv, which may invalidate the pointer from getenv.
  hadserver_ = old != nullptr;
  if (old) oldserver_ = old;
  setenv("CUPS_SERVER", socket_.c_str(), 1);
  // The variable serves the child commands; libcups in this process may already have settled on a
  // server, so it is told directly.
  cupsSetServer(socket_.c_str());
}

PrivateCups::~PrivateCups()
{
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits at most 100 times 50 ms, about 5 seconds. Once the child is reaped, the next waitpid
    // returns -1 rather than 0, so the kill below is skipped.
    for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
  }
  if (hadserver_)
    setenv("CUPS_SERVER", oldserver_.c_str(), 1);
  else
    unsetenv("CUPS_SERVER");
  // Null sends libcups back to its default server, which is why the variable is restored first.
  cupsSetServer(nullptr);
  std::error_code ec;
  // The error_code form does not throw for a file system error, as a destructor must not. dir_ is
  // empty when mkdtemp failed.
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

// The command goes into the shell line as it stands, so callers quote their own arguments; its
// output is dropped.
int PrivateCups::run(const std::string& command) const
{
  return dev::runcommand("CUPS_SERVER='" + socket_ + "' timeout 60 " + command + " 2>&1").code;
}

namespace {

// The PPD files the server's driver helper made from drivers of its driver files (drv:),
// kept for the later queues of the test program in a folder of its own, removed when
// the program ends.
class MadePpds {
public:
  ~MadePpds()
  {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // The PPD kept for driver, or empty.
  std::string find(const std::string& driver) const
  {
    const auto at = made_.find(driver);
    // A file that has vanished counts as not kept, and addqueue then has the server make the PPD
    // again.
    return at != made_.end() && fs::exists(at->second) ? at->second : "";
  }
  void keep(const std::string& driver, const std::string& ppd)
  {
    char tmpl[] = "/tmp/vxppdXXXXXX";
    if (dir_.empty() && mkdtemp(tmpl)) dir_ = tmpl;
    // Without a folder nothing is kept, and later queues merely take the slower way.
    if (dir_.empty()) return;
    // The count of entries names the file: 0.ppd, then 1.ppd. A failed copy adds no entry, so its
    // number comes up again, and overwriting must be allowed.
    const std::string copy = dir_ + "/" + std::to_string(made_.size()) + ".ppd";
    std::error_code ec;
    if (fs::copy_file(ppd, copy, fs::copy_options::overwrite_existing, ec) && !ec) made_[driver] = copy;
  }

private:
  std::string dir_;
  std::map<std::string, std::string> made_;
};

MadePpds made;

}  // namespace

bool PrivateCups::addqueue(const std::string& name, const std::string& driver, bool isdefault)
{
  // The driver helper takes seconds to make a PPD on a loaded machine: the one it made
  // for the first queue of a driver is given to the later ones as a file.
  const std::string kept = driver.rfind("drv:", 0) == 0 ? made.find(driver) : "";
  std::string cmd = "lpadmin -p " + name + " -E -v file://" + output(name);
  if (!kept.empty())
    cmd += " -P '" + kept + "'";
  else if (driver.rfind("drv:", 0) == 0)
    cmd += " -m " + driver;
  else if (!driver.empty())
    cmd += " -P '" + driver + "'";
  if (run(cmd) != 0) return false;
  // The server stores a queue's PPD under its ServerRoot, which is dir_, so the copy is taken from
  // there once lpadmin has succeeded.
  if (kept.empty() && driver.rfind("drv:", 0) == 0) made.keep(driver, dir_ + "/ppd/" + name + ".ppd");
  return !isdefault || run("lpadmin -d " + name) == 0;
}

bool PrivateCups::alljobs(std::string& listed) const
{
  const dev::Run r = dev::runcommand("CUPS_SERVER='" + socket_ + "' timeout 60 lpstat -W all -o 2>&1");
  // Filled on failure too, when it holds the error text of lpstat.
  listed = r.out;
  return r.code == 0;
}

std::string PrivateCups::waitoutput(const std::string& name, double seconds) const
{
  // The file backend has written a job whole once the queue lists it no longer (lpstat
  // -o lists the jobs not completed).
  const std::string jobs = "CUPS_SERVER='" + socket_ + "' timeout 60 lpstat -o " + name + " 2>&1";
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code ec;
    // The size is looked at first because it is cheap: lpstat is started only once something has
    // been written, and a missing file just means another round.
    const std::uintmax_t size = fs::file_size(output(name), ec);
    if (!ec && size > 0) {
      const dev::Run r = dev::runcommand(jobs);
      // Errors of lpstat arrive in the same text, so only code 0 with no text at all means that no
      // job is left.
      if (r.code == 0 && r.out.empty()) return dev::slurp(output(name));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

std::string textonlyppd() { return std::string(VORIX_TEST_DATA) + "/output/print/textonly.ppd"; }
std::string laserppd() { return std::string(VORIX_TEST_DATA) + "/output/print/laser.ppd"; }
std::string smalla4ppd() { return std::string(VORIX_TEST_DATA) + "/output/print/smalla4.ppd"; }

std::string ippattribute(const PrivateCups& cups, const std::string& name, const std::string& attribute)
{
  // The socket path as the host of the printer's URI, every '/' escaped.
  std::string host;
  // /tmp/a/cups.sock becomes %2Ftmp%2Fa%2Fcups.sock; a bare slash would end the host part of the
  // URI.
  for (char c : cups.folder() + "/cups.sock") host += c == '/' ? std::string("%2F") : std::string(1, c);
  const std::string test = cups.folder() + "/query.test";
  // ipptool itself puts the URI from its command line in place of $uri.
  writefile(test, "{\nOPERATION Get-Printer-Attributes\nGROUP operation-attributes-tag\n"
                  "ATTR charset attributes-charset utf-8\nATTR language attributes-natural-language en\n"
                  "ATTR uri printer-uri $uri\nATTR keyword requested-attributes " +
                      attribute + "\nDISPLAY " + attribute + "\n}\n");
  dev::Run r =
      dev::runcommand("timeout 60 ipptool -t -v 'ipp://" + host + "/printers/" + name + "' '" + test + "' 2>&1");
  std::string out;
  std::istringstream lines(r.out);
  // ipptool shows an attribute as its name, a space and its type in brackets. Searching for the
  // name with " (" keeps media from matching media-default.
  for (std::string l; std::getline(lines, l);)
    if (l.find(attribute + " (") != std::string::npos) out += l + "\n";
  return out;
}

bool gsreads(const std::string& postscript, std::string* messages)
{
  char tmpl[] = "/tmp/vxgsXXXXXX";
  int fd = mkstemp(tmpl);
  if (fd < 0) return false;
  // mkstemp is used for the unique name; writefile opens the file again by that name.
  close(fd);
  writefile(tmpl, postscript);
  dev::Run r = dev::runcommand(std::string("timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage ") + tmpl +
                               " 2>&1");
  std::remove(tmpl);
  if (messages) *messages = r.out;
  // The text is searched as well as the exit state, so any output containing "Error" fails the
  // check.
  return r.ok && r.out.find("Error") == std::string::npos;
}

}  // namespace vx::test
