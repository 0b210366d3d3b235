// build/glamlet-player as a child process, spoken to over pipes. Its log goes to ours.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/owned.h"

namespace glamlet {

class PlayerProcess {
 public:
  explicit PlayerProcess(std::vector<std::string> arguments);
  PlayerProcess(const PlayerProcess&) = delete;
  // Kills the process if it still runs.
  ~PlayerProcess();

  void WriteLine(const std::string& line);
  // Nothing once the process has ended.
  std::optional<std::string> ReadLine();
  // Ends its input and gives its exit status, which is 128 plus the signal if one ended it.
  int Finish();

 private:
  pid_t pid_ = 0;
  Owned<std::FILE, std::fclose> input_;
  Owned<std::FILE, std::fclose> output_;
};

}  // namespace glamlet
