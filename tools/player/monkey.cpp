/*
 * Plays at random until the time is up or the game seems stuck. Play alternates between MakeMove
 * and a short pause, and meanwhile WatchFrame, connected to the player's steps, looks at the scene
 * on every sixth frame. Those looks add up how long input has been blocked and how long the main
 * screen has been out of reach, and DeadEnd turns the two sums into the reason that Play throws.
 * The choices all draw on one generator, seeded from the player's seed and the frame number.
 */
#include "player/monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/focus.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "player/sight.h"

namespace glamlet {
namespace {

constexpr double kMostBlockedSeconds = 15;
constexpr double kMostSecondsAway = 600;
constexpr int kFramesPerLook = 6;
constexpr float kLongestPause = 0.5f;
constexpr float kLongestDrag = 0.6f;
constexpr float kLongestAbsence = 1.5f;
constexpr const char* kTypedText = "Ñandú 闪亮 \"glam\"";

bool IsOperable(const TouchTarget& target) {
  const auto* control = dynamic_cast<const Control*>(&target);
  // A control may be switched off, an input field always counts, and any other target does not.
  return control ? control->interactable() : dynamic_cast<const InputField*>(&target) != nullptr;
}

bool IsWithin(Ref<Object> object, const Object& ancestor) {
  while (object && object.get() != &ancestor) object = object->parent();
  // The climb ends with an empty handle above the root, so an object counts as within itself.
  return static_cast<bool>(object);
}

// A control in a scroll view can be scrolled to as long as nothing covers the view.
bool IsReachable(const TouchTarget& target) {
  if (!target.running() || !IsOperable(target) || !IsShown(target.object())) return false;
  if (const Ref<ScrollView> scroll = ScrollViewAround(target.object())) {
    // Whatever is hit at the view's aim point need only lie within the view. It does not have to
    // be this control.
    return IsWithin(Input::TargetAt(AimAt(scroll->object())), scroll->object());
  }
  // Outside a scroll view the touch must land on this very target, which fails when another one
  // lies over it.
  return Input::TargetAt(AimAt(target.object())).get() == &target;
}

std::vector<Ref<Object>> ReachableControls() {
  std::vector<Ref<Object>> controls;
  for (const Ref<TouchTarget>& target : Scene::FindAll<TouchTarget>()) {
    if (IsReachable(*target)) controls.emplace_back(target);
  }
  return controls;
}

bool IsAtHome() {
  const Ref<Object> button = FindByPath("UiMain/ButtonRoot/Bt_Live");
  // Being shown would not do, since the button may lie under an open panel.
  return button && IsReachable(*button->Get<Control>());
}

}  // namespace

Monkey::Monkey(Player& player) : player_(player) {
  // The frame keeps a second run in one script from repeating the first.
  std::seed_seq seed{player.seed(), static_cast<uint32_t>(Time::frame())};
  random_.seed(seed);
  player.stepped().Connect(this, &Monkey::WatchFrame);
}

void Monkey::Play(double seconds) {
  // The tolerance ends the loop even if rounding leaves the clock a hair short of the end.
  const double end = Time::real() + seconds - Time::kTolerance;
  const AdvertEnding ending = player_.advert_ending();
  const bool focused = Focus::window_focused();
  Focus::SetWindowFocused(true);
  while (Time::real() < end && DeadEnd().empty()) {
    MakeMove();
    player_.Wait(Between(0, kLongestPause));
  }
  // Moves change both settings, so they are put back before the throw below, and later commands
  // find them as they were even after a dead end.
  Focus::SetWindowFocused(focused);
  player_.SetAdvertEnding(ending);

  if (DeadEnd().empty()) return;
  throw Error("{}, after {} taps, over {}", DeadEnd(), taps_, fmt::join(ShownPanels(), ", "));
}

std::string Monkey::DeadEnd() const {
  if (blocked_seconds_ >= kMostBlockedSeconds) {
    return fmt::format("input stayed blocked for {} s", kMostBlockedSeconds);
  }
  if (away_seconds_ >= kMostSecondsAway) {
    return fmt::format("found no way to the main screen in {} s", kMostSecondsAway);
  }
  return "";
}

void Monkey::MakeMove() {
  static constexpr struct {
    void (Monkey::*make)();
    float percent;
  } kMoves[] = {
      {&Monkey::TapControl, 68},  {&Monkey::DoubleTapControl, 10}, {&Monkey::TapAnywhere, 10},
      {&Monkey::DragAnywhere, 6}, {&Monkey::LoseFocus, 2},         {&Monkey::ChangeAdvertEnding, 4},
  };
  // Each share is taken off the roll until it falls below zero. A roll of 80 goes to 12, to 2 and
  // to -8, which picks TapAnywhere. The shares must add up to 100, or some rolls would make no
  // move.
  float roll = Between(0, 100);
  for (const auto& move : kMoves) {
    roll -= move.percent;
    if (roll < 0) return (this->*move.make)();
  }
}

void Monkey::TapControl() {
  const Ref<Object> control = PickControl();
  if (!control) return;
  ++taps_;
  player_.Tap(*control);
  // Types only if an input field holds the keyboard after the tap.
  if (Input::keyboard_holder()) Input::Type(kTypedText);
}

void Monkey::DoubleTapControl() {
  const int taps_before = taps_;
  TapControl();
  // An unchanged count means that there was no control to tap, and so nothing to repeat.
  if (taps_ > taps_before) Touch(Input::pointer());
}

void Monkey::TapAnywhere() { Touch(AnyPoint()); }

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  player_.Drag(from, to, Between(0, kLongestDrag));
}

