/*
 * Emits particles on a timetable and draws them from formulas of their age. The counts of bursts
 * and streamed particles give the time at which the next one is due, and each frame emits whatever
 * has come due, dated to that time and not to the frame. Drawing then works out place, turn, size
 * and opacity from the birth values and the shared style, without changing the particle. The style
 * must be configured before the emitter restarts, runs or draws.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/particle_style.h"

namespace glamlet {
namespace {

// Compares as later than any clock reading, so the emission loops stop on it.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kFullTurn = 360;
// In radians a second, before each particle's own tempo.
constexpr float kSwaySpeed = 3;
constexpr float kTwinkleSpeed = 11;
// Varies the speed of sway and twinkle, so that particles do not move in step.
constexpr ParticleStyle::Range kTempo{0.7f, 1.3f};
// Below this, drag cannot be seen and its formula loses precision.
constexpr float kWeakestDrag = 0.01f;

struct Flight {
  Vec2 travel, velocity;
};

// Solves the motion exactly for any age. With drag, velocity decays from the launch towards
// gravity / drag: gravity -900 and drag 3 settle at a fall of 300 a second. Without it, the usual
// launch * t + gravity * t² / 2 applies, which also avoids dividing by zero.
Flight Fly(Vec2 launch, Vec2 gravity, float drag, float seconds) {
  if (drag < kWeakestDrag) {
    return {(launch + gravity * seconds / 2.f) * seconds, launch + gravity * seconds};
  }
  const Vec2 terminal = gravity / drag;
  const float decay = std::exp(-drag * seconds);
  return {terminal * seconds + (launch - terminal) * (1 - decay) / drag,
          terminal + (launch - terminal) * decay};
}

float AngleOf(Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

float Fraction() { return Random::Cosmetic(0, 1); }

// The cap keeps the index valid should the product reach `count`. `count` must not be 0, or count
// - 1 would wrap around; the style refuses empty lists of sprites and colors.
size_t PickIndex(size_t count) {
  return std::min(static_cast<size_t>(Fraction() * count), count - 1);
}

// Rises from 0 to 1 as `value` goes from 0 to `span`.
float Ramp(float value, float span) { return value >= span ? 1 : value / span; }

}  // namespace

void Particles::Configure(Properties& properties) {
  Graphic::Configure(properties);
  // The style is built in full before it is assigned, so a throw keeps the old one.
  style_ = std::make_shared<ParticleStyle>(properties);
}

void Particles::Restart() {
  particles_.clear();
  bursts_ = streamed_ = 0;
  // Prewarming sets the clock ahead by the longest life. With a life of up to 2 and no delay it
  // starts at 2, and the OnFrame below emits all that came due since 0; Emit drops those that
  // would be dead by now.
  started_at_ = Time::game() + style_->delay - (style_->prewarm ? style_->life.max : 0);
  OnFrame();
}

void Particles::OnFrame() {
  const double now = Clock();
  // The dead go first, so that they do not count against the limit when new ones are emitted.
  std::erase_if(particles_, [now](const Particle& p) { return now - p.born_at >= p.life; });
  // A long frame catches up on all the bursts it missed. The count rises only after a whole burst,
  // so its particles share one birth time. In a burst of 4, the second particle gets a bearing
  // between 0.25 and 0.5.
  for (; NextBurstTime() <= now + Time::kTolerance; ++bursts_) {
    // Each gets a sector of its own: left to chance, a burst comes out in clumps.
    for (int i = 0; i < style_->burst; ++i) Emit(NextBurstTime(), (i + Fraction()) / style_->burst);
  }
  for (; NextStreamTime() <= now + Time::kTolerance; ++streamed_)
    Emit(NextStreamTime(), Fraction());
}

double Particles::Clock() const { return Time::game() - started_at_; }

double Particles::NextBurstTime() const {
  if (bursts_ == 0) return 0;
  // A looping duration of 2 gives bursts at 0, 2, 4 and so on.
  return style_->loop && style_->duration ? static_cast<double>(*style_->duration) * bursts_
                                          : kNever;
}

double Particles::NextStreamTime() const {
  if (style_->rate <= 0) return kNever;
  // Dividing the count, not adding up intervals, keeps rounding errors from piling up. At rate 20
  // with duration 2 and no loop, births run from 0 to 1.95, 40 in all: the one due at 2 is already
  // over.
  const double time = static_cast<double>(streamed_) / style_->rate;
  const bool over =
      !style_->loop && style_->duration && time > *style_->duration - Time::kTolerance;
  return over ? kNever : time;
}

void Particles::Emit(double born_at, float bearing) {
  const ParticleStyle& style = *style_;
  const float life = style.life.Draw();
  // The caller counts a particle as emitted even when it is dropped here, so a full emitter does
  // not save up births for later.
  if (count() >= style.limit || Clock() - born_at >= life) return;

  // The even bearing goes where it shows: around the ring in radial flight, otherwise across the
  // fan. The other of the two is left to chance.
  const Vec2 origin = PickOrigin(style.radial ? bearing : Fraction());
  // Subtracting a half centers the fan: direction 90 with spread 30 gives headings from 75 to 105.
  const float heading = (style.radial ? AngleOf(origin) : style.direction) +
                        style.spread * ((style.radial ? Fraction() : bearing) - 0.5f);
  // Drawn once, because without an end size the same number must serve as both.
  const float size = style.size.Draw();
  particles_.push_back({.born_at = born_at,
                        .life = life,
                        .origin = origin,
                        .velocity = Direction(heading) * style.speed.Draw(),
                        .rotation = style.rotation.Draw(),
                        .spin = style.spin.Draw(),
                        .sway = style.sway.Draw(),
                        .tempo = kTempo.Draw(),
                        .phase = glm::radians(Fraction() * kFullTurn),
                        .size = size,
                        .end_size = style.end_size ? style.end_size->Draw() : size,
                        .color = style.colors[PickIndex(style.colors.size())],
                        .sprite = PickIndex(style.sprites.size())});
}

// The ring's offset is added to a point in the box or rectangle, so the two combine. A zero box
// gives the pivot and a zero ring adds nothing.
Vec2 Particles::PickOrigin(float around_ring) const {
  const Rect area = style_->whole_rect ? object().rect() : Rect::Around({0, 0}, style_->box);
  const Vec2 point = area.At({Fraction(), Fraction()});
  return point + Direction(around_ring * kFullTurn) * style_->ring.Draw();
}

Affine Particles::PoseAt(const Particle& particle, float age) const {
  const Flight flight = Fly(particle.velocity, style_->gravity, style_->drag, age);
  // Taking off the sine of the phase makes the swing 0 at birth; otherwise the particle would
  // appear beside its origin.
  const float swing =
      std::sin(particle.phase + kSwaySpeed * particle.tempo * age) - std::sin(particle.phase);
  // Uses the velocity at this age, so the sprite turns as gravity bends its path. Sway does not
  // count.
  const float heading = style_->align ? AngleOf(flight.velocity) : 0;
  return Affine::From(particle.origin + flight.travel + Vec2(particle.sway * swing, 0),
                      heading + particle.rotation + particle.spin * age,
                      Vec2(Lerp(particle.size, particle.end_size, age / particle.life)));
}

// With a fade out of 0.3, a particle at 85% of its life has 0.15 left and shows at half strength.
// A twinkle of 0.5 dims it by up to half. A span of 0 makes Ramp return 1 before it can divide.
float Particles::OpacityAt(const Particle& particle, float age) const {
  const float lived = age / particle.life;
  const float flicker = (1 + std::sin(particle.phase + kTwinkleSpeed * particle.tempo * age)) / 2;
  return Ramp(lived, style_->fade_in) * Ramp(1 - lived, style_->fade_out) *
         (1 - style_->twinkle * flicker);
}

void Particles::Draw(DrawList& list, const View& view) {
  const Color tint = TintIn(view);
  // Sprite by sprite, so that each makes one batch.
  for (size_t index = 0; index < style_->sprites.size(); ++index) {
    const Sprite& sprite = *style_->sprites[index];
    const Brush brush = BrushFor(sprite.texture.get(), view);
    // A 64 by 32 sprite becomes 1 by 0.5, so scaling by a particle's size sets its width and keeps
    // the proportions.
    const Rect one_unit_wide = Rect::Around({0, 0}, sprite.size / sprite.size.x);
    for (const Particle& particle : particles_) {
      if (particle.sprite != index) continue;
      // The tolerance in OnFrame lets a birth lie slightly ahead of the clock, and the clamp keeps
      // such an age from going negative.
      const float age = std::clamp<float>(Clock() - particle.born_at, 0, particle.life);
      Color color = particle.color * tint;
      color.a *= OpacityAt(particle, age);
      list.AddQuad(brush, view.to_canvas * PoseAt(particle, age), one_unit_wide, kWholeTexture,
                   PackColor(color, style_->blend));
    }
  }
}

void Particles::ListTextures(std::vector<const Texture*>& textures) const {
  for (const SpritePtr& sprite : style_->sprites) textures.push_back(sprite->texture.get());
}

}  // namespace glamlet
