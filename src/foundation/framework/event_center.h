// The game's event bus. Main thread only.
//
//   EventCenter::AddListener(CommonEventName::UpdateLa, this, &UiMain::UpdateLanguage);
//   EventCenter::Broadcast(CommonEventName::UpdateLa, index);
//
// A key is a value of any enumeration; messages call it by NameOf(key) where that exists. The first
// listener of a key fixes the arguments that it carries, and all three operations throw on others.
// A listener is dropped when its owner ends, so only one that must stop earlier needs removing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "foundation/framework/callback_id.h"

namespace glamlet::LumoSDK {

// Stands for a key of whatever enumeration.
class EventKey {
 public:
  template <class Enum>
  requires std::is_enum_v<Enum> EventKey(Enum key)
      : type_(&typeid(Enum)), value_(static_cast<int>(key)) {
    if constexpr (requires { NameOf(key); }) name_ = NameOf(key);
  }

  std::string Name() const;
  bool operator<(const EventKey& other) const;

 private:
  const std::type_info* type_;
  int value_;
  std::string_view name_;
};

namespace event_detail {

// How the arguments of one kind of event pass through the table, which knows none of their types.
template <class... Args>
struct Carrying {
  using Packed = std::tuple<const Args&...>;

  static const std::type_info& signature() { return typeid(void(Args...)); }
  static std::function<void(const void*)> Unpacking(auto function) {
    return [function](const void* packed) mutable {
      std::apply(function, *static_cast<const Packed*>(packed));
    };
  }
};

// Never called: they find the arguments of a member function, or of anything else callable.
template <class Result, class Class, class... Args>
Carrying<std::decay_t<Args>...> KindOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
Carrying<std::decay_t<Args>...> KindOf(Result (Class::*)(Args...) const);
template <class Result, class... Args>
Carrying<std::decay_t<Args>...> KindOf(Result (*)(Args...));
template <class Lambda>
auto KindOf(const Lambda&) -> decltype(KindOf(&Lambda::operator()));

}  // namespace event_detail

class EventCenter {
 public:
  // `callback` is a member function of `owner`, a plain function or a lambda. Added twice, it runs
  // twice.
  template <class T, class Callback>
  static void AddListener(EventKey key, T* owner, Callback callback) {
    using Kind = decltype(event_detail::KindOf(callback));
    Add(key, Kind::signature(), {owner, callback}, Kind::Unpacking(Bind(owner, callback)));
  }
  // Undoes the latest matching AddListener.
  static void RemoveListener(EventKey key, const Owner* owner, NamedFunction auto callback) {
    Remove(key, decltype(event_detail::KindOf(callback))::signature(), {owner, callback});
  }
  // Calls, in the order in which they were added, the listeners that the key has now. An exception
  // from one of them ends the broadcast and reaches the caller.
  template <class... Args>
  static void Broadcast(EventKey key, Args... args) {
    using Kind = event_detail::Carrying<Args...>;
    const typename Kind::Packed packed(args...);
    Call(key, Kind::signature(), &packed);
  }

 private:
  static void Add(EventKey key, const std::type_info& signature, CallbackId id,
                  std::function<void(const void*)> function);
  static void Remove(EventKey key, const std::type_info& signature, const CallbackId& id);
  static void Call(EventKey key, const std::type_info& signature, const void* packed);
};

}  // namespace glamlet::LumoSDK
