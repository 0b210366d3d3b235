// Base of tests that run the game and look at what the desktop's stand-ins were told.
#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "platform/desktop/desktop.h"
#include "support/game_test.h"

namespace glamlet {

class ServicesTest : public GameTest {
 protected:
  using Channel = Journal::Channel;
  using Texts = std::vector<std::string>;

  // Like RunFor, but lets the other threads finish before each frame.
  static void Play(double seconds) {
    for (long frames = std::lround(seconds * FrameLoop::kFramesPerSecond); frames > 0; --frames) {
      desktop().adverts.WaitUntilIdle();
      Http::WaitForAll();
      Step();
    }
  }

  static Desktop& desktop() { return Desktop::Get(); }

  // The names of the channel's new entries that begin with `prefix`.
  static Texts TakeNames(std::string_view prefix = "", Channel channel = Channel::kEvents) {
    Texts names;
    for (const Journal::Entry& entry : desktop().journal.Take(channel)) {
      if (entry.name.starts_with(prefix)) names.push_back(entry.name);
    }
    return names;
  }

  // The channel's new entries, each as its name and its JSON, which shows order and types.
  static Texts TakeReports(Channel channel = Channel::kEvents) {
    Texts reports;
    for (const Journal::Entry& entry : desktop().journal.Take(channel)) {
      reports.push_back(entry.name + " " + entry.params.dump());
    }
    return reports;
  }

  static int TimesLogged(std::string_view part) {
    return std::ranges::count_if(Log::Recent(), [part](const LogLine& line) {
      return line.text.find(part) != std::string::npos;
    });
  }
};

}  // namespace glamlet
