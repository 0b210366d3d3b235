/*
 * Drives the game by simulated touches and whole frames. The constructor fixes seed, clock,
 * screen, language, data folder and save before it runs the start-up. Methods that pass time do so
 * through Step, which waits for outside work before the frame loop advances. Press and Release are
 * the two halves of a gesture: Touch joins them directly, Drag puts moves between them, and Tap
 * and Type build on Touch.
 */
#include "player/player.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/core/threads.h"
#include "engine/core/utf8.h"
#include "engine/core/wall_clock.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "foundation/app/game_start_up.h"
#include "foundation/framework/local_data_manager.h"
#include "platform/desktop/desktop.h"
#include "player/sight.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {
namespace {

constexpr const char* kTestDomain = "glamlet.test";

int64_t FramesIn(double seconds) { return std::llround(seconds * FrameLoop::kFramesPerSecond); }

void MergeIntoSave(const std::string& keys) {
  // With exceptions off, malformed text parses to a discarded value, which is no object either, so
  // one test refuses both.
  const Json values = Json::parse(keys, nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) throw Error("The keys to save are not a JSON object: {}", keys);
  const std::filesystem::path file = Lumo::LocalDataManager::GlobalFile();
  SaveFile save(file);
  save.values().update(values);
  if (!save.Write()) throw Error("Cannot write {}", file.string());
}

void UseServer(const PlayOptions& options) {
  SDKID::OverrideDomain(kTestDomain);
  Http::Route(fmt::format("api.{}", kTestDomain), options.server, options.ca_file);
}

// Works from the innermost scroll view outwards, since an inner list may itself lie scrolled away
// in an outer one.
void ScrollIntoView(const Object& object) {
  for (Ref<ScrollView> scroll = ScrollViewAround(object); scroll;
       scroll = ScrollViewAround(scroll->object())) {
    scroll->ScrollIntoView(object);
  }
}

}  // namespace

Player::Player(const PlayOptions& options) : seed_(options.seed) {
  Random::Seed(options.seed);
  WallClock::Set(options.clock);
  Screen::SetSize(options.screen);
  Application::SetSystemLanguage(options.language);
  DataFolder::Open(options.data);
  if (!options.saved.empty()) MergeIntoSave(options.saved);
  if (!options.server.empty()) UseServer(options);
  // Hands over the member's default, so that the adverts and advert_ending() agree before the game
  // starts.
  SetAdvertEnding(advert_ending_);

  GameStartUp({.debug = options.debug}).Run();
  Step();
}

Player::~Player() { FrameLoop::ShutDown(); }

void Player::Step() {
  // What other threads do then always arrives in the same frame, however busy the machine is.
  Background::WaitForAll();
  Http::WaitForAll();
  Desktop::Get().adverts.WaitUntilIdle();
  stepping_.Emit();
  FrameLoop::Step();
  stepped_.Emit();
}

void Player::Wait(double seconds) {
  for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// Tests before each frame and once more after the last. A condition that already holds costs no
// frame and gives 0, while a limit of 0.5 seconds allows 30 frames and 31 tests.
std::optional<double> Player::WaitUntil(const std::function<bool()>& condition,
                                        double most_seconds) {
  int64_t frames = 0;
  for (; !condition(); ++frames) {
    if (frames >= FramesIn(most_seconds)) return std::nullopt;
    Step();
  }
  return static_cast<double>(frames) / FrameLoop::kFramesPerSecond;
}

Player::Hit Player::Touch(Vec2 position) {
  Hit hit = Press(position);
  Release(position);
  return hit;
}

Player::Hit Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Hit hit = Press(from);
  // At least one frame, so that even a drag of 0 seconds moves to its end before the release.
  const int64_t frames = std::max<int64_t>(FramesIn(seconds), 1);
  for (int64_t frame = 1; frame <= frames; ++frame) {
    Input::Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  Release(to);
  return hit;
}

Player::Hit Player::Tap(const Object& object) {
  ScrollIntoView(object);
  return Touch(AimAt(object));
}

void Player::Type(const Object& object, std::string_view text) {
  // Taken before the tap, which may remove the object while the error below still needs its path.
  const std::string path = PathOf(object);
  const Ref<InputField> field = object.TryGet<InputField>();
  if (!field) throw Error("{} is not an input field", path);
  const Hit hit = Tap(object);
  if (!field || !field->editing()) {
    throw Error("{} did not get the keyboard: the tap hit {}", path, hit.value_or("nothing"));
  }
  // The tap has left the caret anywhere in the old text.
  for (int left = Utf8::Length(field->text()); left > 0; --left) {
    // Each round deletes on both sides of the caret, so as many rounds as there are characters
    // suffice wherever it stands. In the middle of "abcd", two rounds empty the field.
    Input::Key(EditKey::kBackspace);
    Input::Key(EditKey::kDelete);
  }
  for (const char32_t character : Utf8::Decode(text)) Input::Type(Utf8::Encode({&character, 1}));
  Step();
}

void Player::SetAdvertEnding(AdvertEnding ending) {
  advert_ending_ = ending;
  Desktop::Get().adverts.SetEnding(ending);
}

Player::Hit Player::Press(Vec2 position) {
  // Asked before the press, because the frame that follows may already move or remove the target.
  const Ref<TouchTarget> target = Input::TargetAt(position);
  Hit hit = target ? Hit(PathOf(target->object())) : std::nullopt;
  Input::Press(position);
  Step();
  return hit;
}

void Player::Release(Vec2 position) {
  Input::Release(position);
  Step();
  Step();  // Whatever the touch has opened gets its first frame.
}

}  // namespace glamlet
