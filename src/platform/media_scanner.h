// The system service that makes new picture files appear in the gallery.
#pragma once

#include <filesystem>
#include <vector>

namespace glamlet {

class MediaScanner {
 public:
  virtual ~MediaScanner() = default;

  // Never throws: a file that cannot be indexed is still there.
  virtual void ScanFiles(const std::vector<std::filesystem::path>& files) = 0;
};

}  // namespace glamlet
