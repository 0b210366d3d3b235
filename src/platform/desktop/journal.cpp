/*
 * Turns each report into one line of JSON, which goes to the file and to a queue in memory. Take()
 * reads only the queue, so it works even when the file cannot be written. A failed write closes
 * the file, and the next one tries to open it again.
 */
#include "platform/desktop/journal.h"

#include <array>
#include <filesystem>
#include <ranges>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace glamlet {
namespace {

constexpr size_t kMostUntaken = 5000;
// Indexed by the value of Channel, so the order must match the enum.
constexpr std::array kChannelNames{"events",  "user",    "analytics", "attribution",
                                   "revenue", "crashes", "device"};

}  // namespace

void Journal::Write(Channel channel, std::string name, Json params) {
  const Json report{{"time", WallClock::Now().Format()},
                    {"channel", kChannelNames[static_cast<size_t>(channel)]},
                    {"name", std::move(name)},
                    {"params", std::move(params)}};
  // Bytes that are not valid UTF-8 are replaced. By default dump() would throw, and that outside
  // the try below.
  std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  try {
    Append(line);
  } catch (const std::exception& error) {
    file_.close();
    if (!std::exchange(warned_, true)) Log::Warning("Cannot keep the journal: {}", error.what());
  }
  // The limit is shared: entry 5001 pushes out the oldest, whatever its channel.
  if (untaken_.size() == kMostUntaken) untaken_.pop_front();
  untaken_.push_back({channel, std::move(line)});
}

std::vector<Journal::Entry> Journal::Take(Channel channel) {
  const auto wanted = [channel](const Line& line) { return line.channel == channel; };
  std::vector<Entry> taken;
  for (const Line& line : untaken_ | std::views::filter(wanted)) {
    Json report = Json::parse(line.text);
    taken.push_back({channel, report.at("name"), std::move(report.at("params"))});
  }
  std::erase_if(untaken_, wanted);
  return taken;
}

void Journal::Append(const std::string& line) {
  // Such an entry would not fit even into a new file, so it is refused before any file is moved.
  if (line.size() > kMostFileBytes) throw Error("an entry of {} bytes is too long", line.size());
  MakeRoomFor(line.size());
  if (!(file_ << line << std::flush)) throw Error("{} cannot be written", kFileName);
}

void Journal::MakeRoomFor(size_t bytes) {
  const std::filesystem::path file = DataFolder::path() / kFileName;
  // Starting at the end makes tellp() give the size of a file left by an earlier run.
  constexpr auto kAtEnd = std::ios::app | std::ios::ate;
  if (!file_.is_open()) file_.open(file, kAtEnd);
  // With 262,000 bytes written, a line of 144 still fits the limit of 262,144, and one of 145
  // starts a new file. If opening failed, this returns and the write in Append() raises the error.
  if (!file_ || static_cast<size_t>(file_.tellp()) + bytes <= kMostFileBytes) return;
  file_.close();
  Files::Rename(file, DataFolder::path() / kPreviousFileName);
  file_.open(file, kAtEnd);
}

}  // namespace glamlet
