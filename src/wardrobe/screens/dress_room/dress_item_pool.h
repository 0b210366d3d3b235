// Keeps the tray's spare cells from one tab, and one visit, to the next.
#pragma once

#include <memory>
#include <optional>

#include "foundation/framework/single_ton.h"
#include "wardrobe/dress/base_game_object_pool.h"
#include "wardrobe/screens/dress_room/dress_item.h"

namespace glamlet {

class DressItemPool : public LumoSDK::SingleTon<DressItemPool> {
 public:
  BaseGameObjectPool<DressItem>& pool();

  // A cell that shows the item, as the last child of the pool's `m_trans`.
  std::unique_ptr<DressItem> Get(int dressid, int index);
  // Parks the cell, or destroys it when the pool is full.
  void Remove(std::unique_ptr<DressItem> item);

 private:
  void initPool();

  std::optional<BaseGameObjectPool<DressItem>> _pool;
};

}  // namespace glamlet
