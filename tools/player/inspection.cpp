/*
 * Looks at the scene and puts what it finds into JSON or lines of text. Describe answers for one
 * object, DescribeTree walks down from one, and Audit searches the whole scene for faulty texts
 * and images. They share small helpers for text, sprite and place. Rectangles come out in whole
 * pixels from the top left of the screen, the same way round as the points that commands take.
 */
#include "player/inspection.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/views.h"
#include "player/sight.h"

namespace glamlet {
namespace {

// An input field goes before a text on the same object. Null means that there is neither, which an
// empty string does not.
Json TextOf(const Object& object) {
  if (const Ref<InputField> field = object.TryGet<InputField>()) return field->text();
  if (const Ref<Text> text = object.TryGet<Text>()) return text->text();
  return nullptr;
}

Json SpriteOf(const Object& object) {
  const Ref<Image> image = object.TryGet<Image>();
  return image && image->sprite() ? Json(image->sprite()->path()) : Json();
}

// Gives left, top, width and height. The canvas counts Y upwards, so the top edge is `max.y`
// before the flip. At 2 pixels per unit, a box of 100 by 50 units measures 200 by 100.
Json ScreenRectOf(const Object& object) {
  const Rect bounds = CanvasBounds(object);
  const Vec2 top_left = FlipVertically(Screen::FromCanvas({bounds.min.x, bounds.max.y}));
  const Vec2 size = bounds.size() * Screen::PixelsPerUnit();
  return {std::lround(top_left.x), std::lround(top_left.y), std::lround(size.x),
          std::lround(size.y)};
}

void AddTreeLines(const Object& object, const std::string& indent,
                  std::vector<std::string>& lines) {
  std::string line = indent + object.name() + " " + ScreenRectOf(object).dump();
  if (!IsShown(object)) line += " (hidden)";
  for (const Json& detail : {TextOf(object), SpriteOf(object)}) {
    // Null details are left out, while an empty text still shows as a pair of quotes.
    if (detail.is_string()) line += " '" + detail.get<std::string>() + "'";
  }
  lines.push_back(std::move(line));
  // Children follow their parent, two spaces further in, and those of a hidden object are listed
  // too.
  for (const auto& child : object.owned_children()) AddTreeLines(*child, indent + "  ", lines);
}

// What is clipped on purpose, as in a scroll view, may reach beyond the screen.
bool LeavesScreen(const Object& object) {
  constexpr float kSlack = 1;
  const Rect bounds = CanvasBounds(object);
  // The negative inset widens the canvas by one unit on each side: an edge half a unit outside
  // passes, and one that is 1.5 units outside does not.
  const Rect screen = Screen::Canvas().Inset({-kSlack, -kSlack, -kSlack, -kSlack});
  return !ScrollViewAround(object) && ViewOf(object).clip == Screen::Canvas() &&
         !(screen.Contains(bounds.min) && screen.Contains(bounds.max));
}

}  // namespace

// The answer has the same keys for an empty handle, with false, null or an empty list, so a script
// need not test for them.
Json Describe(const Ref<Object>& object) {
  Json children = Json::array();
  if (object) {
    for (const auto& child : object->owned_children()) children.push_back(child->name());
  }
  return {{"exists", static_cast<bool>(object)},
          {"shown", object && IsShown(*object)},
          {"text", object ? TextOf(*object) : Json()},
          {"sprite", object ? SpriteOf(*object) : Json()},
          {"rect", object ? ScreenRectOf(*object) : Json()},
          {"children", children}};
}

std::vector<std::string> DescribeTree(const Object& object) {
  std::vector<std::string> lines;
  AddTreeLines(object, "", lines);
  return lines;
}

Json Audit() {
  Json problems = Json::array();
  const auto report = [&](const Object& object, const char* problem) {
    // Both loops report through here, so nothing hidden gets into the list.
    if (!IsShown(object)) return;
    problems.push_back({{"path", PathOf(object)}, {"problem", problem}, {"text", TextOf(object)}});
  };
  for (const Ref<Text>& text : Scene::FindAll<Text>()) {
    if (!text->enabled() || text->text().empty()) continue;
    if (text->Overflows()) report(text->object(), "overflows its box");
    // Tested apart from the overflow, so one text can be listed twice.
    if (LeavesScreen(text->object())) report(text->object(), "leaves the screen");
  }
  for (const Ref<Image>& image : Scene::FindAll<Image>()) {
    if (image->enabled() && image->blank()) report(image->object(), "has no sprite");
  }
  return problems;
}

}  // namespace glamlet
