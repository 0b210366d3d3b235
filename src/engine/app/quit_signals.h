// While one exists, Ctrl-C, a polite kill and a closed terminal ask the game to end instead of
// ending the process, so that it can save first.
#pragma once

#include <map>

namespace glamlet {

class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  ~QuitSignals();

  bool received() const;

 private:
  std::map<int, void (*)(int)> earlier_handlers_;
};

}  // namespace glamlet
