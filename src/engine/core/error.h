// The exception thrown for a broken contract or unusable data.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace glamlet {

class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace glamlet
