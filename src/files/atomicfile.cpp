#include "files/atomicfile.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

// Mode of a new file: that of the file it replaces, else the usual rw-r--r-- less the
// user's umask (mkstemp itself creates 0600).
mode_t newmode(const std::string& path)
{
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(const char* path) : path_(path ? path : "")
{
  if (path_.empty()) return;
  std::string tmpl = path_ + ".tmpXXXXXX";
  std::string buf = tmpl;
  int fd = mkstemp(buf.data());
  if (fd < 0) return;
  tmp_ = buf;
  fchmod(fd, newmode(path_));
  fp_ = fdopen(fd, "wb");
  if (!fp_) {
    close(fd);
    unlink(tmp_.c_str());
    tmp_.clear();
    return;
  }
  opened_ = true;
}

AtomicFile::AtomicFile(InMemory)
{
  fp_ = open_memstream(&mem_, &memsize_);
  opened_ = fp_ != nullptr;
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard()
{
  if (fp_) std::fclose(fp_);
  fp_ = nullptr;
  if (!tmp_.empty()) unlink(tmp_.c_str());
  tmp_.clear();
  std::free(mem_);  // after the close: the stream owns it until then
  mem_ = nullptr;
  memsize_ = 0;
}

std::string AtomicFile::text()
{
  if (!ok() || !path_.empty() || std::fflush(fp_) != 0) return {};
  return std::string(mem_, memsize_);
}

void AtomicFile::put(const char* text)
{
  if (!ok() || !text || !*text) return;
  if (std::fputs(text, fp_) < 0) {
    failed_ = true;
    return;
  }
  last_ = text[std::strlen(text) - 1];
}

void AtomicFile::write(const void* data, std::size_t n)
{
  if (!ok() || n == 0) return;
  if (std::fwrite(data, 1, n, fp_) != n) {
    failed_ = true;
    return;
  }
  last_ = static_cast<const char*>(data)[n - 1];
}

void AtomicFile::printf(const char* format, ...)
{
  char buf[4096];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  if (n < 0 || n >= static_cast<int>(sizeof buf)) {
    failed_ = true;  // a line this program never writes: do not write it cut short
    return;
  }
  put(buf);
}

bool AtomicFile::commit()
{
  if (!ok()) {
    discard();
    return false;
  }
  bool good = std::fflush(fp_) == 0 && !std::ferror(fp_) && fsync(fileno(fp_)) == 0;
  good = (std::fclose(fp_) == 0) && good;
  fp_ = nullptr;
  if (good && std::rename(tmp_.c_str(), path_.c_str()) == 0) {
    tmp_.clear();
    return true;
  }
  discard();
  return false;
}

}  // namespace vx
