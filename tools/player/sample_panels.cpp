#include "player/sample_panels.h"

#include <string>

#include "engine/core/error.h"
#include "foundation/ui/net_work_panel.h"

namespace glamlet {
namespace {

struct SamplePanel {
  std::string_view name;  // Of the panel's root.
  void (*open)();
};

// In alphabetical order.
constexpr SamplePanel kSamplePanels[] = {
    {"NetWorkPanel", [] { NetWorkPanel::Ins().Show(); }},
};

}  // namespace

void OpenSamplePanel(std::string_view name) {
  std::string names;
  for (const SamplePanel& sample : kSamplePanels) {
    if (sample.name == name) return sample.open();
    names.append(" ").append(sample.name);
  }
  throw Error("cannot open '{}', only:{}", name, names);
}

}  // namespace glamlet
