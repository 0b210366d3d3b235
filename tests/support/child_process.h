// Another program, spoken to over pipes. Its standard error is ours, and it ends with the test at
// the latest.
#pragma once

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/owned.h"

namespace glamlet {

class ChildProcess {
 public:
  // `program` is a path, or a name on the PATH. One that cannot be started ends with status 127.
  // `last_signal` ends the process if it still runs when this object or its thread ends.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               int last_signal = SIGKILL);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int number);
  void WriteLine(const std::string& line);
  // Nothing once the process has ended.
  std::optional<std::string> ReadLine();
  // Ends its input and gives its exit status, which is 128 plus the signal if one ended it.
  int Finish();

 private:
  pid_t pid_ = 0;
  int last_signal_;
  Owned<std::FILE, std::fclose> input_;
  Owned<std::FILE, std::fclose> output_;
};

}  // namespace glamlet
