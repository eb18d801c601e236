/*
 * Words the refusal of paths too long to keep, opens regular files without waiting, and makes
 * temporary files. A stream handed out belongs to the caller, who must close it; when no stream
 * can be made, the descriptor is closed here.
 */
#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/cstrings.h"
#include "core/state_block.h"
#include "core/textutil.h"

namespace vx {

std::string pathrefusaltext(const std::string& path, int capacity)
{
  // One byte goes to the closing zero: a capacity of 256 takes 255 characters and refuses 256.
  const int room = capacity - 1;
  if (static_cast<int>(path.size()) <= room) return {};
  return strformat("Path of %d characters is too long to be kept (at most %d):\n%s", static_cast<int>(path.size()),
                   room, textstart(path).c_str());
}

std::string pathrefusaltext(const std::string& path)
{
  return pathrefusaltext(path, static_cast<int>(sizeof(sb.datapath.s)));
}

std::FILE* openregular(const char* path, const char* mode)
{
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The open descriptor is tested, not the path, so the file checked is the very one read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close, which may itself change errno.
    errno = EINVAL;
    return nullptr;
  }
  // Back to blocking reads: a regular file never waits, and stdio expects them.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* fp = ::fdopen(fd, mode);
  if (!fp) ::close(fd);
  return fp;
}

std::string maketempfile(const char* stem, const char* suffix, std::FILE** file, const char* mode)
{
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/" + stem + "XXXXXX" + suffix;
  // mkstemps writes the six characters over the X's inside path itself, and needs the suffix
  // length to find them.
  const int fd = ::mkstemps(path.data(), static_cast<int>(std::strlen(suffix)));
  if (fd < 0) return {};
  if (!file) {
    ::close(fd);
    return path;
  }
  *file = ::fdopen(fd, mode);
  if (!*file) {
    ::close(fd);
    std::remove(path.c_str());
    return {};
  }
  return path;
}

}  // namespace vx
