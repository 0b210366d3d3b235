/*
 * Builds a template's model from its JSON description. Build handles one object: name, active
 * state and placement first, then its children by recursion, then its components. Each value is
 * taken out through Properties, so that whatever is left at the end can be refused as unknown. An
 * error on the way becomes a TemplateError that carries the node and the object's path.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/component_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/properties.h"

namespace glamlet {
namespace {

// The anchors and the pivot that go with a named place in the parent.
struct Anchoring {
  Vec2 min, max, pivot{0.5f, 0.5f};
};

constexpr Anchoring At(float x, float y) { return {{x, y}, {x, y}}; }

// The named anchor sets all three values, and the explicit keys then override them one by one.
// With neither, the object is centred in its parent.
void ReadAnchors(Properties& node, Placement& placement) {
  Anchoring anchors = At(0.5f, 0.5f);
  node.ReadChoice<Anchoring>("anchor", anchors,
                             {{"center", At(0.5f, 0.5f)},
                              {"top", At(0.5f, 1)},
                              {"bottom", At(0.5f, 0)},
                              {"left", At(0, 0.5f)},
                              {"right", At(1, 0.5f)},
                              {"top_left", At(0, 1)},
                              {"top_right", At(1, 1)},
                              {"bottom_left", At(0, 0)},
                              {"bottom_right", At(1, 0)},
                              {"fill", {{0, 0}, {1, 1}}},
                              {"fill_width", {{0, 0.5f}, {1, 0.5f}}},
                              {"fill_height", {{0.5f, 0}, {0.5f, 1}}},
                              {"top_edge", {{0, 1}, {1, 1}, {0.5f, 1}}},
                              {"bottom_edge", {{0, 0}, {1, 0}, {0.5f, 0}}},
                              {"left_edge", {{0, 0}, {0, 1}, {0, 0.5f}}},
                              {"right_edge", {{1, 0}, {1, 1}, {1, 0.5f}}}});
  placement.anchor_min = anchors.min;
  placement.anchor_max = anchors.max;
  placement.pivot = anchors.pivot;
  node.Read("anchor_min", placement.anchor_min);
  node.Read("anchor_max", placement.anchor_max);
  node.Read("pivot", placement.pivot);
}

void ReadPlacement(Properties& node, Placement& placement) {
  ReadAnchors(node, placement);
  node.Read("at", placement.position);
  node.Read("size", placement.extra_size);
  node.Read("scale", placement.scale);
  node.Read("rotation", placement.rotation);
  // A margin adds to `size` and `at` instead of replacing them. With `fill`, 10 on the left and 30
  // on the right make the object 40 narrower than its parent and shift its central pivot by -10.
  if (Insets margin; node.Read("margin", margin)) {
    const Rect moved_edges = Rect{}.Inset(margin);
    placement.extra_size += moved_edges.size();
    placement.position += moved_edges.At(placement.pivot);
  }
}

void AddComponent(const ComponentKind& kind, const Json& json, AssetLinks& links, Object& object) {
  try {
    Properties properties(json, links);
    std::unique_ptr<Component> component = kind.make();
    // Attach takes over the pointer, so the component is reached through this reference from here
    // on.
    Component& added = *component;
    // Attached before it is configured, so that Configure can already work from the object and its
    // children.
    object.Attach(std::move(component));
    if (bool enabled = true; properties.Read("enabled", enabled)) added.SetEnabled(enabled);
    added.Configure(properties);
    properties.RefuseUnread();
  } catch (const std::exception& error) {
    // Puts the component's key to the message, since the handler in Build knows only the object.
    Properties::Refuse(kind.key, error.what());
  }
}

void Build(const Json& json, AssetLinks& links, Object& object) try {
  Properties node(json, links);
  std::string name;
  if (!node.Read("name", name)) throw Error("an object needs a name");
  object.SetName(name);
  if (bool active = true; node.Read("active", active)) object.SetActive(active);
  ReadPlacement(node, object.placement());

  // Children come first, so that a component can check the paths that it names.
  if (const Json* children = node.Take("children")) {
    // The child starts without a name and gets its own from the recursive call, which insists on
    // one.
    for (const Json* child : ListItems(*children)) Build(*child, links, *object.AddChild(""));
  }
  // Components are attached in the order of the kinds, whatever their order in the description.
  for (const ComponentKind& kind : ComponentKinds()) {
    if (const Json* settings = node.Take(kind.key)) AddComponent(kind, *settings, links, object);
  }
  // Has to come last: a key that has not been read by now belongs to nothing above.
  node.RefuseUnread();
} catch (const TemplateError&) {
  // An error from a child already names its own node and path. Wrapping it again would blame the
  // parent.
  throw;
} catch (const std::exception& error) {
  // The error keeps a pointer to `json`, so the description must outlive it.
  throw TemplateError(json, object.Path(), error.what());
}

}  // namespace

Template::Template(const Json& description, AssetLinks& links) {
  Build(description, links, model_);
}

}  // namespace glamlet
