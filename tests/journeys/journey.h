// The fixture of the tests that play the whole game by taps; docs/scripted-play.md explains paths.
// A command that fails ends the test, and any fault in the game fails it.
//
//   using Shopping = Journey;
//   TEST_F(Shopping, ...) {
//     Start({.saved = {{"Diamond", 900}}});
//     TapWhenReady("UiLoading/bt_next");
//     Until("UiMain");
//     ...
//     EXPECT_EQ(Saved()["Diamond"], 400);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "journeys/player_process.h"
#include "support/temp_folder.h"

namespace glamlet {

class HttpsServer;

struct Launch {
  Json saved;  // Keys to put into the save first.
  int seed = 1;
  std::string clock = "2026-03-07T10:00:00";
  std::string screen = "1080x1920";
  std::string language = "en";
  const HttpsServer* server = nullptr;
  bool debug = false;
};

class Journey : public testing::Test {
 protected:
  using Strings = std::vector<std::string>;

  // Starts the game on the test's data folder, after ending it if it runs.
  void Start(Launch launch = {});
  // Loses focus, which saves, and starts again as before but for `saved`; at `clock`, if given.
  void Restart(const std::string& clock = "");
  // Ends the game at once, with no focus loss.
  void Kill();
  // Ends the input and gives the exit status. Faults are left for the caller to judge.
  int Finish();

  // Any command. Do ends the test when it fails; Try only gives the answer.
  Json Do(const std::string& command);
  Json Try(const std::string& command);

  // Gives the path of what got the touch, which is empty when nothing did.
  std::string Tap(const std::string& path);
  // Waits until `path` is shown and has had time to arrive, and taps it.
  void TapWhenReady(const std::string& path);
  void Type(const std::string& path, const std::string& text) { Do("type " + path + " " + text); }
  void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
  // Both give the seconds waited.
  double Until(const std::string& path) { return Do("until " + path)["waited"]; }
  double Gone(const std::string& path) { return Do("gone " + path)["waited"]; }
  void Open(const std::string& panel) { Do("open " + panel); }
  void Advert(const std::string& ending) { Do("advert " + ending); }

  Json Get(const std::string& path) { return Do("get " + path); }
  bool Exists(const std::string& path) { return Get(path)["exists"]; }
  bool Shown(const std::string& path) { return Get(path)["shown"]; }
  // These end the test when there is no such object, or it has no such thing.
  std::string Text(const std::string& path) { return Detail(path, "text"); }
  int Number(const std::string& path) { return std::stoi(Text(path)); }
  std::string Sprite(const std::string& path) { return Detail(path, "sprite"); }
  Strings Children(const std::string& path) { return Detail(path, "children"); }
  Strings Panels() { return Do("panels")["panels"]; }
  // Texts that do not fit, and images with no sprite.
  Json Problems() { return Do("audit")["problems"]; }

  // Takes the focus away for a moment, so that the game saves, and reads the save.
  Json Saved();
  // The save as it is on disk now.
  Json SavedOnDisk() { return Do("saved")["saved"]; }
  // The analytics events since the last of these calls: all of them, their names, or the
  // parameters of those with one name.
  Json Events() { return Do("events")["events"]; }
  Strings EventNames();
  std::vector<Json> Events(const std::string& name);

  // The names of the clips playing now.
  Strings Sounds() { return Do("sounds")["sounds"]; }

  const TempFolder& data_folder() const { return data_folder_; }

  void TearDown() override { End(); }

 private:
  Json Detail(const std::string& path, const char* key);
  void ExpectNoFaults();
  void End();

  TempFolder data_folder_;
  Launch launch_;
  std::optional<PlayerProcess> process_;
};

}  // namespace glamlet
