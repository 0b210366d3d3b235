// The SDK that reports exceptions which the game did not handle.
#pragma once

namespace glamlet {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetDebugMode(bool enabled) = 0;
  virtual void EnableExceptionHandler() = 0;
  virtual bool initialised() const = 0;
};

}  // namespace glamlet
