// The components that a template may declare, each under its key.
#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace glamlet {

class Component;

struct ComponentKind {
  std::string_view key;
  std::unique_ptr<Component> (*make)();
};

// In the order in which the components of one object are added, drawn and updated.
std::span<const ComponentKind> ComponentKinds();

}  // namespace glamlet
