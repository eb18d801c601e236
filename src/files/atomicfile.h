// Writing a file so that a failure never leaves a damaged file behind: the text goes
// to a temporary file in the target's folder, every write and the close are checked,
// and only a complete file is renamed over the target. A full disk or a write error
// leaves the old file (or no file) in place.
//
// Made by inmemory(), it gathers the text in memory instead (text()), so that a
// writer can tell what it would write without touching any file.
//
// While the file lives, the thread writes numbers in the C locale (CLocaleScope): a
// writer's printf family, its own snprintf and strformat calls included, writes the
// decimal point whatever locale the program runs in, as every reader reads it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "core/cstrings.h"

namespace vx {

class AtomicFile {
public:
  // Creates the temporary file next to path; ok() tells whether that worked.
  explicit AtomicFile(const char* path);
  // Gathers the text in memory; there is nothing to commit.
  static AtomicFile inmemory() { return AtomicFile(InMemory{}); }
  ~AtomicFile();  // an uncommitted file is removed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool ok() const { return fp_ != nullptr && !failed_; }
  bool opened() const { return opened_; }

  // Appends text; a failed write is remembered and ends all further writing.
  void put(const char* text);
  // Appends a line formatted with snprintf (up to 4095 characters).
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends n bytes (binary writers).
  void write(const void* data, std::size_t n);
  // The open temporary file, for libraries that write through a FILE* (libpng); the
  // stream's error flag is checked at commit. Null when the file could not be made.
  std::FILE* file() { return fp_; }
  // The last character written (0 at the start), for writers that keep fields apart.
  char last() const { return last_; }

  // Flushes, syncs and closes the file, then renames it over the target.
  // Returns false (the target untouched, the temporary file removed) on any failure.
  bool commit();

  // In memory: the text written so far (empty after a failure).
  std::string text();

private:
  struct InMemory {};
  explicit AtomicFile(InMemory);
  void discard();
  const CLocaleScope cnumbers_;  // first made, last ended: the whole writing is in it
  std::string path_;
  std::string tmp_;
  std::FILE* fp_ = nullptr;
  bool opened_ = false;
  bool failed_ = false;
  char last_ = 0;
  char* mem_ = nullptr;  // the text in memory (open_memstream's buffer)
  std::size_t memsize_ = 0;
};

}  // namespace vx
