// The steps that journeys share: each plays one stretch of the game, from the screen where it
// begins to the screen where it ends.
#pragma once

#include "journeys/journey.h"

namespace glamlet {

class Steps : public Journey {
 protected:
  // In the first versus level these pieces win.
  static inline const std::vector<int> kBeachDayPieces{20121, 60031, 70031, 80031, 90021, 120021};

  // `saved`, with the keys that keep the guide and the rating prompt away unless it has them.
  static Json PastTheTutorial(Json saved = Json::object());

  void PassTitle();
  void UntilHome();
  void ExpectSaved(const Json& expected);

  // The dressing room.
  void OpenTab(int slot);
  // Takes the first free piece of the theme from each tab.
  void DressToTheTheme();

  // Waits for the three cards of a versus or order step, and gives the one that offers `piece`.
  std::string CardWith(const std::string& panel, int piece);
  // Waits for the next step of a versus show or an order; false when its result comes instead.
  bool UntilCards(const std::string& panel);

  // The versus show.
  void ApplyCard(const std::string& card);
  void WearInVersus(const std::vector<int>& pieces);
  // From the result, by way of the league after a win, to the main screen.
  void CollectVersus();

  // From the intro to the result of the solo show.
  void PerformSolo();
  // `choice` is the button of the prompt that asks which look to keep.
  void CollectSolo(const std::string& choice = "UiTip/bt_ok");

  // Orders, from the map. `button` opens the dialogue.
  void HearRequest(const std::string& button = "UiOrder/Bt_Start");
  void AcceptOrder();
  void ConfirmCard(const std::string& card);
  // Up to the result, taking each step's cards in turn.
  void ServeCustomer();

  // From the dressing room of the contest to the main screen.
  void HandInPhoto();
  // From the main screen, and back to it.
  void EnterContest();
  // From the main screen to the reward on offer.
  void CastVotes();
};

}  // namespace glamlet
