// Turns the values that can be saved into JSON and back: bool, int, float, double, string,
// DateTime, enumerations, and any array, vector, OrderedMap or record of them. A record is a struct
// that names its fields; one that an older save lacks keeps its initial value:
//
//   struct Rival {
//     void SavedFields(auto field) {
//       field("name", name);
//       field("trophies", trophies);
//     }
//     ...
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace glamlet {

template <class T>
concept SavedRecord = requires(T record) {
  record.SavedFields([](std::string_view, auto&) {});
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

class SavedValue {
 public:
  static void Write(bool value, Json& json);
  static void Write(int value, Json& json);
  static void Write(double value, Json& json);
  static void Write(const char* value, Json& json);
  static void Write(const std::string& value, Json& json);
  static void Write(const DateTime& value, Json& json);
  static void Write(Enumeration auto value, Json& json) { Write(static_cast<int>(value), json); }
  template <class T>
  static void Write(const std::vector<T>& list, Json& json) {
    MakeList(json);
    for (const T& item : list) Write(item, AddItem(json));
  }
  template <class T, size_t kSize>
  static void Write(const std::array<T, kSize>& array, Json& json) {
    Write(std::vector<T>(array.begin(), array.end()), json);
  }
  template <class Key, class T>
  static void Write(const OrderedMap<Key, T>& map, Json& json) {
    MakeObject(json);
    for (const auto& [key, value] : map) {
      Write(value, AddField(json, std::to_string(static_cast<int>(key))));
    }
  }
  static void Write(SavedRecord auto record, Json& json) {
    MakeObject(json);
    record.SavedFields(
        [&](std::string_view name, auto& value) { Write(value, AddField(json, name)); });
  }

  // Each throws when the JSON has another shape.
  static void Read(const Json& json, bool& value);
  static void Read(const Json& json, int& value);
  static void Read(const Json& json, float& value);
  static void Read(const Json& json, double& value);
  static void Read(const Json& json, std::string& value);
  static void Read(const Json& json, DateTime& value);
  template <Enumeration T>
  static void Read(const Json& json, T& value) {
    value = static_cast<T>(As<int>(json));
  }
  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json* item : Items(json)) list.push_back(As<T>(*item));
  }
  template <class T, size_t kSize>
  static void Read(const Json& json, std::array<T, kSize>& array) {
    const auto list = As<std::vector<T>>(json);
    if (list.size() != kSize) throw Error("expected a list of {}", kSize);
    std::ranges::copy(list, array.begin());
  }
  template <class Key, class T>
  static void Read(const Json& json, OrderedMap<Key, T>& map) {
    map.clear();
    for (const auto& [key, value] : NumberedFields(json)) Read(*value, map[static_cast<Key>(key)]);
  }
  static void Read(const Json& json, SavedRecord auto& record) {
    record.SavedFields([&](std::string_view name, auto& value) {
      if (const Json* field = FindField(json, name)) Read(*field, value);
    });
  }

  template <class T>
  static T As(const Json& json) {
    T value{};
    Read(json, value);
    return value;
  }

 private:
  // Out of line, so that whoever saves a value need not compile the JSON library.
  static void MakeList(Json& json);
  static void MakeObject(Json& json);
  static Json& AddItem(Json& list);
  static Json& AddField(Json& object, std::string_view name);
  static std::vector<const Json*> Items(const Json& list);
  static const Json* FindField(const Json& object, std::string_view name);
  static std::vector<std::pair<int, const Json*>> NumberedFields(const Json& object);
};

}  // namespace glamlet
