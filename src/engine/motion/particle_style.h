// How an emitter's particles are born, fly and look, as its template describes it; particles.h
// lists the settings. It never changes, so all copies of the emitter share it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace glamlet {

class Properties;

struct ParticleStyle {
  struct Range {
    float Draw() const;

    float min = 0, max = 0;
  };

  // Throws when a setting is wrong.
  explicit ParticleStyle(Properties& properties);

  // When.
  int burst = 0;
  float rate = 0;
  std::optional<float> duration;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  int limit = 300;
  Range life{1, 1};

  // Where.
  Vec2 box{0, 0};
  Range ring;
  bool whole_rect = false;

  // Flight.
  Range speed;
  float direction = 90;
  float spread = 360;
  bool radial = false;
  Vec2 gravity{0, 0};
  float drag = 0;
  Range sway;
  Range rotation;
  Range spin;
  bool align = false;

  // Look.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors{kWhite};
  Range size{48, 48};
  std::optional<Range> end_size;
  float fade_in = 0;
  float fade_out = 0.3f;
  float twinkle = 0;
  Blend blend = Blend::kNormal;

 private:
  void ReadTiming(Properties& properties);
  void ReadFlight(Properties& properties);
  void ReadLook(Properties& properties);
};

// [min, max], or one number for both.
void ParseValue(const Json& json, ParticleStyle::Range& range);

}  // namespace glamlet
