// What bundles and resources have in common: a name, a count of holders, and others of their kind
// that must be loaded first.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace glamlet::ResourceFramework {

template <class Self>
class Counted {
 public:
  explicit Counted(std::string url) : url_(std::move(url)) {}
  virtual ~Counted() = default;

  const std::string& url() const { return url_; }
  int reference() const { return reference_; }
  bool done() const { return done_; }

  void AddReference() { ++reference_; }
  void ReduceReference() {
    if (--reference_ >= 0) return;
    throw Error("{0}.{1}() less than 0,{2}:{3}.", TypeName(typeid(*this)), "ReduceReference", "url",
                url_);
  }

  std::vector<std::shared_ptr<Self>> dependencies;

 protected:
  bool DependenciesDone() const { return std::ranges::all_of(dependencies, &Counted::done); }

  int reference_ = 0;
  bool done_ = false;

 private:
  std::string url_;
};

}  // namespace glamlet::ResourceFramework
