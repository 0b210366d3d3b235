/*
 * Keeps a table from event key to the listeners of that key and the one argument signature they
 * share. Add, Remove and Call each compare signatures before they touch the listeners, because the
 * arguments travel as an untyped pointer. Listeners whose owners have ended are swept out when
 * their key is next used, and an entry goes with its last listener.
 */
#include "foundation/framework/event_center.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace glamlet::LumoSDK {
namespace {

struct Listener {
  CallbackId id;
  std::function<void(const void*)> function;
};

struct Entry {
  const std::type_info* signature;
  // Shared, so that a listener that is removed during a broadcast lasts until its end.
  std::vector<std::shared_ptr<const Listener>> listeners;
};

std::map<EventKey, Entry> m_EventTable;

// The key's entry without the listeners whose owners have ended; null when none is left.
Entry* LiveEntry(EventKey key) {
  const auto found = m_EventTable.find(key);
  if (found == m_EventTable.end()) return nullptr;
  Entry& entry = found->second;
  std::erase_if(entry.listeners, [](const auto& listener) { return !listener->id.owner_alive(); });
  if (!entry.listeners.empty()) return &entry;
  // The signature is forgotten with the entry, so the next listener added may fix a different one.
  m_EventTable.erase(found);
  return nullptr;
}

Entry& OnListenerAdding(EventKey key, const std::type_info& signature) {
  Entry* entry = LiveEntry(key);
  if (!entry) return m_EventTable[key] = {&signature};
  if (*entry->signature == signature) return *entry;
  throw Error("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
              key.Name(), TypeName(*entry->signature), TypeName(signature));
}

// Null when there is nothing to remove from.
Entry* OnListenerRemoving(EventKey key, const std::type_info& signature) {
  // This test must come before LiveEntry, which may itself erase the entry. It tells a key that is
  // not in the table from one whose listeners have all lost their owners.
  if (!m_EventTable.contains(key)) {
    Log::Info("移除监听错误：没有事件码{0}", key.Name());
    return nullptr;
  }
  Entry* entry = LiveEntry(key);
  if (!entry) Log::Info("移除监听错误：事件{0}没有对应的委托", key.Name());
  if (!entry || *entry->signature == signature) return entry;
  throw Error(
      "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
      key.Name(), TypeName(*entry->signature), TypeName(signature));
}

void OnListenerRemoved(EventKey key) {
  if (m_EventTable.at(key).listeners.empty()) m_EventTable.erase(key);
}

}  // namespace

std::string EventKey::Name() const {
  return name_.empty() ? fmt::format("{}({})", TypeName(*type_), value_) : std::string(name_);
}

// Equal numbers from two enumerations are different keys, since the type breaks the tie. The name
// takes no part.
bool EventKey::operator<(const EventKey& other) const {
  return std::pair(value_, std::type_index(*type_)) <
         std::pair(other.value_, std::type_index(*other.type_));
}

void EventCenter::Add(EventKey key, const std::type_info& signature, CallbackId id,
                      std::function<void(const void*)> function) {
  OnListenerAdding(key, signature)
      .listeners.push_back(
          std::make_shared<Listener>(Listener{std::move(id), std::move(function)}));
}

void EventCenter::Remove(EventKey key, const std::type_info& signature, const CallbackId& id) {
  Entry* entry = OnListenerRemoving(key, signature);
  if (!entry) return;
  auto& listeners = entry->listeners;
  // The search runs from the back to find the latest match. base() points one past the element
  // found: for a match at index 1 it gives index 2, and std::prev leads back to 1.
  const auto latest = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const auto& listener) { return listener->id == id; });
  if (latest != listeners.rend()) listeners.erase(std::prev(latest.base()));
  // This may erase the entry, so `entry` and `listeners` must not be used after it.
  OnListenerRemoved(key);
}

void EventCenter::Call(EventKey key, const std::type_info& signature, const void* packed) {
  const Entry* entry = LiveEntry(key);
  if (!entry) return;
  // The listener casts `packed` back to a tuple of its own argument types with no further check,
  // so a near match such as int for float has to throw here.
  if (*entry->signature != signature) {
    throw Error("广播事件错误：事件{0}对应的委托有不同类型", key.Name());
  }
  // A listener may add or remove listeners, which changes the vector or erases the entry, so the
  // loop runs over a copy. One added meanwhile waits for the next broadcast.
  const auto listeners = entry->listeners;
  for (const auto& listener : listeners) listener->function(packed);
}

}  // namespace glamlet::LumoSDK
