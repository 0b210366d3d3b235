/*
 * Drives the player process by its text commands and checks the answers, the save and the exit
 * status. Some tests hold a PlayerProcess themselves to look at raw answer lines, while the others
 * go through the journey helpers, which send a command and read its JSON answer. Starts within one
 * test share a data folder, so a save written by one run is met by the next. The seed tests run
 * the game twice and compare pictures or play, which holds only while nothing but the seed decides
 * what happens.
 */
#include <fstream>

#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "journeys/journey.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ScriptedPlay : public Journey {
 protected:
  // Gives the bytes of the picture file, so two shots can be compared exactly. The file name has a
  // space in it, which the command must take as part of the path. A later shot uses the same path
  // again.
  std::string Shot() {
    const std::filesystem::path file = pictures_ / "a shot.png";
    Do("shot " + file.string());
    return Files::Read(file).value();
  }

  TempFolder pictures_;
};

TEST_F(ScriptedPlay, AnswersEachLineOfAScriptButBlanksAndComments) {
  const std::filesystem::path script = data_folder() / "script.txt";
  // Five lines with two commands: a comment, an empty line and a line of spaces get no answer, a
  // carriage return before the line end does no harm, and the last line counts without a line end.
  std::ofstream(script) << "# The title.\n\n  \nwait 0.5\r\nuntil UiLoading";
  PlayerProcess player({"--data", data_folder().path(), script});
  EXPECT_EQ(player.ReadLine(), R"({"ok":true})");
  EXPECT_EQ(player.ReadLine(), R"({"ok":true,"waited":0.0})");
  EXPECT_EQ(player.ReadLine(), std::nullopt);
  EXPECT_EQ(player.Finish(), 0);
}

TEST_F(ScriptedPlay, RefusesBadOptions) {
  for (const char* option : {"--screen=wide", "--clock=noon", "--saved=[1]", "--server=127.0.0.1:1",
                             "no-such-script", "/"}) {
    // The last two are script paths rather than options: one does not exist and the other is a
    // folder.
    PlayerProcess player({"--data", data_folder().path(), option});
    EXPECT_EQ(player.Finish(), 1) << option;
  }
}

