/*
 * Programs run along two paths. runpython writes the text to a temporary file and starts a new
 * interpreter through runcommand; runpythonkept splits the arguments itself and sends program and
 * words over a socket to one long-lived interpreter, started at the first request. When the
 * arguments need a shell or the exchange fails, the second path falls back to the first. Either
 * way the caller gets a Run, and numbers can turn its output into values.
 */
#include "devsupport/oracle.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>

#include "devsupport/textfile.h"

namespace vx::dev {

Run runcommand(const std::string& cmd)
{
  Run r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // The output is read to its end first, since a command blocked on a full pipe would never finish
  // and pclose waits for it.
  int st = pclose(p);
  // Only a normal exit carries a code: exit 3 gives 3, while a shell ended by a signal gives -1.
  r.code = st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.ok = r.code == 0;
  return r;
}

// Multiplies all pairs until a pass adds nothing; wrap() folds translations back into the cell, so
// the set stays finite. One fourfold rotation grows from 1 to 2 to 4 operations, and the third
// pass finds nothing new.
const char* const kPyGroupClosure = R"PY(
def close(ops):
    group = {o.wrap().triplet(): o.wrap() for o in ops}
    while True:
        new = {}
        for x in list(group.values()):
            for y in list(group.values()):
                z = (x * y).wrap()
                if z.triplet() not in group:
                    new[z.triplet()] = z
        if not new:
            return group
        group.update(new)
)PY";

Run runpython(const std::string& program, const std::string& args)
{
  std::string path = (std::filesystem::temp_directory_path() / "vorix-oracle-XXXXXX").string();
  // mkstemp fills in the X's within path and creates the file, which reserves the name; spill
  // opens it again by that name, so the descriptor can be closed.
  int fd = mkstemp(path.data());
  if (fd < 0) return {};
  close(fd);
  Run r;
  if (spill(path, program)) r = runcommand("/usr/bin/python3 '" + path + "' " + args);
  std::remove(path.c_str());
  return r;
}

namespace {

// The words of a shell argument list made of bare words and single-quoted parts;
// nothing when it holds anything else the shell would interpret.
std::optional<std::vector<std::string>> shellwords(const std::string& args)
{
  std::vector<std::string> words;
  std::string word;
  // Tells an empty quoted word from no word at all: a'b c' '' gives two words, "ab c" and an empty
  // one, while extra blanks give none.
  bool inword = false;
  for (std::size_t i = 0; i < args.size(); i++) {
    const char c = args[i];
    if (c == ' ' || c == '\t') {
      if (inword) words.push_back(word);
      word.clear();
      inword = false;
    } else if (c == '\'') {
      const std::size_t end = args.find('\'', i + 1);
      if (end == std::string::npos) return std::nullopt;
      word.append(args, i + 1, end - i - 1);
      i = end;
      inword = true;
    } else if (std::strchr("\"`$\\<>|&;()*?[]{}!#~\n", c)) {
      return std::nullopt;
    } else {
      word += c;
      inword = true;
    }
  }
  if (inword) words.push_back(word);
  return words;
}

// The kept Python process. Requests and replies go over one socket, the process's
// standard input: a request is a line "PROGRAMLENGTH WORDLENGTH..." and the program's
// text and words, a reply a line "CODE LENGTH" and the output. Its own standard output
// is standard error, so that nothing a program writes past sys.stdout reaches the
// socket. It ends at the end of its input: when this program closes the socket or ends.
const char* const kKeptServer = R"PY(
import io, os, sys, traceback
link = os.fdopen(0, 'rb')
reply = os.fdopen(os.dup(0), 'wb')
os.dup2(2, 1)
def readall(n):
    data = link.read(n)
    if len(data) < n:
        sys.exit(0)
    return data
while True:
    line = link.readline()
    if not line.endswith(b'\n'):
        sys.exit(0)
    sizes = [int(x) for x in line.split()]
    program = readall(sizes[0]).decode()
    sys.argv = ['oracle'] + [readall(n).decode() for n in sizes[1:]]
    out = io.StringIO()
    code = 0
    sys.stdout = out
    try:
        exec(compile(program, 'oracle', 'exec'), {'__name__': '__main__', '__builtins__': __builtins__})
    except SystemExit as e:
        if e.code is None:
            code = 0
        elif isinstance(e.code, int):
            code = e.code & 0xFF
        else:
            print(e.code, file=sys.stderr)
            code = 1
    except BaseException:
        traceback.print_exc()
        code = 1
    finally:
        sys.stdout = sys.__stdout__
        sys.stderr.flush()
    data = out.getvalue().encode()
    head = ('%d %d\n' % (code, len(data))).encode()
    reply.write(head + data)
    reply.flush()
)PY";

