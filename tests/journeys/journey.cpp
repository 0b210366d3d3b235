/*
 * Runs the game as a separate process and talks to it in lines of text, one JSON answer for each
 * command. Start() builds the arguments and launches it, Try() sends a command, and Do() adds an
 * exception when the game refuses it; most helpers go through Do(). The data folder belongs to the
 * Journey and not to the process, so progress carries over from one launch to the next.
 */
#include "journeys/journey.h"

#include "engine/core/error.h"
#include "support/https_server.h"

namespace glamlet {
namespace {

// A window has sprung open by then, so that its buttons are where they will stay.
constexpr double kArrivalSeconds = 0.5;

std::vector<std::string> ArgumentsFor(const Launch& launch, const std::string& data_folder) {
  std::vector<std::string> arguments = {
      "--data=" + data_folder, "--seed=" + std::to_string(launch.seed), "--clock=" + launch.clock,
      "--screen=" + launch.screen, "--language=" + launch.language};
  // Without this argument the game goes on from what is already in the data folder, which
  // Restart() relies on.
  if (!launch.saved.is_null()) arguments.push_back("--saved=" + launch.saved.dump());
  if (launch.debug) arguments.push_back("--debug");
  if (launch.server) {
    arguments.push_back("--server=" + launch.server->address());
    arguments.push_back("--ca=" + launch.server->ca_file().string());
  }
  return arguments;
}

}  // namespace

void Journey::Start(Launch launch) {
  // The previous game has to finish first, since both use the same data folder.
  End();
  launch_ = std::move(launch);
  process_.emplace(ArgumentsFor(launch_, data_folder_.path()));
  ExpectNoFaults();  // Also waits until it runs.
}

void Journey::Restart(const std::string& clock) {
  // Losing focus makes the game write its save, as Saved() also relies on. The saved values of the
  // first launch are then dropped, so that they do not replace the newer progress.
  if (process_) Do("focus off");
  Launch launch = launch_;
  launch.saved = nullptr;
  if (!clock.empty()) launch.clock = clock;
  Start(std::move(launch));
}

// Unlike Restart() and Finish(), this neither takes the focus away nor asks the game to finish.
void Journey::Kill() {
  ExpectNoFaults();
  process_.reset();
}

int Journey::Finish() {
  const int status = process_.value().Finish();
  process_.reset();
  return status;
}

Json Journey::Do(const std::string& command) {
  Json answer = Try(command);
  if (!answer["ok"]) throw Error("`{}` failed: {}", command, answer["error"].get<std::string>());
  return answer;
}

Json Journey::Try(const std::string& command) {
  if (!process_) throw Error("The game does not run, so it cannot `{}`", command);
  process_->WriteLine(command);
  const std::optional<std::string> answer = process_->ReadLine();
  // Finish() supplies the status and also clears process_, so later commands report that the game
  // does not run and End() has nothing left to do.
  if (!answer) throw Error("The game ended with status {} at `{}`", Finish(), command);
  return Json::parse(*answer);
}

// Returns the path of what was really hit, which can differ from the one asked for, or an empty
// string if nothing was.
std::string Journey::Tap(const std::string& path) {
  const Json hit = Do("tap " + path)["hit"];
  return hit.is_null() ? "" : hit.get<std::string>();
}

void Journey::TapWhenReady(const std::string& path) {
  Until(path);
  Wait(kArrivalSeconds);
  // Checked again because the object may have gone during the pause.
  Until(path);
  Tap(path);
}

Json Journey::Saved() {
  Do("focus off");
  Json saved = SavedOnDisk();
  Do("focus on");
  return saved;
}

Journey::Strings Journey::EventNames() {
  Strings names;
  for (const Json& event : Events()) names.push_back(event["name"]);
  return names;
}

std::vector<Json> Journey::Events(const std::string& name) {
  std::vector<Json> found;
  for (const Json& event : Events()) {
    if (event["name"] == name) found.push_back(event["params"]);
  }
  return found;
}

Json Journey::Detail(const std::string& path, const char* key) {
  const Json object = Get(path);
  if (!object["exists"]) throw Error("There is no {}", path);
  if (object[key].is_null()) throw Error("{} has no {}", path, key);
  return object[key];
}

void Journey::ExpectNoFaults() {
  const Json faults = Do("faults")["faults"];
  // Each fault fails the test without stopping it, so that all of them are reported.
  for (const Json& fault : faults) ADD_FAILURE() << "Fault: " << fault;
}

void Journey::End() {
  if (!process_) return;
  ExpectNoFaults();
  Finish();
}

}  // namespace glamlet
