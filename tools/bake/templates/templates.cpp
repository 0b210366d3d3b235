/*
 * Loads the YAML files of content/templates, expands those that have a destination and adds each
 * to the bake as JSON. The order of the passes matters: the files are all loaded before the first
 * expansion, since one may use another, and the templates are all added before references are
 * checked, since one may point to a later one. Building a template with the engine finds its
 * mistakes and notes its links; the YAML tree is kept beside them because it knows the places to
 * blame.
 */
#include "bake/templates/templates.h"

#include <algorithm>

#include "bake/core/bake.h"
#include "bake/core/destination.h"
#include "bake/core/files.h"
#include "bake/templates/expander.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_file.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

// Made by content/settings.
const std::map<std::string, std::string> kMaterials = {
    {"grey", "Assets/Dress/DynamicAssets/Shader/UIGray.mat"},
    {"hole", "Assets/Dress/DynamicAssets/Shader/UIHole.mat"}};

// Whatever a template asks for is written down and nothing is loaded, so a template can be built
// before the assets that it names are known to exist.
struct NotedLinks : AssetLinks {
  void NoteTerm(const std::string& term) override { terms.insert(term); }
  void NoteAnimation(const std::string& skeleton_path, const std::string& name) override {
    animations.emplace(skeleton_path, name);
  }
  std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info& type) override {
    // The address may be kept because type_info objects live until the program ends. A path asked
    // for twice keeps the type of the first request.
    assets.emplace(path, &type);
    return nullptr;
  }

  std::set<std::string> terms;
  std::set<std::pair<std::string, std::string>> animations;  // Each after its skeleton's path.
  std::map<std::string, const std::type_info*> assets;
};

struct BuiltTemplate {
  Yaml root;
  NotedLinks links;
};

void LengthenSpriteName(const Bake& bake, Yaml& name) {
  for (Yaml& item : name.items) LengthenSpriteName(bake, item);
  if (name.type != Yaml::Type::kScalar) return;
  const auto text = name.As<std::string>();
  if (!text.starts_with("Assets/")) name.scalar = bake.PathOfPicture(text);
}

void LengthenNames(const Bake& bake, Yaml& value) {
  if (value.key == "sprite" || value.key == "sprites" || value.key.ends_with("_sprite")) {
    // Everything below such a key counts as a sprite name, whatever its own key.
    return LengthenSpriteName(bake, value);
  }
  if (value.key == "material") {
    const auto found = kMaterials.find(value.As<std::string>());
    if (found != kMaterials.end()) value.scalar = found->second;
  }
  for (Yaml& item : value.items) LengthenNames(bake, item);
}

// The value in `yaml` from which the node `wanted` of `json` was made.
Yaml* SourceOf(const Json& wanted, const Json& json, Yaml& yaml) {
  // Compares addresses, not contents, since equal nodes may occur twice. Both trees are walked in
  // step, which needs one JSON child per YAML item, in the same order.
  if (&json == &wanted) return &yaml;
  auto node = json.begin();
  for (Yaml& item : yaml.items) {
    if (Yaml* found = SourceOf(wanted, *node++, item)) return found;
  }
  return nullptr;
}

// The engine's reasons open with the keys that lead to the mistake: "image: color: expected...".
// Returns the map that holds the last of them, and that key; no key when the node itself is wrong.
std::pair<Yaml*, const Yaml*> BlamedEntry(Yaml& node, std::string_view reason) {
  // For "image: color: expected..." the entry `image` matches, and the 7 characters of "image: "
  // are cut before the search goes on inside it. Lists are not searched, so a mistake in one is
  // blamed on the map entry that holds the list.
  for (Yaml& entry : node.items) {
    if (!node.is_map() || !reason.starts_with(entry.key + ": ")) continue;
    const auto inner = BlamedEntry(entry, reason.substr(entry.key.size() + 2));
    return inner.second ? inner : std::pair{&node, &entry};
  }
  return {&node, nullptr};
}

// The engine stops at the first mistake, so each one is taken out to get at the next.
NotedLinks BuildRefusingMistakes(Bake& bake, Yaml& root) {
  while (true) {
    const Json description = root.ToJson();
    // Fresh in each round, so that links noted before a mistake do not outlive its removal.
    NotedLinks links;
    try {
      const Template built(description, links);
      return links;
    } catch (const TemplateError& error) {
      Yaml* node = SourceOf(error.node(), description, root);
      const std::string_view message = error.what();
      const auto [holder, entry] = BlamedEntry(*node, message.substr(message.find(": ") + 2));
      // Comes before the removal, because `entry` points into the holder's items.
      bake.Refuse(entry ? entry->place : node->place, error.what());
      // With no entry to take out, the next round would fail in the same way.
      if (!entry) return links;
      holder->Remove(entry->key);
    }
  }
}

