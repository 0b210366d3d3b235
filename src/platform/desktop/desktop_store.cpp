/*
 * Shows a single card for store addresses and reviews alike, with `card_` as the state they share.
 */
#include "platform/desktop/desktop_store.h"

#include "engine/app/application.h"
#include "platform/desktop/cover.h"

namespace glamlet {

void DesktopStore::OpenUrl(const std::string& url) {
  if (url.starts_with("market://")) {
    ShowCard();
  } else {
    Application::OpenInBrowser(url);
  }
}

Task<ReviewFlow> DesktopStore::RequestFlow() {
  co_await NextFrame();
  co_return ReviewFlow();
}

Routine DesktopStore::Launch(std::string /*ticket*/) {
  ShowCard();
  // Nothing here clears `card_`: it turns empty when the cover destroys its object, which ends the
  // wait.
  co_await Until([this] { return !card_; });
}

void DesktopStore::ShowCard() {
  if (card_) return;
  card_ = Cover::Instantiate("StoreCard");
  card_->Add<Cover>();
}

}  // namespace glamlet
