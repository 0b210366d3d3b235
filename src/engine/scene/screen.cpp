#include "engine/scene/screen.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace glamlet {
namespace {

constexpr float kWorldUnitsInHeight = 10;

void FitSceneToCanvas() { Scene::Root().SetSize(Screen::Canvas().size()); }

}  // namespace

void Screen::SetSize(PixelSize size) {
  size_ = size;
  FitSceneToCanvas();
}

void Screen::SetMatch(float width_or_height) {
  match_ = width_or_height;
  FitSceneToCanvas();
}

float Screen::PixelsPerUnit() {
  const Vec2 ratio = Vec2(size_) / kReferenceSize;
  return std::lerp(ratio.x, ratio.y, match_);
}

Rect Screen::Canvas() { return Rect::Around({0, 0}, Vec2(size_) / PixelsPerUnit()); }

float Screen::WorldUnit() { return Canvas().size().y / kWorldUnitsInHeight; }

Vec2 Screen::ToCanvas(Vec2 screen_position) { return Canvas().At(screen_position / Vec2(size_)); }

Vec2 Screen::FromCanvas(Vec2 canvas_position) {
  return (canvas_position - Canvas().min) * PixelsPerUnit();
}

}  // namespace glamlet
