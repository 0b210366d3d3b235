// One block of settings in a template. A Read leaves its target alone when the key is absent and
// throws when the value has the wrong shape; a key that nobody reads is an error too.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_links.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/json.h"

namespace glamlet {

// Each throws when the value has another shape.
void ParseValue(const Json& json, bool& value);
void ParseValue(const Json& json, int& value);
void ParseValue(const Json& json, float& value);
void ParseValue(const Json& json, std::string& value);  // A whole number will do.
void ParseValue(const Json& json, Vec2& value);         // [x, y], or one number for both.
void ParseValue(const Json& json, Insets& value);  // [left, top, right, bottom], or one number.
void ParseValue(const Json& json, Color& value);   // "#rrggbb" and the like.

// The items of a list. A single value counts as a list of one.
std::vector<const Json*> ListItems(const Json& json);

template <class T>
void ParseValue(const Json& json, std::vector<T>& values) {
  values.clear();
  for (const Json* item : ListItems(json)) ParseValue(*item, values.emplace_back());
}

class Properties {
 public:
  template <class T>
  using Choices = std::initializer_list<std::pair<std::string_view, T>>;

  // `json` is a map, or null or true for a block with no settings.
  Properties(const Json& json, AssetLinks& links);

  // Each answers whether the key was there.
  template <class T>
  bool Read(std::string_view key, T& value) {
    const Json* json = Take(key);
    if (!json) return false;
    try {
      ParseValue(*json, value);
    } catch (const std::exception& error) {
      Refuse(key, error.what());
    }
    return true;
  }
  template <class T>
  bool ReadChoice(std::string_view key, T& value, Choices<T> choices) {
    std::string name;
    if (!Read(key, name)) return false;
    std::string names;
    for (const auto& [choice_name, choice] : choices) {
      if (choice_name == name) {
        value = choice;
        return true;
      }
      names.append(" ").append(choice_name);
    }
    Refuse(key, "expected one of" + names);
  }
  // In the content build the asset stays null, so a component looks inside it only in the scene.
  template <class T>
  bool ReadAsset(std::string_view key, std::shared_ptr<T>& asset) {
    std::string path;
    if (!Read(key, path)) return false;
    asset = links_.Follow<T>(path);
    return true;
  }
  bool ReadTerm(std::string_view key, std::string& term);

  // The value as it stands, or null when the key is absent.
  const Json* Take(std::string_view key);
  AssetLinks& links() const { return links_; }

  [[noreturn]] static void Refuse(std::string_view key, std::string_view reason);
  void RefuseUnread() const;

 private:
  const Json& json_;
  AssetLinks& links_;
  // The values taken, rather than their keys: copying every key looked for, present or not, cost
  // nearly a third of building a template.
  std::vector<const Json*> taken_;
};

}  // namespace glamlet
