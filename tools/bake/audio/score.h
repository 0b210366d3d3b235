// A tune written in ABC notation, checked and compiled by abc2midi.
//
// Besides what abc2midi knows, a tune may hold the line "%%gain DECIBELS", which makes the finished
// clip that much louder or softer than others of its kind.
#pragma once

#include <filesystem>
#include <string>

namespace glamlet {

struct Score {
  // Throws ContentError, at a line of `file`, for whatever abc2midi objects to or warns of.
  static Score Compile(const std::string& abc, const std::filesystem::path& file);

  std::string midi;
  float gain_db = 0;
};

}  // namespace glamlet
