/*
 * Builds the text of a place and leaves out what is unknown: a line or column of 0, or an empty
 * heading.
 */
#include "bake/core/place.h"

namespace glamlet {

std::string Place::ToString() const {
  std::string text = file.string();
  if (line > 0) text += fmt::format(":{}", line);
  if (column > 0) text += fmt::format(":{}", column);
  if (!heading.empty()) text += fmt::format(" ({})", heading);
  return text;
}

}  // namespace glamlet
