// An SVG whose top-level elements are the layers of a skeleton, with its colourways.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "bake/core/place.h"
#include "bake/drawing/svg.h"
#include "bake/rig/palette.h"

namespace glamlet {

class LayeredDrawing {
 public:
  // `motifs` is a drawing whose definitions this one may use. Throws ContentError for broken XML,
  // and for a class or a reference that stands for nothing.
  explicit LayeredDrawing(std::filesystem::path file, const LayeredDrawing* motifs = nullptr);

  const std::filesystem::path& file() const { return file_; }
  // All that its looks depend on, for cache keys.
  std::string Fingerprint() const { return text_ + motif_markup_; }
  // The ids of the top-level elements.
  const std::map<std::string, Place>& layers() const { return layers_; }

  // An empty name stands for the first colourway.
  bool HasColourway(const std::string& name) const { return palettes_.contains(name); }
  Svg Paint(const std::string& colourway) const;

 private:
  void ReadColourways(const std::string& metadata, int first_line);
  // What lies between <svg> and </svg>.
  std::string Markup() const;

  std::filesystem::path file_;
  std::string text_;
  std::string motif_markup_;
  std::string view_box_;
  std::map<std::string, Place> layers_;
  std::set<std::string> ids_;
  std::map<std::string, Palette> palettes_{{"", {}}};
};

}  // namespace glamlet
