// A limit on the size of the files this process writes, for the failed-write paths.
#pragma once

#include <sys/resource.h>

namespace vx::test {

// Holds the size of the files this process writes to bytes while it lives, so that
// writing past it fails as on a full disk (SIGXFSZ ignored meanwhile).
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace vx::test
