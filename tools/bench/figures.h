// What a measurement reports, and the two ways of printing it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glamlet {

struct Figure {
  std::string key;
  std::string meaning;
  double value;
  std::optional<double> limit;  // The most that we allow ourselves.
};

using Figures = std::vector<Figure>;

std::string AsTable(const Figures& figures);
std::string AsJson(const Figures& figures);

}  // namespace glamlet
