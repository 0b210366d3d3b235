// Base of everything that a bundle can hold. Assets are shared: whoever shows or plays one keeps
// it.
#pragma once

#include <string>

namespace glamlet {

class Asset {
 public:
  virtual ~Asset() = default;

  // The path it was loaded by; empty for an asset made at run time.
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

}  // namespace glamlet
