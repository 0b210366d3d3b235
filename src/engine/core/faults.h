// Faults are mistakes in the game that the frame loop survives: an exception out of a callback, a
// missing asset or term. A player sees an error in the log; a test or a script fails.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace glamlet {

class Faults {
 public:
  static void Report(const std::string& message);
  // The faults so far, oldest first. Only the first thousand are kept.
  static const std::vector<std::string>& All();
  static void SetListener(std::function<void(const std::string& message)> listener);
};

// Runs one callback so that an exception from it becomes a fault and its caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Faults::Report(error.what());
  }
}

}  // namespace glamlet
