// The log, written to standard error. Any thread may use it.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace glamlet {

enum class LogLevel { kInfo, kWarning, kError };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string text);
  // Drops every later line below `lowest`.
  static void SetLevel(LogLevel lowest);
  // The last few hundred lines, oldest first.
  static std::vector<LogLine> Recent();
};

}  // namespace glamlet
