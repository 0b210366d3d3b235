/*
 * Converts single values to and from JSON, and gives the header's templates the node operations
 * they need for lists, maps and records. Writing replaces what the node held. Reading checks the
 * node's type first and throws an Error naming the expected shape, so a wrong kind is not silently
 * converted.
 */
#include "engine/storage/saved_value.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/parse_number.h"

namespace glamlet {
namespace {

void Expect(bool holds, std::string_view shape) {
  if (!holds) throw Error("expected {}", shape);
}

// JSON keeps unsigned and signed integers apart, so each is range-checked in its own type:
// 3000000000 is refused rather than wrapped to a negative int. 3.0 is stored as floating point and
// is refused too.
bool FitsInt(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<int>(json.get<uint64_t>());
  return json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
}

int ParseKey(std::string_view text) {
  const std::optional<int> key = ParseNumber<int>(text);
  Expect(key.has_value(), "whole numbers as keys");
  return *key;
}

}  // namespace

void SavedValue::Write(bool value, Json& json) { json = value; }

void SavedValue::Write(int value, Json& json) { json = value; }

void SavedValue::Write(double value, Json& json) { json = value; }

void SavedValue::Write(const char* value, Json& json) { json = value; }

void SavedValue::Write(const std::string& value, Json& json) { json = value; }

void SavedValue::Write(const DateTime& value, Json& json) { json = value.Format(); }

void SavedValue::Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false");
  json.get_to(value);
}

void SavedValue::Read(const Json& json, int& value) {
  Expect(FitsInt(json), "a whole number");
  json.get_to(value);
}

void SavedValue::Read(const Json& json, float& value) {
  value = static_cast<float>(As<double>(json));
}

void SavedValue::Read(const Json& json, double& value) {
  // Whole numbers pass as well, so a saved 2 reads as 2.0.
  Expect(json.is_number(), "a number");
  json.get_to(value);
}

void SavedValue::Read(const Json& json, std::string& value) {
  Expect(json.is_string(), "a text");
  json.get_to(value);
}

void SavedValue::Read(const Json& json, DateTime& value) {
  const std::optional<DateTime> time = DateTime::Parse(As<std::string>(json));
  Expect(time.has_value(), "a date and time");
  value = *time;
}

void SavedValue::MakeList(Json& json) { json = Json::array(); }

void SavedValue::MakeObject(Json& json) { json = Json::object(); }

// The new item is null until written. Appending again may move the items, so fill this one first.
Json& SavedValue::AddItem(Json& list) { return list.emplace_back(); }

Json& SavedValue::AddField(Json& object, std::string_view name) {
  return object[std::string(name)];
}

// The pointers lead into `list`, so they hold only while it lives unchanged.
std::vector<const Json*> SavedValue::Items(const Json& list) {
  Expect(list.is_array(), "a list");
  std::vector<const Json*> items;
  for (const Json& item : list) items.push_back(&item);
  return items;
}

// Null means that the field is absent, and the record's member then keeps its value.
const Json* SavedValue::FindField(const Json& object, std::string_view name) {
  Expect(object.is_object(), "a record");
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

std::vector<std::pair<int, const Json*>> SavedValue::NumberedFields(const Json& object) {
  Expect(object.is_object(), "a map");
  std::vector<std::pair<int, const Json*>> fields;
  for (const auto& field : object.items())
    fields.emplace_back(ParseKey(field.key()), &field.value());
  return fields;
}

}  // namespace glamlet
