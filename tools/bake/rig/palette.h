// The colours of one colourway, and the classes and gradients that they give a drawing.
// docs/garments.md lists those.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace glamlet {

struct Yaml;

class Palette {
 public:
  // Takes a map of names to colours, over those that it has.
  void Add(const Yaml& colors);

  // SVG elements: a style sheet and the gradients that it refers to.
  std::string ToSvg() const;
  // Every class of that style sheet and every id of those gradients.
  std::set<std::string> Names() const;

 private:
  struct Tones {
    std::string name, plain, light, dark, ink;
  };

  std::vector<Tones> AllTones() const;

  std::map<std::string, Color> colors_;
};

}  // namespace glamlet
