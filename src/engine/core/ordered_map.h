// A small map that is walked in the order in which its keys were first added. Lookup is linear.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace glamlet {

// `Key` is an int or an enumeration. Adding or erasing invalidates references to the values.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Null when the key is absent.
  Value* Find(Key key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(Key key) const {
    const auto found = std::ranges::find(entries_, key, &value_type::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  bool contains(Key key) const { return Find(key) != nullptr; }

  // Throws when the key is absent.
  Value& at(Key key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(Key key) const {
    const Value* value = Find(key);
    if (!value) throw Error("The map has no key {}", static_cast<int>(key));
    return *value;
  }
  // Adds the key at the end when it is absent.
  Value& operator[](Key key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }

  void erase(Key key) {
    std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Equal maps also have the same order.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace glamlet
