// The component that runs for as long as the game does. It knows which mode is being played, counts
// the seconds of play, advances background loads, and hosts the routines of objects that may be
// hidden while they run.
#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace glamlet {

// The numbers index PlayerData::GameTime.
enum class GameMode {
  kNone = -1,  // Until the main screen first shows.
  kHome = 0,
  kDress = 1,
  kSolo = 2,
  kVersus = 3,
  kOrder = 4,
  kOotd = 5,
  kVote = 6,
};

class GameOnlyTime : public Component {
 public:
  static constexpr int kNoLiveType = -1;

  static inline Ref<GameOnlyTime> _instance;

  void ChangeGameTypeId(GameMode id) { gametypeid = id; }
  void ChangeLiveTypeId(int id) { livetypeid = id; }

  // Loads a sprite in the background and hands it to `action`.
  void SetASprite(const std::string& url, std::function<void(SpritePtr)> action);

  GameMode gametypeid = GameMode::kNone;
  int livetypeid = kNoLiveType;  // Indexes PlayerData::LiveTime.

 private:
  void OnCreate() override { _instance = *this; }
  void OnFirstFrame() override { StartRoutine(CountPlayTime()); }
  void OnFrame() override;

  Routine CountPlayTime();
};

}  // namespace glamlet
