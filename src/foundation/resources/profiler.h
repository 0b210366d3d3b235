// A tree of named stopwatches, for finding out where a load spends its time.
#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>

namespace glamlet::ResourceFramework {

class Profiler {
 public:
  static Profiler Create(std::string name) { return {std::move(name), 0}; }
  Profiler& CreateChild(std::string name);

  void Start();
  // Throws when it has not been started.
  void Stop();
  // Also resets the children.
  void Reset();
  void Restart();

  // One line for each stopwatch, parents before their children.
  std::string ToString() const;

 private:
  using Clock = std::chrono::steady_clock;

  Profiler(std::string name, int level) : m_Name(std::move(name)), m_Level(level) {}

  std::string m_Name;
  int m_Level;
  std::optional<Clock::time_point> m_Timestamp;
  Clock::duration m_Time{};
  int m_Count = 0;
  std::list<Profiler> m_children;
};

}  // namespace glamlet::ResourceFramework
