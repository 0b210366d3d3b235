// Resolves what a template's author may write but the engine does not know: styles, includes,
// parameters and repeats. docs/templates.md describes them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/yaml.h"

namespace glamlet {

class Bake;

class Expander {
 public:
  // The files of content/templates, by their path there without the extension.
  using Files = std::map<std::string, Yaml>;

  // The file that holds the styles.
  static constexpr char kStyles[] = "styles";

  Expander(Bake& bake, const Files& files) : bake_(bake), files_(files) {}

  // Nothing when there were mistakes, all of which have been refused.
  std::optional<Yaml> ExpandTemplate(const Yaml& file);

 private:
  using Scope = std::map<std::string, Yaml>;

  Yaml Expand(const Yaml& value, const Scope& scope);
  Yaml ExpandMap(Yaml map, const Scope& scope);
  Yaml ExpandChildren(const Yaml& children, const Scope& scope);
  Yaml ExpandFile(Yaml file, const Scope& arguments);
  Scope ExpandArguments(const Yaml& map, const Scope& scope);
  std::vector<Scope> TakeRepeats(Yaml& child, const Scope& scope);
  Yaml Include(const Yaml& name, const Scope& arguments);
  Yaml Style(const Yaml& name);

  Bake& bake_;
  const Files& files_;
  std::vector<const Yaml*> in_progress_;  // The parts and styles that are being expanded.
  bool failed_ = false;
};

}  // namespace glamlet
