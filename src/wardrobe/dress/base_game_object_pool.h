// The stock of one kind of widget: those parked for reuse, and what to make more from. Whoever owns
// the pool has the rules for taking and returning.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace glamlet {

class Template;

template <class Item>
class BaseGameObjectPool {
 public:
  static constexpr int m_defaultMaxCount = 100;

  explicit BaseGameObjectPool(std::string poolName) {
    BaseGameObjectPool::Init(std::move(poolName));
  }
  virtual ~BaseGameObjectPool() = default;

  virtual void Init(std::string poolName) { m_poolName = std::move(poolName); }
  virtual void Destroy() { m_queue.clear(); }

  // Has no effect while the parent set before still exists.
  void setMtrans(Object& parent) {
    if (!m_trans) m_trans = parent;
  }
  void setPoolTf(Object& parent) { poolTf = parent; }

  std::string m_poolName;
  std::shared_ptr<Template> m_prefab;
  std::deque<std::unique_ptr<Item>> m_queue;  // The oldest first.
  int m_maxCount = m_defaultMaxCount;
  Ref<Object> m_trans;  // The parent of those handed out,
  Ref<Object> poolTf;   // and of those parked.
};

}  // namespace glamlet
