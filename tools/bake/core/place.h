// A spot in a content file, and the error that points an author at one.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace glamlet {

struct Place {
  Place() = default;
  Place(std::filesystem::path whole_file) : file(std::move(whole_file)) {}
  Place(std::filesystem::path in, int at_line, int at_column = 0, std::string column_name = {})
      : file(std::move(in)), line(at_line), column(at_column), heading(std::move(column_name)) {}

  // "file:line:column", as editors read it; in a table the column's heading follows.
  std::string ToString() const;
  auto operator<=>(const Place&) const = default;

  std::filesystem::path file;
  int line = 0;  // From 1, like the column; 0 when unknown. In a table, the row.
  int column = 0;
  std::string heading;
};

class ContentError : public Error {
 public:
  template <class... Args>
  ContentError(Place place, fmt::format_string<Args...> format, Args&&... args)
      : Error(format, std::forward<Args>(args)...), place_(std::move(place)) {}

  const Place& place() const { return place_; }

 private:
  Place place_;
};

}  // namespace glamlet
