// The app store on the desktop: one small card stands for both the store page and the review.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "platform/store_review.h"

namespace glamlet {

class Object;

class DesktopStore : public StoreReview {
 public:
  // Shows the card for a store address, and hands any other to the browser.
  void OpenUrl(const std::string& url);

  Task<ReviewFlow> RequestFlow() override;
  Routine Launch(std::string ticket) override;

 private:
  void ShowCard();

  Ref<Object> card_;
};

}  // namespace glamlet
