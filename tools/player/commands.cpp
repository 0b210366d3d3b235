/*
 * Runs one line of a script and tells its outcome as JSON. RunCommand takes the first word, finds
 * it in `kCommands` and passes the rest of the line to the function listed there, which takes its
 * arguments from the left. What that function returns is merged into an answer that starts with
 * "ok" true, while an exception on the way gives an answer with "ok" false. The functions
 * themselves only translate between words and calls on the player, the scene and the services of
 * the process.
 */
#include "player/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/faults.h"
#include "engine/core/threads.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/focus.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "foundation/framework/local_data_manager.h"
#include "platform/desktop/desktop.h"
#include "player/arguments.h"
#include "player/inspection.h"
#include "player/monkey.h"
#include "player/player.h"
#include "player/sample_panels.h"
#include "player/sight.h"

namespace glamlet {
namespace {

// How long `until` and `gone` wait when the line gives no seconds.
constexpr double kDefaultPatienceSeconds = 120;

// A command reads all its arguments before it acts, so that a malformed one does nothing.

std::string LastWord(Arguments& arguments, std::string_view what) {
  std::string word = arguments.Word(what);
  arguments.End();
  return word;
}

double LastSeconds(Arguments& arguments) {
  const double seconds = arguments.Seconds();
  arguments.End();
  return seconds;
}

bool OnOrOff(Arguments& arguments) {
  const bool on = arguments.Choice<bool>({{"on", true}, {"off", false}});
  arguments.End();
  return on;
}

// Goes into the errors about paths, so that a failed script also tells where the game was at the
// time.
std::string PanelsNote() { return fmt::format("panels: {}", fmt::join(ShownPanels(), ", ")); }

Object& Existing(const std::string& path) {
  const Ref<Object> object = FindByPath(path);
  if (!object) throw Error("there is no {} ({})", path, PanelsNote());
  return *object;
}

// Has an error of its own, so that a wrong path can be told from an object that is there but
// hidden.
Object& Shown(const std::string& path) {
  Object& object = Existing(path);
  if (!IsShown(object)) throw Error("{} is not shown ({})", path, PanelsNote());
  return object;
}

// The key stays, with null, when nothing was hit.
Json HitAnswer(const Player::Hit& hit) { return {{"hit", hit ? Json(*hit) : Json()}}; }

Json Tap(Player& player, Arguments& arguments) {
  return HitAnswer(player.Tap(Shown(LastWord(arguments, "PATH"))));
}

Json Touch(Player& player, Arguments& arguments) {
  // Scripts count Y from the top, as the rectangles in the answer to `get` do, while the engine
  // counts it from the bottom.
  const Vec2 point = FlipVertically(arguments.Point());
  arguments.End();
  return HitAnswer(player.Touch(point));
}

Json Drag(Player& player, Arguments& arguments) {
  const Vec2 from = FlipVertically(arguments.Point());
  const Vec2 to = FlipVertically(arguments.Point());
  // LastSeconds is an argument of the call, so the number is read and the end of the line checked
  // before the drag begins.
  return HitAnswer(player.Drag(from, to, LastSeconds(arguments)));
}

Json Type(Player& player, Arguments& arguments) {
  const Object& field = Shown(arguments.Word("PATH"));
  // Needs no End, because Rest takes everything that is left, spaces included.
  player.Type(field, arguments.Rest());
  return {};
}

Json WaitFor(Player& player, Arguments& arguments) {
  player.Wait(LastSeconds(arguments));
  return {};
}

Json WaitForPath(Player& player, Arguments& arguments, bool (*condition)(const std::string& path)) {
  const std::string path = arguments.Word("PATH");
  // `until UiTip 5` gives up after 5 seconds, and `until UiTip` after the default 120.
  const double seconds = arguments.empty() ? kDefaultPatienceSeconds : LastSeconds(arguments);
  const std::optional<double> waited = player.WaitUntil([&] { return condition(path); }, seconds);
  if (waited) return {{"waited", *waited}};
  // Names both the path and the blocker, because `until` may have been held up by either of them.
  throw Error("after {} s {} is {} and the input blocker is {} ({})", seconds, path,
              IsShown(path) ? "shown" : "not shown", IsBlockerUp() ? "up" : "down", PanelsNote());
}

Json UntilShown(Player& player, Arguments& arguments) {
  // Being shown is not enough here: while the blocker is up, a tap that follows could be lost.
  return WaitForPath(player, arguments,
                     [](const std::string& path) { return !IsBlockerUp() && IsShown(path); });
}

Json UntilGone(Player& player, Arguments& arguments) {
  return WaitForPath(player, arguments, [](const std::string& path) { return !IsShown(path); });
}

// A missing object is a proper answer here, with "exists" false, whereas `tree` fails on one.
Json Get(Player&, Arguments& arguments) {
  return Describe(FindByPath(LastWord(arguments, "PATH")));
}

Json Tree(Player&, Arguments& arguments) {
  return {{"tree", DescribeTree(Existing(LastWord(arguments, "PATH")))}};
}

Json ListProblems(Player&, Arguments& arguments) {
  arguments.End();
  return {{"problems", Audit()}};
}

Json ListPanels(Player&, Arguments& arguments) {
  arguments.End();
  return {{"panels", ShownPanels()}};
}

Json Open(Player& player, Arguments& arguments) {
  OpenSamplePanel(LastWord(arguments, "NAME"));
  // Runs a frame before the answer, so that the next command meets a panel that has been through
  // one.
  player.Step();
  return {};
}

Json SetFocus(Player&, Arguments& arguments) {
  Focus::SetWindowFocused(OnOrOff(arguments));
  // A phone lets an app that has lost its focus finish writing its save before it may end it.
  Background::WaitForAll();
  return {};
}

Json SetNetwork(Player&, Arguments& arguments) {
  Desktop::Get().device.SetNetworkReachable(OnOrOff(arguments));
  return {};
}

Json SetAdvertEnding(Player& player, Arguments& arguments) {
  using enum AdvertEnding;
  // A wrong word is answered with the choices: `advert win` gives "expected
  // reward|skip|none|fail|manual, not 'win'".
  const auto ending = arguments.Choice<AdvertEnding>({{"reward", kReward},
                                                      {"skip", kSkip},
                                                      {"none", kNone},
                                                      {"fail", kFail},
                                                      {"manual", kManual}});
  arguments.End();
  player.SetAdvertEnding(ending);
  return {};
}

Json ReadSave(Player&, Arguments& arguments) {
  arguments.End();
  Background::WaitForAll();  // For a save under way since an advert took the focus.
  return {{"saved", SaveFile::Peek(Lumo::LocalDataManager::GlobalFile())}};
}

Json TakeEvents(Player&, Arguments& arguments) {
  arguments.End();
  // Made an array at once, as a fresh Json would be null and no events should give `[]`.
  Json events = Json::array();
  for (const Journal::Entry& entry : Desktop::Get().journal.Take(Journal::Channel::kEvents)) {
    events.push_back({{"name", entry.name}, {"params", entry.params}});
  }
  return {{"events", events}};
}

Json ListSounds(Player&, Arguments& arguments) {
  arguments.End();
  Json sounds = Json::array();
  for (const Ref<AudioSource>& source : Scene::FindAll<AudioSource>()) {
    // A source that plays without a clip has no name to give. Two sources that play the same clip
    // list it twice.
    if (source->playing() && source->clip()) sounds.push_back(source->clip()->name());
  }
  return {{"sounds", sounds}};
}

Json ListFaults(Player&, Arguments& arguments) {
  arguments.End();
  return {{"faults", Faults::All()}};
}

Json Shot(Player&, Arguments& arguments) {
  std::string file = arguments.Word("FILE");
  // Lets a file name contain spaces: from `shot my first try.png`, Word takes `my`, and Rest adds
  // `first try.png` after the space that it dropped.
  if (!arguments.empty()) file.append(" ").append(arguments.Rest());
  Files::WriteAtomically(std::filesystem::absolute(file), CaptureScreen().EncodePng());
  return {};
}

Json PlayAtRandom(Player& player, Arguments& arguments) {
  Monkey monkey(player);
  // Throws when the monkey gets stuck, and then the answer holds the error in place of the three
  // tallies.
  monkey.Play(LastSeconds(arguments));
  return {{"taps", monkey.taps()},
          {"panels", monkey.panels()},
          {"longest_away", monkey.longest_away()}};
}

struct Command {
  std::string_view name;
  Json (*run)(Player& player, Arguments& arguments);  // Null when there is nothing to tell.
};

constexpr Command kCommands[] = {
    {"tap", Tap},
    {"touch", Touch},
    {"drag", Drag},
    {"type", Type},
    {"wait", WaitFor},
    {"until", UntilShown},
    {"gone", UntilGone},
    {"get", Get},
    {"tree", Tree},
    {"audit", ListProblems},
    {"panels", ListPanels},
    {"open", Open},
    {"focus", SetFocus},
    {"network", SetNetwork},
    {"advert", SetAdvertEnding},
    {"saved", ReadSave},
    {"events", TakeEvents},
    {"sounds", ListSounds},
    {"faults", ListFaults},
    {"shot", Shot},
    {"monkey", PlayAtRandom},
};

}  // namespace

// Only the first word counts, and spaces before it are skipped: an indented `# note` is a comment,
// but `tap #` is a command.
bool IsCommand(std::string_view line) {
  Arguments words(line);
  return !words.empty() && !words.Word("a command").starts_with('#');
}

// The handler covers the whole body, so a line with no words and an unknown name become answers as
// well. What a command did before it failed is not undone.
Json RunCommand(Player& player, std::string_view line) try {
  Arguments arguments(line);
  const std::string name = arguments.Word("a command");
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Error("there is no command '{}'", name);

  Json answer = {{"ok", true}};
  const Json told = command->run(player, arguments);
  // A command that ends with `return {}` gives null, and `update` throws when it is handed
  // anything but an object.
  if (!told.is_null()) answer.update(told);
  return answer;
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace glamlet
