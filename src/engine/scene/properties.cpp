/*
 * Turns JSON into the types that components hold, and finds settings that nobody read. Each
 * ParseValue here checks the shape before it stores anything, so a failure leaves the target as it
 * was. Take notes the address of every value it hands out; RefuseUnread must come after all the
 * reads, as it throws for any value not noted by then.
 */
#include "engine/scene/properties.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace glamlet {
namespace {

void Expect(bool holds, std::string_view shape, const Json& found) {
  if (!holds) throw Error("expected {}, found {}", shape, found.dump());
}

// `count` numbers from a list of that many, or from one number that stands for all.
std::vector<float> ParseNumbers(const Json& json, size_t count, std::string_view shape) {
  if (json.is_number()) return std::vector(count, json.get<float>());
  Expect(json.is_array() && json.size() == count, shape, json);
  std::vector<float> numbers;
  // Each item is parsed as a number of its own, so a list of the right length with a text in it
  // still throws.
  ParseValue(json, numbers);
  return numbers;
}

}  // namespace

void ParseValue(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void ParseValue(const Json& json, int& value) {
  Expect(json.is_number_integer(), "a whole number", json);
  value = json.get<int>();
}

void ParseValue(const Json& json, float& value) {
  Expect(json.is_number(), "a number", json);
  value = json.get<float>();
}

void ParseValue(const Json& json, std::string& value) {
  // An unquoted 12 becomes "12", while 1.5 is refused.
  Expect(json.is_string() || json.is_number_integer(), "a text", json);
  value = json.is_string() ? json.get<std::string>() : json.dump();
}

void ParseValue(const Json& json, Vec2& value) {
  const std::vector<float> numbers = ParseNumbers(json, 2, "[x, y]");
  value = {numbers[0], numbers[1]};
}

void ParseValue(const Json& json, Insets& value) {
  const std::vector<float> numbers = ParseNumbers(json, 4, "[left, top, right, bottom]");
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseValue(const Json& json, Color& value) {
  // A value that is not a text gives no colour either, so both mistakes end in the same message.
  const auto color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
  Expect(color.has_value(), "a colour such as \"#f2568f\"", json);
  value = *color;
}

std::vector<const Json*> ListItems(const Json& json) {
  if (!json.is_array()) return {&json};
  std::vector<const Json*> items;
  // These point into `json`, which must outlive the list and stay unchanged.
  for (const Json& item : json) items.push_back(&item);
  return items;
}

Properties::Properties(const Json& json, AssetLinks& links) : json_(json), links_(links) {
  Expect(json.is_object() || json.is_null() || json == true, "a map of settings", json);
}

bool Properties::ReadTerm(std::string_view key, std::string& term) {
  if (!Read(key, term)) return false;
  links_.NoteTerm(term);
  return true;
}

const Json* Properties::Take(std::string_view key) {
  // For a block that is null or true, find gives end(), so every key counts as absent.
  const auto found = json_.find(key);
  if (found == json_.end()) return nullptr;
  return taken_.emplace_back(&*found);
}

void Properties::Refuse(std::string_view key, std::string_view reason) {
  throw Error("{}: {}", key, reason);
}

void Properties::RefuseUnread() const {
  if (!json_.is_object()) return;
  for (const auto& [key, value] : json_.items()) {
    // Addresses can be compared because items() refers to the values inside json_ itself, the same
    // ones that Take found.
    if (std::ranges::find(taken_, &value) == taken_.end()) Refuse(key, "no such setting");
  }
}

}  // namespace glamlet
