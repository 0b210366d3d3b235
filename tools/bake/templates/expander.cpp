/*
 * Expands a YAML template into one plain tree, resolving parameters, included parts, styles and
 * repeated children. Expand is the centre: it looks at the kind of value and passes it to
 * ExpandMap, ExpandChildren or Substitute, which call it again for what lies inside. Parts and
 * styles come from files_ and are expanded before they are merged, while in_progress_ lists those
 * still open. An error inside a value is reported there and sets failed_, so the remaining values
 * are still examined but no tree is returned.
 */
#include "bake/templates/expander.h"

#include <algorithm>
#include <cctype>

#include "bake/core/bake.h"

namespace glamlet {
namespace {

using Scope = std::map<std::string, Yaml>;

constexpr int kMostRepeats = 1000;

// Marks a part or a style as being expanded, so that one which uses itself is refused.
class InProgress {
 public:
  InProgress(std::vector<const Yaml*>& list, const Yaml& used, const Yaml& name) : list_(list) {
    // Parts and styles are recognised by address, so files_ must not change during an expansion.
    // Using a part twice side by side is fine, as the first use has been popped by then. If this
    // throws, nothing was pushed and the destructor does not run.
    if (std::ranges::find(list, &used) != list.end()) {
      throw ContentError(name.place, "'{}' uses itself", name.As<std::string>());
    }
    list.push_back(&used);
  }
  ~InProgress() { list_.pop_back(); }

