#include "engine/app/quit_signals.h"

#include <atomic>
#include <csignal>

namespace glamlet {
namespace {

std::atomic<bool> signalled = false;

void NoteSignal(int /*number*/) { signalled = true; }

}  // namespace

QuitSignals::QuitSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    earlier_handlers_[number] = std::signal(number, NoteSignal);
  }
  // Started through nohup, the game is meant to outlast its terminal.
  if (earlier_handlers_[SIGHUP] == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

QuitSignals::~QuitSignals() {
  for (const auto& [number, handler] : earlier_handlers_) std::signal(number, handler);
}

bool QuitSignals::received() const { return signalled; }

}  // namespace glamlet
