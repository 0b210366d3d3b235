/*
 * Reads one track of a state and poses objects by it. The constructor splits the name into a path
 * and a property and parses the keys in that property's shape; Targets finds the objects and
 * prepares them; Pose works out the value at a time and hands it to the property's setter. Values
 * of all shapes travel as a vec4, so one table of setters and one interpolation serve them all.
 * Targets must have run for an object before Pose, because some setters use a component that it
 * adds.
 */
#include "engine/motion/animator_track.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/properties.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace glamlet {

struct AnimatedProperty {
  // A switch jumps at each key; the others glide from key to key.
  enum Shape { kNumber, kPair, kColor, kSwitch };

  std::string_view name;
  Shape shape;
  // A number or a switch is in x, a pair in x and y, and a color in all four.
  void (*set)(Object& target, glm::vec4 value);
  // Runs for each target before the first pose; null when the property needs nothing.
  void (*prepare)(Object& target) = nullptr;
};

namespace {

using Value = glm::vec4;
using enum AnimatedProperty::Shape;

template <class T>
void Require(Object& target) {
  target.Get<T>();
}

// Tracks for alpha and touch on one object share its group.
void AddGroup(Object& target) { target.GetOrAdd<CanvasGroup>(); }

// Tracks keep pointers to these entries, which last as long as the program.
constexpr AnimatedProperty kProperties[] = {
    {"shift", kPair,
     [](Object& o, Value v) {
       o.placement().shift = {v.x, v.y};
     }},
    {"shift_x", kNumber, [](Object& o, Value v) { o.placement().shift.x = v.x; }},
    {"shift_y", kNumber, [](Object& o, Value v) { o.placement().shift.y = v.x; }},
    {"scale", kPair,
     [](Object& o, Value v) {
       o.placement().scale = {v.x, v.y};
     }},
    {"scale_x", kNumber, [](Object& o, Value v) { o.placement().scale.x = v.x; }},
    {"scale_y", kNumber, [](Object& o, Value v) { o.placement().scale.y = v.x; }},
    {"rotation", kNumber, [](Object& o, Value v) { o.SetRotation(v.x); }},
    {"width", kNumber,
     [](Object& o, Value v) {
       // Width and height each keep the other side as it is at that moment, so two tracks can move
       // them independently.
       o.SetSize({v.x, o.size().y});
     }},
    {"height", kNumber,
     [](Object& o, Value v) {
       o.SetSize({o.size().x, v.x});
     }},
    {"alpha", kNumber, [](Object& o, Value v) { o.Get<CanvasGroup>()->SetAlpha(v.x); }, AddGroup},
    {"color", kColor,
     [](Object& o, Value v) {
       o.Get<Graphic>()->SetColor({v.r, v.g, v.b, v.a});
     },
     Require<Graphic>},
    {"fill", kNumber, [](Object& o, Value v) { o.Get<Image>()->SetFill(v.x); }, Require<Image>},
    {"active", kSwitch, [](Object& o, Value v) { o.SetActive(v.x != 0); }},
    {"touch", kSwitch, [](Object& o, Value v) { o.Get<CanvasGroup>()->SetTakesTouch(v.x != 0); },
     AddGroup},
};

const AnimatedProperty& PropertyNamed(std::string_view name) {
  const AnimatedProperty* found = std::ranges::find(kProperties, name, &AnimatedProperty::name);
  if (found == std::end(kProperties)) throw Error("no such property as '{}'", name);
  return *found;
}

template <class T>
T Parsed(const Json& json) {
  T value{};
  ParseValue(json, value);
  return value;
}

// Must fill the parts that the setters of this shape read. A single number fills all four, of
// which they read x.
Value ParseShaped(const Json& json, AnimatedProperty::Shape shape) {
  if (shape == kNumber) return Value(Parsed<float>(json));
  if (shape == kSwitch) return Value(Parsed<bool>(json));
  if (shape == kPair) return {Parsed<Vec2>(json), 0, 0};
  const auto color = Parsed<Color>(json);
  return {color.r, color.g, color.b, color.a};
}

// "Star*" matches "Star" and "Star1". A * anywhere but at the end is an ordinary character.
bool Matches(std::string_view name, std::string_view pattern) {
  if (!pattern.ends_with('*')) return name == pattern;
  return name.starts_with(pattern.substr(0, pattern.size() - 1));
}

// Goes down one name per call: "panel/Star*" enters each child named "panel" with "Star*" left
// over, and a match there gets an empty path, which adds the object itself. Matches come in the
// order of the children, and stagger follows that order.
void CollectMatches(Object& object, std::string_view path, std::vector<Ref<Object>>& found) {
  if (path.empty() || path == ".") return found.push_back(object);
  const size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const auto& child : object.owned_children()) {
    if (Matches(child->name(), path.substr(0, slash))) CollectMatches(*child, rest, found);
  }
}

}  // namespace

