// Base of the visuals that have a tint and a material: images, texts and skeletons.
#pragma once

#include "engine/ui/visual.h"

namespace glamlet {

class Graphic : public Visual {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Null is the plain material.
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  // Reads `color` and `material`.
  void Configure(Properties& properties) override;

 protected:
  Brush BrushFor(Texture* texture, const View& view) const {
    return {texture, material_.get(), view.clip};
  }
  // The tint, faded by the groups above.
  Color TintIn(const View& view) const { return color_.WithAlpha(color_.a * view.alpha); }

 private:
  Color color_ = kWhite;
  MaterialPtr material_;
};

}  // namespace glamlet
