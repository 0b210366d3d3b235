// Emits and draws small sprites in its object's own space, on game time. It starts afresh whenever
// the object becomes active. A setting shown as [min, max] is drawn anew for each particle, and may
// be one number. Angles are degrees counter-clockwise from the right.
//
//   particles:
//     sprite: fx/star          or, to pick from,
//     sprites: [fx/star, fx/heart]
//     burst: 12                how many at the start
//     rate: 20                 how many a second
//     duration: 2              how long the rate lasts; by default forever
//     loop: true               begins again, burst and all, after each duration
//     delay: 0.3
//     prewarm: true            starts as if it had been running already
//     limit: 300               the most alive at once
//     life: [0.5, 1]
//
//     box: [200, 40]           born within this size around the pivot,
//     whole_rect: true         or anywhere in the object's rectangle,
//     ring: [40, 60]           or this far from the pivot
//     speed: [200, 400]
//     direction: 90            by default they fly every way
//     radial: true             away from the pivot instead
//     spread: 30               the whole width of the fan around that direction
//     gravity: [0, -900]
//     drag: 3                  a particle coasts speed / drag units in all
//     sway: [10, 30]           how far it swings from side to side
//     rotation: [0, 360]
//     spin: [-180, 180]        a second
//     align: true              the sprite's right side points where it flies
//
//     size: [30, 50]           the width; by default 48
//     end_size: [0, 10]        by default it keeps its size
//     colors: ["#fff", "#ffb02e"]    to pick from; `color` tints them all
//     fade_in: 0.1             as fractions of its life; by default it fades over the last 0.3
//     fade_out: 0.3
//     twinkle: 0.5             how deeply it flickers, from 0 to 1
//     additive: true           adds light
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"

namespace glamlet {

struct ParticleStyle;

class Particles : public Copyable<Particles, Graphic> {
 public:
  // Drops the particles there are and starts from the beginning.
  void Restart();
  int count() const { return static_cast<int>(particles_.size()); }

  void Configure(Properties& properties) override;
  void Draw(DrawList& list, const View& view) override;
  void ListTextures(std::vector<const Texture*>& textures) const override;

 private:
  // Fixed at birth. All else follows from its age, so a particle that is not drawn costs nothing
  // and flies the same at any frame rate.
  struct Particle {
    double born_at;
    float life;
    Vec2 origin, velocity;
    float rotation, spin;
    float sway;
    float tempo, phase;  // Of its sway and twinkle.
    float size, end_size;
    Color color;
    size_t sprite;
  };

  void OnEnable() override { Restart(); }
  void OnFrame() override;

  // Seconds since the first emission; negative during the delay.
  double Clock() const;
  double NextBurstTime() const;
  double NextStreamTime() const;
  // `bearing`, from 0 to 1, is its place in the fan, or on the ring when it flies radially.
  void Emit(double born_at, float bearing);
  Vec2 PickOrigin(float around_ring) const;
  Affine PoseAt(const Particle& particle, float age) const;
  float OpacityAt(const Particle& particle, float age) const;

  std::shared_ptr<const ParticleStyle> style_;
  std::vector<Particle> particles_;
  double started_at_ = 0;
  int64_t bursts_ = 0;
  int64_t streamed_ = 0;
};

}  // namespace glamlet