void CollectMentions(const Yaml& value, const std::string& text, std::vector<Place>& places) {
  // A name such as 12, written without quotes, is an integer in YAML, so its digits are compared
  // with the text.
  const bool is_number = value.scalar.is_number_integer() && value.scalar.dump() == text;
  if (value.key != "name" && (is_number || value.scalar == text)) places.push_back(value.place);
  for (const Yaml& item : value.items) CollectMentions(item, text, places);
}

void RefuseMentions(Bake& bake, const Yaml& root, const std::string& text, std::string_view kind) {
  std::vector<Place> places;
  CollectMentions(root, text, places);
  if (places.empty()) places.push_back(root.place);
  for (const Place& place : places) {
    bake.Refuse(place, fmt::format("there is no {} '{}'", kind, text));
  }
}

// The name is the last part of the destination: "Screens/Shop" gives "Shop". Short names are
// lengthened before building, so that the engine sees full paths, and the JSON is dumped
// afterwards, without the refused entries.
BuiltTemplate AddTemplate(Bake& bake, const Destination& destination, Yaml root) {
  root.Remove("name");
  const std::string name = fs::path(destination.name).filename();
  root.items.insert(root.items.begin(),
                    {.place = destination.place, .key = "name", .scalar = name});
  LengthenNames(bake, root);
  NotedLinks links = BuildRefusingMistakes(bake, root);

  BakedAsset asset{destination.name, AssetKind::kTemplate, root.ToJson().dump()};
  asset.built_in = destination.built_in;
  if (!asset.built_in) asset.name += Template::kExtension;
  for (const auto& [path, type] : links.assets) {
    // A missing asset is refused at its own place. Other templates may be still to come.
    if (bake.Find(path) || *type == typeid(Template)) asset.links.push_back(path);
  }
  bake.Add(destination.place, std::move(asset));
  return {std::move(root), std::move(links)};
}

void CheckReferences(Bake& bake, const BuiltTemplate& built) {
  for (const auto& [path, type] : built.links.assets) {
    const BakedAsset* asset = bake.Find(path);
    // A path that leads to an asset of the wrong kind is refused just like one that leads nowhere.
    if (asset && LoadsAs(asset->kind, *type)) continue;
    RefuseMentions(bake, built.root, path, TypeName(*type));
  }
  for (const std::string& term : built.links.terms) {
    if (!bake.IsDeclared(NameKind::kTerm, term)) RefuseMentions(bake, built.root, term, "term");
  }
  for (const auto& [path, animation] : built.links.animations) {
    const BakedAsset* skeleton = bake.Find(path);
    if (!skeleton || skeleton->kind != AssetKind::kSkeletonData) continue;  // Refused above.
    // Only the animation names matter here, so the annexes are passed blank, as many as the
    // skeleton has.
    const Annexes unread_atlas(skeleton->annexes.size());
    if (DecodeSkeleton(skeleton->bytes, unread_atlas)->FindAnimation(animation)) continue;
    RefuseMentions(bake, built.root, animation, "animation");
  }
}

}  // namespace

void BakeTemplates(Bake& bake) {
  const fs::path folder = bake.content() / "templates";
  Expander::Files files;
  std::map<std::string, Destination> destinations;
  for (const fs::path& path : FilesBelow(folder, ".yaml")) {
    bake.Try(path, [&] {
      const std::string name = path.lexically_relative(folder).replace_extension();
      Yaml& file = files.emplace(name, Yaml::Load(path)).first->second;
      // A file without a destination is not baked by itself, but stays in `files` for others to
      // use.
      if (const auto destination = Destination::TakeFrom(file)) destinations[name] = *destination;
    });
  }

  // One after the other, because the engine's objects belong to one thread.
  Expander expander(bake, files);
  std::vector<BuiltTemplate> templates;
  for (const auto& [name, destination] : destinations) {
    bake.Try(destination.place, [&] {
      if (auto root = expander.ExpandTemplate(files.at(name))) {
        templates.push_back(AddTemplate(bake, destination, std::move(*root)));
      }
    });
  }
  for (const BuiltTemplate& built : templates) CheckReferences(bake, built);
}

}  // namespace glamlet