 private:
  std::vector<const Yaml*>& list_;
};

// The unsigned parameter matters: std::isalnum is undefined for negative values, which bytes
// beyond ASCII can have as plain char.
bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Takes "$name" or "${name}" off the front of `rest` and returns that parameter.
const Yaml& TakeParameter(std::string_view& rest, const Place& place, const Scope& scope) {
  // From "${size}px" this takes the parameter size and leaves "px". The braces are needed there,
  // since "$sizepx" would look for sizepx.
  const bool braced = rest.starts_with("${");
  rest.remove_prefix(braced ? 2 : 1);
  const std::string name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
  rest.remove_prefix(name.size());
  if (braced && !rest.starts_with('}')) throw ContentError(place, "'${{{}' is not closed", name);
  if (braced) rest.remove_prefix(1);
  const auto found = scope.find(name);
  if (found == scope.end()) throw ContentError(place, "there is no parameter '{}' here", name);
  return found->second;
}

// A text that is one parameter and nothing else becomes that parameter, whatever its type.
Yaml Substitute(const std::string& text, const Place& place, const Scope& scope) {
  std::string result;
  for (std::string_view rest = text; !rest.empty();) {
    // "$$" stands for one literal dollar sign, so "$$5" becomes "$5".
    if (const bool escaped = rest.starts_with("$$"); escaped || rest.front() != '$') {
      result += rest.front();
      rest.remove_prefix(escaped ? 2 : 1);
      continue;
    }
    // Must be noted before TakeParameter shortens `rest`. "$a" alone returns the parameter itself,
    // perhaps a number or a list, while "$a$b" fails one half of the test at each parameter and is
    // joined as text.
    const bool at_start = rest.size() == text.size();
    const Yaml& parameter = TakeParameter(rest, place, scope);
    if (at_start && rest.empty()) return parameter;
    result += parameter.As<std::string>();
  }
  return {.place = place, .scalar = result};
}

void Merge(Yaml& base, Yaml over);

void MergeChildren(Yaml& base, Yaml over) {
  // Only the children present at the start can be matched, so two new ones of the same name are
  // both appended instead of merging with each other.
  const auto inherited = static_cast<ptrdiff_t>(base.items.size());
  for (Yaml& child : over.items) {
    const std::string name = child.Get<std::string>("name", "");
    // Found anew for every child, because push_back may invalidate iterators into the list.
    const auto end = base.items.begin() + inherited;
    const auto namesake = std::find_if(base.items.begin(), end, [&](const Yaml& other) {
      return other.Get<std::string>("name", "") == name;
    });
    if (namesake == end) {
      base.items.push_back(std::move(child));
    } else {
      Merge(*namesake, std::move(child));
    }
  }
}

// A null replaces like any other value, so that it goes on removing its key in later merges.
void Merge(Yaml& base, Yaml over) {
  if (over.key == "children" && base.is_list() && over.is_list()) {
    return MergeChildren(base, std::move(over));
  }
  if (!base.is_map() || !over.is_map()) {
    base = std::move(over);
    return;
  }
  base.place = over.place;
  for (Yaml& entry : over.items) {
    if (Yaml* inherited = base.Find(entry.key)) {
      Merge(*inherited, std::move(entry));
    } else {
      base.items.push_back(std::move(entry));
    }
  }
}

// Removes null entries from maps at every depth; a null that is an item of a list stays. It may
// run only after the last merge, or a removed key could come back from a lower layer.
void DropNulls(Yaml& value) {
  if (value.is_map()) std::erase_if(value.items, [](const Yaml& entry) { return entry.is_null(); });
  for (Yaml& item : value.items) DropNulls(item);
}

}  // namespace

std::optional<Yaml> Expander::ExpandTemplate(const Yaml& file) {
  failed_ = false;
  Yaml root = ExpandFile(file, {});
  if (failed_) return std::nullopt;
  DropNulls(root);
  return root;
}

Yaml Expander::Expand(const Yaml& value, const Scope& scope) {
  Yaml result{.type = value.type, .place = value.place, .scalar = value.scalar};
  const bool went_well = bake_.Try(value.place, [&] {
    if (value.key == "children" && value.is_list()) {
      result = ExpandChildren(value, scope);
    } else if (value.is_map()) {
      result = ExpandMap(value, scope);
    } else if (value.scalar.is_string()) {
      result = Substitute(value.scalar, value.place, scope);
    } else {
      for (const Yaml& item : value.items) result.items.push_back(Expand(item, scope));
    }
    // Comes last because the branches above may replace `result` along with its key. For "width:
    // $size" the parameter arrives with its own key and must be renamed to width.
    result.key = Substitute(value.key, value.place, scope).As<std::string>();
  });
  if (!went_well) failed_ = true;
  return result;
}

// The part lies at the bottom, then the styles in their order, then the map's own keys.
Yaml Expander::ExpandMap(Yaml map, const Scope& scope) {
  // Taken out before the other entries are expanded, since its values become the scope of the part
  // and not keys of this map.
  const std::optional<Yaml> with = map.Remove("with");
  const Scope arguments = with ? ExpandArguments(*with, scope) : Scope{};
  for (Yaml& entry : map.items) entry = Expand(entry, scope);

  Yaml result{.type = Yaml::Type::kMap};
  if (const std::optional<Yaml> part = map.Remove("include")) {
    // An include of null, for instance from a parameter, means no part and is no error.
    if (!part->is_null()) result = Include(*part, arguments);
  } else if (with) {
    throw ContentError(with->place, "'with' needs an 'include'");
  }
  if (const std::optional<Yaml> styles = map.Remove("style")) {
    for (const Yaml& name : styles->AsList()) Merge(result, Style(name));
  }
  Merge(result, std::move(map));
  return result;
}

Yaml Expander::ExpandChildren(const Yaml& children, const Scope& scope) {
  Yaml result{.type = Yaml::Type::kList, .place = children.place};
  // A copy, because TakeRepeats strips 'repeat' and 'each' from the child while the source must
  // stay whole for its next use.
  for (Yaml child : children.items) {
    for (const Scope& inner : TakeRepeats(child, scope)) {
      Yaml copy = Expand(child, inner);
      // A parameter may stand for several children, or for none.
      for (Yaml& item : copy.AsList()) result.items.push_back(std::move(item));
    }
  }
  return result;
}

Yaml Expander::ExpandFile(Yaml file, const Scope& arguments) {
  file.ExpectMap();
  const Yaml params = file.Remove("params").value_or(Yaml{.type = Yaml::Type::kMap});
  params.ExpectMap();
  for (const auto& [name, argument] : arguments) {
    if (params.Find(name)) continue;
    throw ContentError(argument.place, "{} has no parameter '{}'", file.place.file.string(), name);
  }
  Scope scope = arguments;
  // Defaults are expanded in order, each seeing all arguments and the parameters before it. With
  // {size: 10, half: $size}, half becomes 10, or 30 when the caller passes size 30.
  for (const Yaml& param : params.items) {
    if (!scope.contains(param.key)) scope.emplace(param.key, Expand(param, scope));
  }
  return Expand(file, scope);
}

Scope Expander::ExpandArguments(const Yaml& map, const Scope& scope) {
  map.ExpectMap();
  Scope arguments;
  // Values are expanded in the caller's scope; the part itself sees only its own parameters.
  for (const Yaml& entry : map.items) arguments.emplace(entry.key, Expand(entry, scope));
  return arguments;
}

// One scope for each copy that the child asks for.
std::vector<Scope> Expander::TakeRepeats(Yaml& child, const Scope& scope) {
  const std::optional<Yaml> repeat = child.Remove("repeat");
  const std::optional<Yaml> each = child.Remove("each");
  if (repeat && each) throw ContentError(each->place, "give 'repeat' or 'each', not both");
  if (!repeat && !each) return {scope};

  std::vector<Scope> copies;
  if (repeat) {
    const int count = Expand(*repeat, scope).As<int>();
    if (count < 0 || count > kMostRepeats) {
      throw ContentError(repeat->place, "expected 0 to {} copies", kMostRepeats);
    }
    // A count of 0 leaves no scopes, so the child disappears.
    copies.resize(count);
  } else {
    // A list written in place is left as it is, since ExpandArguments expands its items next.
    // Anything else, such as "$rows", must first be expanded to become a list.
    const Yaml list = each->is_list() ? *each : Expand(*each, scope);
    for (const Yaml& item : list.AsList()) copies.push_back(ExpandArguments(item, scope));
  }
  for (size_t i = 0; i < copies.size(); ++i) {
    // Neither emplace nor insert overwrites, so the order sets the precedence: the item's own
    // values, then the index counted from 0, then the outer scope. An inner `i` thus hides that of
    // an enclosing repeat.
    copies[i].emplace("i", Yaml{.place = child.place, .scalar = i});
    copies[i].insert(scope.begin(), scope.end());
  }
  return copies;
}

Yaml Expander::Include(const Yaml& name, const Scope& arguments) {
  const auto found = files_.find(name.As<std::string>());
  if (found == files_.end()) {
    throw ContentError(name.place, "there is no part '{}'", name.As<std::string>());
  }
  // Must live until ExpandFile returns, so that a part including itself through others is caught
  // as well.
  const InProgress marked(in_progress_, found->second, name);
  return ExpandFile(found->second, arguments);
}

Yaml Expander::Style(const Yaml& name) {
  const auto styles = files_.find(kStyles);
  const Yaml* style =
      styles == files_.end() ? nullptr : styles->second.Find(name.As<std::string>());
  if (!style) throw ContentError(name.place, "there is no style '{}'", name.As<std::string>());
  style->ExpectMap();
  const InProgress marked(in_progress_, *style, name);
  // The empty scope means a style cannot use parameters, though it may include parts or name other
  // styles.
  return Expand(*style, {});
}

}  // namespace glamlet
