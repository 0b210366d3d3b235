/*
 * Reads an emitter's settings over the defaults of its fields, in three steps: timing, flight and
 * look. Each step also refuses values and combinations that the emission and drawing code could
 * not work with, so that code divides by lives and picks from lists without checking again.
 */
#include "engine/motion/particle_style.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/scene/properties.h"

namespace glamlet {

float ParticleStyle::Range::Draw() const { return Random::Cosmetic(min, max); }

void ParseValue(const Json& json, ParticleStyle::Range& range) {
  std::vector<float> ends;
  ParseValue(json, ends);
  // For a single number, front and back are the same element, so 5 becomes {5, 5}, while [8, 3] is
  // refused. Emptiness is tested first because an empty vector has no front.
  if (ends.empty() || ends.size() > 2 || ends.front() > ends.back()) {
    throw Error("expected a number or [min, max]");
  }
  range = {ends.front(), ends.back()};
}

ParticleStyle::ParticleStyle(Properties& properties) {
  ReadTiming(properties);
  ReadFlight(properties);
  ReadLook(properties);
}

void ParticleStyle::ReadTiming(Properties& properties) {
  properties.Read("burst", burst);
  properties.Read("rate", rate);
  // Goes through a local because an unset duration has a meaning of its own: the stream never
  // ends.
  if (float seconds = 0; properties.Read("duration", seconds)) duration = seconds;
  properties.Read("delay", delay);
  properties.Read("loop", loop);
  properties.Read("prewarm", prewarm);
  properties.Read("limit", limit);
  properties.Read("life", life);

  if (burst <= 0 && rate <= 0) throw Error("an emitter needs a burst or a rate");
  if (duration && *duration <= 0) Properties::Refuse("duration", "must be above 0");
  // Bursts repeat at multiples of the duration, so without one there is no period. A plain stream
  // may loop without it.
  if (loop && burst > 0 && !duration)
    Properties::Refuse("loop", "a burst needs a duration to loop");
  // Particles divide their age by their life.
  if (life.min <= 0) Properties::Refuse("life", "must be above 0");
}

void ParticleStyle::ReadFlight(Properties& properties) {
  properties.Read("box", box);
  properties.Read("ring", ring);
  properties.Read("whole_rect", whole_rect);
  properties.Read("speed", speed);
  properties.Read("radial", radial);
  // Radial flight takes its heading from where the particle starts relative to the pivot. If all
  // started on the pivot, there would be no heading to take.
  if (radial && ring.max <= 0 && box == Vec2(0) && !whole_rect) {
    Properties::Refuse("radial", "needs a ring, a box or the whole rectangle to start from");
  }
  // Must come before "spread" is read: a direction or radial flight narrows the default full
  // circle to a single line, and a spread that is given still widens it again.
  if (properties.Read("direction", direction) || radial) spread = 0;
  properties.Read("spread", spread);
  properties.Read("gravity", gravity);
  properties.Read("drag", drag);
  properties.Read("sway", sway);
  properties.Read("rotation", rotation);
  properties.Read("spin", spin);
  properties.Read("align", align);
}

void ParticleStyle::ReadLook(Properties& properties) {
  std::vector<std::string> paths;
  // "sprites" is looked at only when "sprite" is not given.
  if (!properties.Read("sprite", paths)) properties.Read("sprites", paths);
  if (paths.empty()) throw Error("an emitter needs a sprite");
  for (const std::string& path : paths) sprites.push_back(properties.links().Follow<Sprite>(path));

  properties.Read("colors", colors);
  if (colors.empty()) Properties::Refuse("colors", "expected at least one");
  properties.Read("size", size);
  // Left unset, it tells Emit to reuse the size drawn at birth.
  if (Range range; properties.Read("end_size", range)) end_size = range;
  properties.Read("fade_in", fade_in);
  properties.Read("fade_out", fade_out);
  properties.Read("twinkle", twinkle);
  if (bool adds = false; properties.Read("additive", adds) && adds) blend = Blend::kAdditive;
}

}  // namespace glamlet