TEST_F(ScriptedPlay, GoesOnAfterAFailedCommandAndEndsWithStatusOne) {
  Start();
  // Covers an unknown word, missing, surplus and malformed arguments, objects that are absent or
  // hidden, waits that run out, and a byte that is not valid UTF-8.
  for (const char* command : {"dance",
                              "tap",
                              "tap Nothing",
                              "tap NotClick",
                              "tap UiLoading twice",
                              "touch 1",
                              "touch 1 x",
                              "drag 1 2 3 4",
                              "wait -1",
                              "wait nan",
                              "wait 1s",
                              "until Nothing 0.1",
                              "gone UiLoading 0.1",
                              "type UiLoading hello",
                              "focus maybe",
                              "advert",
                              "open Nothing",
                              "shot /dev/null/shot.png",
                              "get",
                              "\xff"}) {
    const Json answer = Try(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_TRUE(answer["error"].is_string()) << command;
  }
  EXPECT_EQ(Panels().back(), "UiLoading");
  EXPECT_EQ(Finish(), 1);
}

TEST_F(ScriptedPlay, DescribesObjectsInScreenPixelsFromTheTopLeft) {
  Start({.screen = "540x1200", .language = "es"});
  Do("network off");
  Wait(1);
  EXPECT_EQ(Panels().back(), "NetWorkPanel");
  EXPECT_EQ(Get("NetWorkPanel")["rect"], Json({0, 0, 540, 1200}));
  // The numbers are left, top, width and height: 50 + 440 + 50 fills the width of 540, and 400 +
  // 400 + 400 the height of 1200.
  EXPECT_EQ(Get("NetWorkPanel/bg")["rect"], Json({50, 400, 440, 400}));
  EXPECT_LT(Get("NetWorkPanel/bg/ribbon")["rect"][1], 400);
  EXPECT_THAT(Children("NetWorkPanel"), ElementsAre("backdrop", "bg"));
  // Children count from zero, so #1 is "bg", and #2 below is already past the end.
  EXPECT_EQ(Sprite("NetWorkPanel/#1"), "Assets/Glamstage/DynamicAssets/Ui/kit/window.png");
  EXPECT_THAT(Text("NetWorkPanel/bg/message"), testing::HasSubstr("conexión"));

  EXPECT_TRUE(Exists("NotClick"));
  EXPECT_FALSE(Shown("NotClick"));
  for (const char* path : {"Nothing", "NetWorkPanel/#2", "NetWorkPanel/#-1", "NetWorkPanel//bg"}) {
    EXPECT_FALSE(Exists(path)) << path;
    EXPECT_FALSE(Shown(path)) << path;
  }
}

TEST_F(ScriptedPlay, WhateverIsOnTopGetsTheTouch) {
  Start();
  Do("network off");
  Wait(1);
  // Tap gives the path of the object that was hit, which need not be the one aimed at.
  EXPECT_EQ(Tap("UiLoading"), "NetWorkPanel/bg");
  EXPECT_EQ(Do("touch 10 10")["hit"], "NetWorkPanel/backdrop");
  EXPECT_EQ(Do("touch -500 10")["hit"], nullptr);
}

TEST_F(ScriptedPlay, MergesKeysIntoTheSaveAndWritesNothingAtTheEnd) {
  Start({.saved = {{"Diamond", 900}, {"BeginPlayNub", 2}}});
  // The second start meets the save of the first: 900 gives way to 5, while the key it does not
  // name stays at 2.
  Start({.saved = {{"Diamond", 5}}});
  const Json saved = SavedOnDisk();
  EXPECT_EQ(saved["Diamond"], 5);
  EXPECT_EQ(saved["BeginPlayNub"], 2);

  Tap("UiLoading");
  Wait(5);
  EXPECT_EQ(Finish(), 0);
  Start();
  EXPECT_EQ(SavedOnDisk(), saved);
}

TEST_F(ScriptedPlay, TellsEachEventOnce) {
  Start();
  EXPECT_THAT(EventNames(), Contains("app_open"));
  // Asking for the events also empties the list, so the second question finds none.
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(ScriptedPlay, TheSameSeedGivesTheSamePicture) {
  const auto picture_with = [&](int seed) {
    Start({.seed = seed, .screen = "360x640"});
    Wait(1);
    return Shot();
  };
  const std::string picture = picture_with(7);
  EXPECT_EQ(Bitmap::DecodePhoto(picture).value().size, PixelSize(360, 640));
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both pictures on a
  // failure.
  EXPECT_TRUE(picture_with(7) == picture);
  EXPECT_FALSE(picture_with(8) == picture);
}

TEST_F(ScriptedPlay, TheMonkeyPlaysTheSameGameFromTheSameSeed) {
  const auto play = [] {
    // Each run has a folder of its own, or the second would start from the save of the first. It
    // is declared before the player and so outlives it.
    const TempFolder data;
    PlayerProcess player({"--data", data.path(), "--seed=3"});
    player.WriteLine("monkey 60\nevents");
    // Braces evaluate their elements from left to right, so the monkey's answer is read first and
    // the events second.
    return Json{Json::parse(player.ReadLine().value()), Json::parse(player.ReadLine().value())};
  };
  const Json answers = play();
  ASSERT_EQ(answers[0]["ok"], true) << answers[0];
  EXPECT_GT(answers[0]["taps"], 10);
  EXPECT_THAT(answers[0]["panels"], Contains("UiLoading"));
  EXPECT_THAT(answers[0]["panels"], Not(Contains("NotClick")));
  EXPECT_EQ(play(), answers);
}

}  // namespace
}  // namespace glamlet
