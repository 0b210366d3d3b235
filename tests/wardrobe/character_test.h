// Base of tests that have the player's character on the screen, in her first look.
#pragma once

#include <memory>

#include "foundation/ui/ui_manager.h"
#include "support/game_test.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

class CharacterTest : public GameTest {
 protected:
  static constexpr int kPlayer = 10000;

  void SetUp() override {
    StartGame();
    PlayerData::Init();
    her_ = Build();
    DressData::Instance().SetSpine(*her_);
  }

  static std::unique_ptr<SpinePeoPleItem> Build() {
    const Ref<Object> holder = UiManager::_instance->object().AddChild("Holder");
    auto person =
        std::make_unique<SpinePeoPleItem>(*holder, DressAssetsPath::DefaultSpineID, false);
    person->InitData(kPlayer);
    person->DressBody();
    return person;
  }

  // Exactly one of the two: a dress, or a top with a bottom.
  static bool IsDressed(const Look& look) {
    const auto has = [&](BigEquipType slot) { return look.at(slot) != kNoItem; };
    using enum BigEquipType;
    return has(Hair) && has(Face) && has(Shirt) != has(Dress) && has(Pants) != has(Dress);
  }

  std::unique_ptr<SpinePeoPleItem> her_;
};

}  // namespace glamlet
