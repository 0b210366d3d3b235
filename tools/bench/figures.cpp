/*
 * Formats measured figures, either as an aligned table with verdicts or as bare values in JSON.
 */
#include "bench/figures.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace glamlet {
namespace {

// The limit itself still counts as within: 1.15 against 1.15 passes, 1.2 is OVER. Without a limit
// the column stays blank.
std::string Verdict(const Figure& figure) {
  if (!figure.limit) return "";
  return fmt::format("{} {}", figure.value <= *figure.limit ? "within" : "OVER", *figure.limit);
}

}  // namespace

std::string AsTable(const Figures& figures) {
  std::string table;
  for (const Figure& figure : figures) {
    table += fmt::format("{:<20} {:>9.3f}  {:<12} {}\n", figure.key, figure.value, Verdict(figure),
                         figure.meaning);
  }
  return table;
}

std::string AsJson(const Figures& figures) {
  Json values = Json::object();
  for (const Figure& figure : figures) values[figure.key] = figure.value;
  return values.dump(2) + "\n";
}

}  // namespace glamlet
