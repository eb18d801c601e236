#include "devsupport/oracle.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  int st = pclose(p);
  r.code = st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.ok = r.code == 0;
  return r;
}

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
  int fd = mkstemp(path.data());
  if (fd < 0) return {};
  close(fd);
  Run r;
  if (spill(path, program)) r = runcommand("/usr/bin/python3 '" + path + "' " + args);
  std::remove(path.c_str());
  return r;
}

std::vector<double> numbers(const std::string& text)
{
  std::vector<double> v;
  std::istringstream in(text);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

}  // namespace vx::dev
