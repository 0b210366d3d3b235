/*
 * Turns a template's map of states into AnimatorState values and refuses, while loading, what
 * could not play. ReadAll reads each state through ReadState, which reads tracks and events and
 * then checks their timing together. Since states and tracks both go through ReadEntries, an error
 * in a track gains the track's name and then the state's.
 */
#include "engine/motion/animator_state.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/scene/properties.h"

namespace glamlet {
namespace {

// Calls `read` for each entry of a map, and puts the entry's name before what it throws.
template <class Read>
void ReadEntries(const Json& map, Read read) {
  if (!map.is_object()) throw Error("expected a map, found {}", map.dump());
  for (const auto& [name, value] : map.items()) {
    try {
      read(name, value);
    } catch (const std::exception& error) {
      Properties::Refuse(name, error.what());
    }
  }
}

std::vector<AnimatorTrack> ReadTracks(const Json& json, AssetLinks& links, Object& root) {
  std::vector<AnimatorTrack> tracks;
  ReadEntries(json, [&](const std::string& name, const Json& keys) {
    // Targets also prepares the objects it finds, so an unsuitable one fails here under the
    // track's name.
    if (tracks.emplace_back(name, keys, links).Targets(root).empty()) throw Error("no such child");
  });
  return tracks;
}

std::vector<AnimatorState::Event> ReadEvents(const Json& json) {
  std::vector<AnimatorState::Event> events;
  for (const Json* item : ListItems(json)) {
    if (!item->is_array() || item->size() != 2) {
      throw Error("expected an event as [time, name], found {}", item->dump());
    }
    AnimatorState::Event& event = events.emplace_back();
    ParseValue(item->at(0), event.time);
    ParseValue(item->at(1), event.name);
  }
  // Playback takes the events in order and the last one as the latest. Events at the same time
  // keep the order in which they were written.
  std::ranges::stable_sort(events, {}, &AnimatorState::Event::time);
  return events;
}

void CheckTiming(const AnimatorState& state) {
  float end = state.events.empty() ? 0 : state.events.back().time;
  // A length may cut off keys, but an event after it would never be raised.
  if (state.length && *state.length < end) throw Error("an event comes after the state's end");
  // Leaves stagger out, so the state may in fact last longer than this.
  for (const AnimatorTrack& track : state.tracks) end = std::max(end, track.last_key_time());
  // States that follow each other in no time would never let the frame end.
  if (!state.next.empty() && state.length.value_or(end) <= 0) {
    throw Error("a state that loops or leads on needs a length");
  }
}

AnimatorState ReadState(const std::string& name, Properties settings, Object& root) {
  AnimatorState state{name};
  settings.Read("then", state.next);
  if (bool loop = false; settings.Read("loop", loop) && loop) {
    if (!state.next.empty()) Properties::Refuse("then", "nothing follows a loop");
    // A loop is a state that follows itself, so playing needs no case of its own for it.
    state.next = name;
  }
  // Set only when given, so that a length of 0 differs from none.
  if (float length = 0; settings.Read("length", length)) state.length = length;
  if (const Json* tracks = settings.Take("tracks")) {
    state.tracks = ReadTracks(*tracks, settings.links(), root);
  }
  if (const Json* events = settings.Take("events")) state.events = ReadEvents(*events);
  settings.RefuseUnread();
  CheckTiming(state);
  return state;
}

}  // namespace

std::vector<AnimatorState> AnimatorState::ReadAll(const Json& json, AssetLinks& links,
                                                  Object& root) {
  std::vector<AnimatorState> states;
  ReadEntries(json, [&](const std::string& name, const Json& settings) {
    const std::string& next = states.emplace_back(ReadState(name, {settings, links}, root)).next;
    // Asks the JSON and not `states`, since a state may lead to one that has yet to be read.
    if (!next.empty() && !json.contains(next)) throw Error("then: no such state as '{}'", next);
  });
  return states;
}

}  // namespace glamlet
