/*
 * Converts between screen pixels and canvas units. The pixel size and the match value give one
 * scale, PixelsPerUnit, and the canvas is the screen divided by it, centred on the origin. Nothing
 * derived is stored here, but the scene's root has a size of its own, so both setters must fit it
 * again.
 */
#include "engine/scene/screen.h"

#include <cmath>

#include "engine/core/parse_number.h"
#include "engine/scene/scene.h"

namespace glamlet {
namespace {

constexpr float kWorldUnitsInHeight = 10;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr float kLeastPhoneRatio = 1.77f;  // Height over width, just below 16:9.

std::optional<int> ParseSide(std::string_view text) {
  // Text that is no number counts as 0, which the range check then turns down.
  const int pixels = ParseNumber<int>(text).value_or(0);
  if (pixels < kShortestSide || pixels > kLongestSide) return std::nullopt;
  return pixels;
}

void FitSceneToCanvas() { Scene::Root().SetSize(Screen::Canvas().size()); }

}  // namespace

// 1536x2048 gives 1.33 and counts as a tablet; 1080x1920 gives 1.78 and does not.
bool Screen::IsTabletShaped() { return static_cast<float>(height()) / width() < kLeastPhoneRatio; }

void Screen::SetSize(PixelSize size) {
  size_ = size;
  FitSceneToCanvas();
}

std::optional<PixelSize> Screen::ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize(*width, *height);
}

void Screen::SetMatch(float width_or_height) {
  match_ = width_or_height;
  FitSceneToCanvas();
}

// On 1080x2400 the ratios are 1 and 1.25. Match 0 gives a canvas of 1080 by 2400 units, match 1
// one of 864 by 1920.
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
