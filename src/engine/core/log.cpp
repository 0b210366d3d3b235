/*
 * Prints lines to standard error and keeps the latest in a bounded queue. One mutex guards the
 * level, the output and the queue, so lines from different threads do not mix.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <deque>
#include <mutex>

namespace glamlet {
namespace {

constexpr size_t kRecentLines = 300;
// Indexed by LogLevel, so the order must match the enumeration.
constexpr std::array kLevelNames{"info", "warning", "error"};

std::mutex log_mutex;
LogLevel lowest_level = LogLevel::kInfo;
std::deque<LogLine> recent_lines;

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  const std::lock_guard lock(log_mutex);
  if (level < lowest_level) return;
  std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<size_t>(level)], text.c_str());
  if (recent_lines.size() == kRecentLines) recent_lines.pop_front();
  recent_lines.push_back({level, std::move(text)});
}

void Log::SetLevel(LogLevel lowest) {
  const std::lock_guard lock(log_mutex);
  lowest_level = lowest;
}

// Returns a copy, which the caller can read without the lock.
std::vector<LogLine> Log::Recent() {
  const std::lock_guard lock(log_mutex);
  return {recent_lines.begin(), recent_lines.end()};
}

}  // namespace glamlet
