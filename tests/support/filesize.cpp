/*
 * Ignores SIGXFSZ before lowering the soft limit, so that an oversized write returns an error
 * instead of ending the process.
 */
#include "support/filesize.h"

#include <csignal>

namespace vx::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
  getrlimit(RLIMIT_FSIZE, &saved_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit r = saved_;
  r.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit()
{
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace vx::test
