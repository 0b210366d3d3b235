// Asks the store to show its review over the game.
#pragma once

namespace glamlet {

class AppReview {
 public:
  static void OpenReview();
  static void OpenAndroidReview();
};

}  // namespace glamlet
