// Where the desktop keeps what a phone would send away: a file in the data folder with one line of
// JSON for each report. When it is full it replaces the previous one, so there are at most two.
#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace glamlet {

class Journal {
 public:
  static constexpr const char* kFileName = "journal.jsonl";
  static constexpr const char* kPreviousFileName = "journal.previous.jsonl";
  static constexpr size_t kMostFileBytes = 256 << 10;

  // Whom a report was meant for.
  enum class Channel { kEvents, kUser, kAnalytics, kAttribution, kRevenue, kCrashes, kDevice };

  struct Entry {
    Channel channel;
    std::string name;
    Json params;
  };

  // Main thread only. A journal that cannot be written costs one warning, and never the game.
  void Write(Channel channel, std::string name, Json params = Json::object());

  // The channel's entries since it was last asked, oldest first. Only the last few thousand
  // entries are kept for this.
  std::vector<Entry> Take(Channel channel);

 private:
  // A report as written to the file. Its text takes a fraction of the memory of its values, and
  // most reports are never taken.
  struct Line {
    Channel channel;
    std::string text;
  };

  void Append(const std::string& line);
  void MakeRoomFor(size_t bytes);

  std::deque<Line> untaken_;
  std::ofstream file_;
  bool warned_ = false;
};

}  // namespace glamlet
