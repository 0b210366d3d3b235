// A day's play by taps: from the main screen through every mode and back.
#pragma once

#include <string>

namespace glamlet {

class Player;

class Tour {
 public:
  // What the save must hold: the tutorial is over, the league is open and the game is rated.
  static constexpr char kSaved[] =
      R"({"guideindex": 6, "BeginPlayNub": 2, "Trophy": 1, "isshowgooddes": true})";

  // Passes the title screen.
  explicit Tour(Player& player);

  // Ends on the next morning, so that the daily modes are open again. Throws when it gets stuck.
  void Play();

 private:
  void BrowseMenus();
  void DressUp();
  void TakePhoto(const std::string& shutter);
  void PlayVersus();
  void GoLiveAlone();
  void ServeCustomer();
  void EnterOutfitOfTheDay();
  void Vote();

  void CloseLeague();
  void TryOnEachTab();
  // Waits until `path` has arrived, as a player would, and taps it.
  void Tap(const std::string& path);
  void Until(const std::string& path) { Do("until " + path); }
  void Gone(const std::string& path) { Do("gone " + path); }
  void LookAround();
  void Do(const std::string& command);

  Player& player_;
};

}  // namespace glamlet
