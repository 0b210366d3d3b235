/*
 * Logs each fault, keeps it in memory and passes it to a single listener.
 */
#include "engine/core/faults.h"

#include "engine/core/log.h"

namespace glamlet {
namespace {

constexpr size_t kMostFaultsKept = 1000;

std::vector<std::string> fault_messages;
std::function<void(const std::string&)> fault_listener;

}  // namespace

void Faults::Report(const std::string& message) {
  Log::Write(LogLevel::kError, message);
  // Past the limit a fault is still logged and passed on, so a callback that fails every frame
  // cannot fill the memory.
  if (fault_messages.size() < kMostFaultsKept) fault_messages.push_back(message);
  if (fault_listener) fault_listener(message);
}

const std::vector<std::string>& Faults::All() { return fault_messages; }

// Replaces the previous listener; an empty function removes it.
void Faults::SetListener(std::function<void(const std::string&)> listener) {
  fault_listener = std::move(listener);
}

}  // namespace glamlet
