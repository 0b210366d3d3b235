/*
 * Hands out the tray's cells and takes them back, so that they can be reused instead of built
 * anew. The pool is set up on first use. A returned cell is cleaned and parked under a parent of
 * its own until Get moves it under `m_trans`, which has to be set from outside through pool().
 */
#include "wardrobe/screens/dress_room/dress_item_pool.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/framework/ease_use.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

BaseGameObjectPool<DressItem>& DressItemPool::pool() {
  if (!_pool) initPool();
  return *_pool;
}

void DressItemPool::initPool() {
  _pool.emplace("DressItem");
  _pool->setPoolTf(*Scene::Root().AddChild("DressItemPool"));
  _pool->m_prefab = EaseUse::LoadPrefab(DressAssetsPath::DressItem);
}

std::unique_ptr<DressItem> DressItemPool::Get(int dressid, int index) {
  auto& stock = pool();
  if (stock.m_queue.empty()) {
    if (!stock.m_prefab) throw Error("There is no template for the tray's cells");
    auto cell = std::make_unique<DressItem>();
    cell->InitItem(*stock.m_prefab->Instantiate(*stock.m_trans), dressid, index);
    return cell;
  }
  std::unique_ptr<DressItem> cell = std::move(stock.m_queue.front());
  stock.m_queue.pop_front();
  cell->object().SetParent(*stock.m_trans);
  cell->InitItem(cell->object(), dressid, index);
  return cell;
}

void DressItemPool::Remove(std::unique_ptr<DressItem> item) {
  auto& stock = pool();
  // DeleteObj destroys the scene object, and the unique_ptr then frees the DressItem.
  if (std::ssize(stock.m_queue) > stock.m_maxCount) return item->DeleteObj();
  // Stops a running entry animation and empties dressData, which the next binding relies on.
  item->Clean();
  item->object().SetParent(*stock.poolTf);
  stock.m_queue.push_back(std::move(item));
}

}  // namespace glamlet
