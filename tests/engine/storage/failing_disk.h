// Makes the disk fail under the real file code. The linker sends this program's calls of open,
// read, write, fsync, close and rename through here (see tests/CMakeLists.txt).
#pragma once

#include <functional>
#include <string_view>

namespace glamlet {

class FailingDisk {
 public:
  // Asked before each call, with its name, for the errno with which it fails, or 0.
  using Verdict = std::function<int(std::string_view call)>;

  // While it exists, writes are also split into small pieces, as a disk is free to do.
  explicit FailingDisk(Verdict verdict);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();
};

}  // namespace glamlet