class KeptPython {
public:
  ~KeptPython() { stop(); }

  // The program's run, or nothing when the process could not be started or reached.
  std::optional<Run> run(const std::string& program, const std::vector<std::string>& words)
  {
    // Held for the whole exchange, so that replies on the one socket cannot be mixed up between
    // threads.
    std::lock_guard<std::mutex> hold(lock_);
    if (sock_ < 0 && !start()) return std::nullopt;
    // Lengths are in bytes, because the server reads bytes and decodes afterwards. The program "x
    // = 1" with words a and bc is sent as "5 1 2", a newline, then "x = 1abc".
    std::string request = std::to_string(program.size());
    for (const std::string& w : words) {
      request += ' ';
      request += std::to_string(w.size());
    }
    request += '\n';
    request += program;
    for (const std::string& w : words) request += w;
    Run r;
    std::string head;
    // After a broken exchange the position in the stream is unknown, so the process is dropped;
    // the next call starts a new one.
    if (!sendall(request) || !readline(head)) {
      stop();
      return std::nullopt;
    }
    long long code = 0, length = 0;
    if (std::sscanf(head.c_str(), "%lld %lld", &code, &length) != 2 || length < 0 ||
        !readexactly(static_cast<std::size_t>(length), r.out)) {
      stop();
      return std::nullopt;
    }
    r.code = static_cast<int>(code);
    r.ok = r.code == 0;
    return r;
  }

private:
  bool start()
  {
    int sv[2];
    // Close-on-exec keeps other child processes from inheriting our end, which would hide the end
    // of input from the server. The copy that dup2 makes as descriptor 0 loses the flag and so
    // survives the exec.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, sv[1], 0);
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>("-c"), const_cast<char*>(kKeptServer), nullptr};
    const int err = posix_spawn(&pid_, "/usr/bin/python3", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    // With our copy of the child's end closed, recv reports the end of the stream if the process
    // dies.
    close(sv[1]);
    if (err != 0) {
      close(sv[0]);
      pid_ = -1;
      return false;
    }
    sock_ = sv[0];
    return true;
  }

  void stop()
  {
    // The socket must close before the wait: the server ends only when its input does, so waiting
    // first would hang.
    if (sock_ >= 0) close(sock_);
    sock_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
    buffer_.clear();
  }

  bool sendall(const std::string& data)
  {
    for (std::size_t at = 0; at < data.size();) {
      // MSG_NOSIGNAL turns a write to a dead process into an error return instead of a SIGPIPE
      // that would end this program. send may also take only part of the data, hence the loop.
      const ssize_t n = send(sock_, data.data() + at, data.size() - at, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      at += static_cast<std::size_t>(n);
    }
    return true;
  }

  bool fill()
  {
    char buf[65536];
    for (;;) {
      const ssize_t n = recv(sock_, buf, sizeof buf, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      buffer_.append(buf, static_cast<std::size_t>(n));
      return true;
    }
  }

  bool readline(std::string& line)
  {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos)
      if (!fill()) return false;
    line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return true;
  }

  bool readexactly(std::size_t n, std::string& out)
  {
    while (buffer_.size() < n)
      if (!fill()) return false;
    out = buffer_.substr(0, n);
    buffer_.erase(0, n);
    return true;
  }

  std::mutex lock_;
  int sock_ = -1;
  pid_t pid_ = -1;
  // Bytes received but not yet used: the read that completes the head line may bring part of the
  // output, which readexactly then takes from here.
  std::string buffer_;
};

}  // namespace

Run runpythonkept(const std::string& program, const std::string& args)
{
  static KeptPython kept;
  if (const auto words = shellwords(args))
    if (auto r = kept.run(program, *words)) return *r;
  return runpython(program, args);
}

std::vector<double> numbers(const std::string& text)
{
  std::vector<double> v;
  std::istringstream in(text);
  // "1 2.5 x 3" gives 1 and 2.5.
  for (double x; in >> x;) v.push_back(x);
  return v;
}

}  // namespace vx::dev
