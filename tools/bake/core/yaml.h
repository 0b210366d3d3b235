// A value read from a YAML file, which remembers where it and everything inside it was written.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/core/place.h"
#include "engine/core/json.h"
#include "engine/scene/properties.h"

namespace glamlet {

struct Yaml {
  enum class Type { kScalar, kList, kMap };

  // Throws ContentError. An empty file, or a key with nothing after it, is an empty map.
  static Yaml Load(const std::filesystem::path& file);

  // The same for YAML that stands inside `file`.
  static Yaml Parse(const std::string& text, const std::filesystem::path& file);

  bool is_map() const { return type == Type::kMap; }
  bool is_list() const { return type == Type::kList; }
  bool is_null() const { return type == Type::kScalar && scalar.is_null(); }

  // The entry of a map under `name`, or null.
  const Yaml* Find(std::string_view name) const;
  Yaml* Find(std::string_view name);
  // Takes that entry out of the map.
  std::optional<Yaml> Remove(std::string_view name);
  // The items of a list. Any other value counts as a list of one, and null as none.
  std::vector<Yaml> AsList() const;
  Json ToJson() const;

  // These throw ContentError.
  const Yaml& At(std::string_view name) const;
  float KeyAsNumber() const;
  void ExpectMap() const;
  void ExpectKeys(std::initializer_list<std::string_view> allowed) const;
  // As any type that a template's settings can have.
  template <class T>
  T As() const {
    T value{};
    try {
      ParseValue(ToJson(), value);
    } catch (const Error& error) {
      throw ContentError(place, "{}", error.what());
    }
    return value;
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    const Yaml* entry = Find(name);
    return entry ? entry->As<T>() : fallback;
  }

  Type type = Type::kScalar;
  Place place;              // Of an entry in a map, where its key is.
  std::string key;          // Of an entry in a map.
  Json scalar;              // ~, true, false and numbers have their type unless they were quoted.
  std::vector<Yaml> items;  // A list's items or a map's entries, in the order written.
};

}  // namespace glamlet