AnimatorTrack::AnimatorTrack(std::string_view name, const Json& json, AssetLinks& links) {
  // The last colon separates, so the path may contain others. Without a colon the whole name is
  // the property, and the empty path means the animator's own object.
  const size_t colon = name.rfind(':');
  if (colon != name.npos) path_ = name.substr(0, colon);
  // Must be set before the keys are read, since its shape decides how their values are parsed.
  property_ = &PropertyNamed(colon == name.npos ? name : name.substr(colon + 1));

  if (json.is_object()) {
    Properties settings(json, links);
    settings.Read("stagger", stagger_);
    if (const Json* keys = settings.Take("keys")) ReadKeys(*keys);
    settings.RefuseUnread();
  } else {
    ReadKeys(json);
  }
  // ValueAt relies on there being at least one key.
  if (keys_.empty()) throw Error("a track needs a key");
}

void AnimatorTrack::ReadKeys(const Json& json) {
  for (const Json* item : ListItems(json)) {
    if (!item->is_array() || item->size() < 2 || item->size() > 3) {
      throw Error("expected [time, value] or [time, value, ease], found {}", item->dump());
    }
    Key key{Parsed<float>(item->at(0)), ParseShaped(item->at(1), property_->shape)};
    if (item->size() == 3) ParseValue(item->at(2), key.ease);
    // The first key is held against 0, which rules out negative times. Two keys may share a time,
    // which makes the value jump there.
    if (key.time < (keys_.empty() ? 0 : last_key_time())) {
      throw Error("the key {} is out of order", item->dump());
    }
    keys_.push_back(key);
  }
}

std::vector<Ref<Object>> AnimatorTrack::Targets(Object& root) const {
  std::vector<Ref<Object>> targets;
  CollectMatches(root, path_, targets);
  // Done at each call, so objects that have come since the template was read are prepared as well.
  if (property_->prepare) {
    for (const Ref<Object>& target : targets) property_->prepare(*target);
  }
  return targets;
}

bool AnimatorTrack::sets_active() const { return property_->name == "active"; }

void AnimatorTrack::Pose(Object& target, double time) const {
  property_->set(target, ValueAt(time));
}

// With the linear keys [0, 0] and [0.2, 1], a time of 0.05 lies between the two, progress is 0.25,
// and so is the value.
Value AnimatorTrack::ValueAt(double time) const {
  // The first key that is still to come. Of several keys at the same time, the last one written is
  // the previous key.
  const auto next = std::ranges::upper_bound(keys_, time + Time::kTolerance, {}, &Key::time);
  // Before its first key a track holds that key's value. Staggered targets get here with a
  // negative time while they wait.
  if (next == keys_.begin()) return next->value;
  const Key& previous = *(next - 1);
  // After the last key its value stays, and a switch never blends.
  if (next == keys_.end() || property_->shape == kSwitch) return previous.value;
  // `next` lies beyond the time plus tolerance and `previous` does not, so the divisor is above
  // zero.
  const auto progress = static_cast<float>((time - previous.time) / (next->time - previous.time));
  return Lerp(previous.value, next->value, Eased(next->ease, progress));
}

}  // namespace glamlet
