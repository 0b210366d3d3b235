// The store's in-app review: a flow is first requested, then launched.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace glamlet {

struct ReviewFlow {
  int error_code = 0;  // 0 when the flow may be launched.
  std::string ticket;
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual Task<ReviewFlow> RequestFlow() = 0;
  // Ends when the player has left the review.
  virtual Routine Launch(std::string ticket) = 0;
};

}  // namespace glamlet
