/*
 * Parses an SVG once with GLib to gather its ids, references, classes, top-level elements and
 * metadata, then reads the metadata as YAML colourways. The constructor fills the palettes before
 * it checks classes and references, because the first palette's names count as definitions.
 * Painting does not touch the parsed outline again: it cuts the inner markup out of the stored
 * source and wraps it in a new root, together with one palette's styles and gradients and the
 * motifs' markup.
 */
#include "bake/rig/layered_drawing.h"

#include <sstream>

#include <glib.h>

#include "bake/core/files.h"
#include "bake/core/yaml.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

// What one pass over a drawing's XML finds, with the line of each thing.
struct Outline {
  using Lines = std::map<std::string, int>;

  std::string view_box;
  std::string metadata;
  // Stays 1 when there is no metadata element, so that ReadColourways puts no blank lines in front
  // of the empty text.
  int metadata_line = 1;
  Lines layers, classes, references;
  std::set<std::string> ids;
};

int LineOf(GMarkupParseContext* context) {
  int line = 0;
  g_markup_parse_context_get_position(context, &line, nullptr);
  return line;
}

// References come in two forms: href='#bow' notes "bow", and fill='url(#skin-down)' notes the 9
// characters between "url(#" and ")", "skin-down". As emplace keeps an existing entry, an error
// names the line where a class or reference was first met.
void NoteAttribute(Outline& outline, std::string_view name, const std::string& value, int line) {
  constexpr std::string_view kUrl = "url(#";
  if (name == "id") outline.ids.insert(value);
  if (name == "href" && value.starts_with('#')) outline.references.emplace(value.substr(1), line);
  if (value.starts_with(kUrl)) {
    outline.references.emplace(value.substr(kUrl.size(), value.find(')') - kUrl.size()), line);
  }
  if (name != "class") return;
  std::istringstream words(value);
  for (std::string word; words >> word;) outline.classes.emplace(word, line);
}

void OnElement(GMarkupParseContext* context, const char* tag_name, const char** names,
               const char** values, void* data, GError**) {
  Outline& outline = *static_cast<Outline*>(data);
  const int line = LineOf(context);
  std::map<std::string_view, std::string> attributes;
  for (; *names; ++names, ++values) {
    // The keys are views of GLib's strings, which last only as long as this callback, as the map
    // does. The values are copied.
    NoteAttribute(outline, *names, attributes[*names] = *values, line);
  }

  const std::string_view tag = tag_name;
  // GLib puts the element just opened at the head of the stack, so the next one is its parent. The
  // root has no parent, and a layer's parent has none.
  const GSList* parent = g_markup_parse_context_get_element_stack(context)->next;
  if (!parent) outline.view_box = attributes["viewBox"];
  if (tag == "metadata") outline.metadata_line = line;
  const bool is_top_level = parent && !parent->next;
  // A top-level element without an id is noted under an empty name, so that CheckLayers in the rig
  // can still complain of it.
  if (is_top_level && tag != "defs" && tag != "metadata") outline.layers[attributes["id"]] = line;
}

void OnText(GMarkupParseContext* context, const char* text, gsize size, void* data, GError**) {
  // Text inside a child of the metadata element belongs to that child and is left out.
  if (g_strcmp0(g_markup_parse_context_get_element(context), "metadata") != 0) return;
  static_cast<Outline*>(data)->metadata.append(text, size);
}

Outline ReadOutline(const std::filesystem::path& file, const std::string& text) {
  static constexpr GMarkupParser kParser{.start_element = OnElement, .text = OnText};
  Outline outline;
  const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
      g_markup_parse_context_new(&kParser, {}, &outline, nullptr));
  GError* failure = nullptr;
  if (g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &failure)) {
    // Ending the parse is what finds a document that stops too early, such as one with an unclosed
    // element. It is skipped after a failure, since a GError that is already set must not be set
    // again.
    g_markup_parse_context_end_parse(context.get(), &failure);
  }
  const Owned<GError, g_error_free> owned(failure);
  if (failure) throw ContentError({file, LineOf(context.get())}, "{}", failure->message);
  return outline;
}

}  // namespace

LayeredDrawing::LayeredDrawing(std::filesystem::path file, const LayeredDrawing* motifs)
    : file_(std::move(file)), text_(ReadSource(file_)) {
  Outline outline = ReadOutline(file_, text_);
  view_box_ = outline.view_box;
  ids_ = outline.ids;
  for (const auto& [id, line] : outline.layers) layers_[id] = {file_, line};
  ReadColourways(outline.metadata, outline.metadata_line);
  // The markup and ids are copied, so the motifs need not outlive this call. Their colourways are
  // not taken: in a painted drawing, its own palette colours them.
  if (motifs) {
    motif_markup_ = motifs->Markup();
    ids_.insert(motifs->ids_.begin(), motifs->ids_.end());
  }

  // Checking the first colourway is enough, because each other one starts as a copy of it and so
  // has at least its names. Without colourways this set is empty, and any class is an error.
  const std::set<std::string> painted = palettes_.at("").Names();
  for (const auto& [name, line] : outline.classes) {
    if (painted.contains(name)) continue;
    throw ContentError({file_, line}, "no colour of the first colourway gives a class '{}'", name);
  }
  for (const auto& [id, line] : outline.references) {
    if (ids_.contains(id) || painted.contains(id)) continue;
    throw ContentError({file_, line}, "nothing has the id '{}'", id);
  }
}

// Only the viewBox of the source's root element survives; its other attributes give way to those
// written here. An unknown colourway makes at() throw std::out_of_range, so callers ask
// HasColourway first.
Svg LayeredDrawing::Paint(const std::string& colourway) const try {
  // The first element with an id wins, so a motif added later never changes an older drawing.
  return Svg(fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='{}' fill='none' stroke-width='3' "
      "stroke-linejoin='round' stroke-linecap='round'>{}{}{}</svg>",
      view_box_, Markup(), palettes_.at(colourway).ToSvg(), motif_markup_));
} catch (const Error& error) {
  throw ContentError(file_, "{}", error.what());
}

void LayeredDrawing::ReadColourways(const std::string& metadata, int first_line) {
  // The blank lines make the YAML's line numbers those of the file.
  const Yaml yaml = Yaml::Parse(std::string(first_line - 1, '\n') + metadata, file_);
  yaml.ExpectKeys({"colourways"});
  const Yaml* colourways = yaml.Find("colourways");
  if (!colourways || colourways->items.empty()) return;

  // The first colourway is stored both under the empty name and, by the loop, under its own. The
  // reference stays valid while the loop inserts, as a std::map does not move its elements.
  Palette& first = palettes_[""];
  first.Add(colourways->items.front());
  for (const Yaml& colourway : colourways->items) (palettes_[colourway.key] = first).Add(colourway);
}

// Looking for "<svg" first skips a prolog. In "<svg a='1'><g/></svg>" the tag ends at index 10 and
// the last "</svg>" starts at 15, which leaves the 4 characters "<g/>".
std::string LayeredDrawing::Markup() const {
  const size_t start = text_.find('>', text_.find("<svg")) + 1;
  return text_.substr(start, text_.rfind("</svg>") - start);
}

}  // namespace glamlet
