/*
 * Stands between the program and the C library's file calls. The linker's wrap option leads a call
 * of open to __wrap_open, and __real_open to the library's function. The wrappers ask one shared
 * verdict whether to fail, which the FailingDisk object sets when it is made and clears when it
 * ends. Without a verdict they pass calls on unchanged.
 */
#include "failing_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>

#include <fcntl.h>
#include <unistd.h>

namespace glamlet {
namespace {

// Small enough that even a short save takes several writes: 100 bytes take seven, which gives a
// test more steps to fail at.
constexpr size_t kBytesPerWrite = 16;

// Global, because the C functions below have no object to ask. There is one place for it, so a
// second FailingDisk would replace the first one's verdict.
FailingDisk::Verdict disk_verdict;

bool Fails(std::string_view call) {
  const int error = disk_verdict ? disk_verdict(call) : 0;
  // Touches errno just on failure, as a call that succeeds should not disturb it.
  if (error != 0) errno = error;
  return error != 0;
}

}  // namespace

FailingDisk::FailingDisk(Verdict verdict) { disk_verdict = std::move(verdict); }

FailingDisk::~FailingDisk() { disk_verdict = nullptr; }

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int file, void* bytes, size_t count);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  // The mode is passed just when a file may be created. Reading an argument that was not given is
  // undefined.
  const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Fails("open") ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_read(int file, void* bytes, size_t count) {
  return Fails("read") ? -1 : __real_read(file, bytes, count);
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  if (Fails("write")) return -1;
  // Reports fewer bytes than asked for, so the caller has to loop until all are written.
  return __real_write(file, bytes, disk_verdict ? std::min(count, kBytesPerWrite) : count);
}

int __wrap_fsync(int file) { return Fails("fsync") ? -1 : __real_fsync(file); }

int __wrap_close(int file) {
  // Must be asked before closing, as the descriptor means nothing afterwards. Closing a file
  // opened for reading is not put to the verdict.
  const bool was_written = (fcntl(file, F_GETFL) & O_ACCMODE) != O_RDONLY;
  // The file is really closed even when a failure is reported, so the test leaks no descriptor.
  const int result = __real_close(file);
  return was_written && Fails("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
  return Fails("rename") ? -1 : __real_rename(from, to);
}

}  // extern "C"

}  // namespace glamlet
