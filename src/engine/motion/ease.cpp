/*
 * Keeps one table that ties each ease to its template name and its glm function. Eased searches it
 * by ease and calls the function, while the parser searches it by name.
 */
#include "engine/motion/ease.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/error.h"
#include "engine/scene/properties.h"

namespace glamlet {
namespace {

struct Curve {
  Ease ease;
  std::string_view name;
  float (*at)(const float& progress);
};

constexpr Curve kCurves[] = {
    {Ease::kLinear, "linear", glm::linearInterpolation},
    {Ease::kInSine, "in_sine", glm::sineEaseIn},
    {Ease::kOutSine, "out_sine", glm::sineEaseOut},
    {Ease::kInOutSine, "in_out_sine", glm::sineEaseInOut},
    {Ease::kInQuad, "in_quad", glm::quadraticEaseIn},
    {Ease::kOutQuad, "out_quad", glm::quadraticEaseOut},
    {Ease::kInCubic, "in_cubic", glm::cubicEaseIn},
    {Ease::kOutCubic, "out_cubic", glm::cubicEaseOut},
    {Ease::kInOutCubic, "in_out_cubic", glm::cubicEaseInOut},
    {Ease::kInOutQuart, "in_out_quart", glm::quarticEaseInOut},
    {Ease::kInBack, "in_back", glm::backEaseIn},
    {Ease::kOutBack, "out_back", glm::backEaseOut},
    {Ease::kInOutBack, "in_out_back", glm::backEaseInOut},
    {Ease::kOutBounce, "out_bounce", glm::bounceEaseOut},
};

}  // namespace

float Eased(Ease ease, float progress) {
  // glm's functions assert that their argument lies between 0 and 1, so progress outside that
  // range must never reach them.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  // The result of the search is used unchecked, which holds because each enumerator has a row in
  // kCurves. A new ease needs one too.
  return std::ranges::find(kCurves, ease, &Curve::ease)->at(progress);
}

void ParseValue(const Json& json, Ease& ease) {
  std::string name;
  ParseValue(json, name);
  const Curve* curve = std::ranges::find(kCurves, name, &Curve::name);
  if (curve == std::end(kCurves)) throw Error("no such ease as '{}'", name);
  // Assigned only once the name is found, so a throw leaves the caller's value as it was.
  ease = curve->ease;
}

}  // namespace glamlet
