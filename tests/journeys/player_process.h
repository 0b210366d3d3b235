// build/glamlet-player as a child process.
#pragma once

#include <utility>

#include "engine/assets/shipped_files.h"
#include "support/child_process.h"

namespace glamlet {

// Adds to ChildProcess only the choice of program, glamlet-player in the shipped files' folder;
// callers give the arguments alone.
class PlayerProcess : public ChildProcess {
 public:
  explicit PlayerProcess(std::vector<std::string> arguments)
      : ChildProcess(ShippedFiles::Folder() / "glamlet-player", std::move(arguments)) {}
};

}  // namespace glamlet
