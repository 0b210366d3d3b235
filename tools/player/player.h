// Plays the whole game with no window, as a person would: by touch, sixty frames to the simulated
// second. The game's state is static, so a process can have only one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "platform/desktop/house_advert.h"

namespace glamlet {

struct PlayOptions {
  std::filesystem::path data;
  uint32_t seed = 1;
  DateTime clock{2026, 3, 7, 10};
  PixelSize screen{Screen::kReferenceSize};
  std::string language = "en";
  std::string saved;   // A JSON object of keys to put into the save before the start.
  std::string server;  // "127.0.0.1:PORT", where the game's server is to be reached.
  std::filesystem::path ca_file;
  bool debug = false;
};

class Player {
 public:
  // The path of what got a touch, if anything did.
  using Hit = std::optional<std::string>;

  // Starts the game and plays its first frame. Throws when it cannot start.
  explicit Player(const PlayOptions& options);
  Player(const Player&) = delete;
  ~Player();

  uint32_t seed() const { return seed_; }
  // Raised before and after every frame.
  Signal<>& stepping() { return stepping_; }
  Signal<>& stepped() { return stepped_; }

  void Step();
  void Wait(double seconds);
  // The seconds that it took, or nothing when `condition` did not come to hold in time.
  std::optional<double> WaitUntil(const std::function<bool()>& condition, double most_seconds);

  // Positions are screen pixels from the bottom left.
  Hit Touch(Vec2 position);
  Hit Drag(Vec2 from, Vec2 to, double seconds);
  // Scrolls `object` into view and touches whatever is on top of it.
  Hit Tap(const Object& object);
  // Taps the input field and types over its text. Throws when it does not get the keyboard.
  void Type(const Object& object, std::string_view text);

  AdvertEnding advert_ending() const { return advert_ending_; }
  void SetAdvertEnding(AdvertEnding ending);

 private:
  Hit Press(Vec2 position);
  void Release(Vec2 position);

  uint32_t seed_;
  AdvertEnding advert_ending_ = AdvertEnding::kReward;
  Signal<> stepping_;
  Signal<> stepped_;
};

}  // namespace glamlet
