// The two kinds of error that the asset store raises beside the general Error.
#pragma once

#include "engine/core/error.h"

namespace glamlet::ResourceFramework {

class ArgumentError : public Error {
 public:
  using Error::Error;
};

class MissingObjectError : public Error {
 public:
  using Error::Error;
};

}  // namespace glamlet::ResourceFramework
