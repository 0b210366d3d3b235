/*
 * Converts the YAML library's nodes into a tree of Yaml values that each carry their place, and
 * answers lookups on that tree. Load hands a file's text to Parse, which converts from the root
 * down and turns the library's errors into ContentError. The lookups and checks that can fail
 * throw with a stored place, so that an author is sent to the right spot.
 */
#include "bake/core/yaml.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/core/files.h"
#include "engine/core/parse_number.h"

namespace glamlet {
namespace {

// An anchor that is used inside itself would nest without end.
constexpr int kDeepestNesting = 200;

// The library counts from 0 and a Place from 1. The library's null mark of -1 becomes 0, which is
// unknown.
Place PlaceOf(const std::filesystem::path& file, const YAML::Mark& mark) {
  return {file, mark.line + 1, mark.column + 1};
}

Json TypedScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // The library tags quoted scalars "!", so a quoted 12 or true stays text.
  if (const bool quoted = node.Tag() == "!"; quoted) return text;
  if (text == "true" || text == "false") return text == "true";
  // A name such as 007 keeps its zeros.
  if (const auto whole = ParseNumber<int64_t>(text)) {
    // A number that prints back differently is returned as text at once, or the parse as a real
    // below would turn 007 into 7.
    return std::to_string(*whole) == text ? Json(*whole) : Json(text);
  }
  if (const auto real = ParseNumber<double>(text)) return *real;
  return text;
}

// The library reads "button:" and "button: ~" alike, so the text has to tell them apart.
bool IsLeftOut(const YAML::Node& node, std::string_view text) {
  // A null mark has position -1, which becomes a huge size_t here and is caught by the size check
  // before text[at] is read.
  const auto at = static_cast<size_t>(node.Mark().pos);
  return node.IsNull() && (at >= text.size() || text[at] != '~');
}

Yaml Convert(const YAML::Node& node, std::string_view text, const Place& place, int depth) {
  if (depth > kDeepestNesting) throw ContentError(place, "this value contains itself");
  Yaml value{.place = place};
  // A ~ enters none of these branches and so stays a scalar that holds null.
  if (node.IsScalar()) value.scalar = TypedScalar(node);
  if (node.IsSequence()) {
    value.type = Yaml::Type::kList;
    for (const YAML::Node& item : node) {
      value.items.push_back(Convert(item, text, PlaceOf(place.file, item.Mark()), depth + 1));
    }
  }
  if (IsLeftOut(node, text)) value.type = Yaml::Type::kMap;
  if (node.IsMap()) {
    value.type = Yaml::Type::kMap;
    for (const auto& pair : node) {
      Yaml entry = Convert(pair.second, text, PlaceOf(place.file, pair.first.Mark()), depth + 1);
      entry.key = pair.first.Scalar();
      // Find answers only for maps, so the type must already be set when this looks for an earlier
      // entry of the same key.
      if (value.Find(entry.key)) throw ContentError(entry.place, "'{}' is set twice", entry.key);
      value.items.push_back(std::move(entry));
    }
  }
  return value;
}

}  // namespace

Yaml Yaml::Load(const std::filesystem::path& file) { return Parse(ReadSource(file), file); }

Yaml Yaml::Parse(const std::string& text, const std::filesystem::path& file) try {
  return Convert(YAML::Load(text), text, {file, 1, 1}, 0);
} catch (const YAML::Exception& error) {
  throw ContentError(PlaceOf(file, error.mark), "{}", error.msg);
}

const Yaml* Yaml::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Yaml::key);
  // Items of a list have empty keys, so without is_map() a list would answer to an empty name.
  return is_map() && found != items.end() ? &*found : nullptr;
}

Yaml* Yaml::Find(std::string_view name) {
  return const_cast<Yaml*>(std::as_const(*this).Find(name));
}

std::optional<Yaml> Yaml::Remove(std::string_view name) {
  Yaml* entry = Find(name);
  if (!entry) return std::nullopt;
  Yaml removed = std::move(*entry);
  // The entry has been moved from, but its address still gives the index to erase.
  items.erase(items.begin() + (entry - items.data()));
  return removed;
}

std::vector<Yaml> Yaml::AsList() const {
  if (is_list() || is_null()) return items;
  return {*this};
}

Json Yaml::ToJson() const {
  if (type == Type::kScalar) return scalar;
  Json json = is_map() ? Json::object() : Json::array();
  for (const Yaml& item : items) (is_map() ? json[item.key] : json.emplace_back()) = item.ToJson();
  return json;
}

const Yaml& Yaml::At(std::string_view name) const {
  const Yaml* entry = Find(name);
  if (!entry) throw ContentError(place, "'{}' is missing", name);
  return *entry;
}

float Yaml::KeyAsNumber() const {
  const std::optional<float> number = ParseNumber<float>(key);
  if (!number) throw ContentError(place, "'{}' is not a number", key);
  return *number;
}

void Yaml::ExpectMap() const {
  if (!is_map()) throw ContentError(place, "expected a map, found {}", ToJson().dump());
}

void Yaml::ExpectKeys(std::initializer_list<std::string_view> allowed) const {
  ExpectMap();
  for (const Yaml& entry : items) {
    if (std::ranges::find(allowed, entry.key) != allowed.end()) continue;
    throw ContentError(entry.place, "'{}' is none of {}", entry.key, fmt::join(allowed, ", "));
  }
}

}  // namespace glamlet