void Monkey::LoseFocus() {
  Focus::SetWindowFocused(false);
  player_.Wait(Between(0, kLongestAbsence));
  Focus::SetWindowFocused(true);
}

void Monkey::ChangeAdvertEnding() {
  using enum AdvertEnding;
  static constexpr AdvertEnding kEndings[] = {kReward, kSkip, kNone, kFail, kManual};
  player_.SetAdvertEnding(kEndings[random_() % std::size(kEndings)]);
}

Ref<Object> Monkey::PickControl() {
  const std::vector<Ref<Object>> controls = ReachableControls();
  if (controls.empty()) return nullptr;
  // It favours what it has tried least, and a whole list of cells counts as only a few buttons.
  // Otherwise it would seldom find the one button that leads on.
  constexpr double kButtonsToAList = 3;
  std::map<const ScrollView*, int> list_lengths;
  for (const Ref<Object>& control : controls) ++list_lengths[ScrollViewAround(*control).get()];
  std::vector<double> weights;
  for (const Ref<Object>& control : controls) {
    const ScrollView* list = ScrollViewAround(*control).get();
    // In a list of 30 cells each gets 3/30 = 0.1, so the list weighs as much as three buttons. A
    // list of two would give 1.5, which is cut to 1.
    const double share = list ? std::min(1.0, kButtonsToAList / list_lengths[list]) : 1;
    // A control picked four times before has a fifth of its first weight. Counting by path keeps
    // this true when a panel is built anew.
    weights.push_back(share / (1 + picks_by_path_[PathOf(*control)]));
  }
  const Ref<Object> picked =
      controls[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  ++picks_by_path_[PathOf(*picked)];
  return picked;
}

void Monkey::Touch(Vec2 position) {
  ++taps_;
  player_.Touch(position);
}

void Monkey::WatchFrame() {
  // Looking costs more than the frame itself.
  if (Time::frame() % kFramesPerLook == 0) LookAround();
}

void Monkey::LookAround() {
  for (std::string& panel : ShownPanels()) {
    if (std::ranges::find(panels_, panel) == panels_.end()) panels_.push_back(std::move(panel));
  }
  if (!Focus::window_focused()) return;  // The game cannot be blamed for standing still.
  const bool blocked = IsBlockerUp() && ReachableControls().empty();
  // Counts the latest frame six times, once for each frame since the last look: frames of 0.02 s
  // add 0.12 s.
  const double seconds = kFramesPerLook * Time::real_delta();
  // One look that finds a way on sets the sum back to zero, so only an unbroken block can reach
  // the limit.
  blocked_seconds_ = blocked ? blocked_seconds_ + seconds : 0;
  away_seconds_ = IsAtHome() ? 0 : away_seconds_ + seconds;
  longest_away_ = std::max(longest_away_, away_seconds_);
}

float Monkey::Between(float min, float max) {
  return std::uniform_real_distribution(min, max)(random_);
}

Vec2 Monkey::AnyPoint() { return {Between(0, Screen::width()), Between(0, Screen::height())}; }

}  // namespace glamlet
