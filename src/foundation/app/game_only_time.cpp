/*
 * Advances the resource manager on each frame, and after each second of waiting adds one to the
 * total play time and to the counters of the current mode and live type.
 */
#include "foundation/app/game_only_time.h"

#include "foundation/resources/loader.h"
#include "foundation/resources/resource_manager.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void GameOnlyTime::OnFrame() { ResourceFramework::ResourceManager::instance().Update(); }

Routine GameOnlyTime::CountPlayTime() {
  while (true) {
    co_await Seconds(1);
    ++PlayerData::playtime;
    // kVersus, for example, adds to GameTime[3]. kNone has to be kept out, since -1 cast to size_t
    // is a huge index.
    if (gametypeid != GameMode::kNone) ++PlayerData::GameTime.at(static_cast<size_t>(gametypeid));
    if (livetypeid != kNoLiveType) ++PlayerData::LiveTime.at(livetypeid);
  }
}

void GameOnlyTime::SetASprite(const std::string& url, std::function<void(SpritePtr)> action) {
  // An empty action is allowed: the sprite is still loaded, but handed to nobody.
  Loader::LoadAwaiterAsset<Sprite>(url, this, [action = std::move(action)](SpritePtr sprite) {
    if (action) action(std::move(sprite));
  });
}

}  // namespace glamlet
