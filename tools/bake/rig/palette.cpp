/*
 * Turns a few named colours into a style sheet and gradients. AllTones gives each plain colour its
 * light, dark and ink tones, and ToSvg puts those into three text patterns. Names lists the same
 * classes and ids without making the SVG, so it must change whenever the patterns do.
 */
#include "bake/rig/palette.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/core/yaml.h"

namespace glamlet {
namespace {

// Channels must lie between 0 and 1 to give two digits each: 0.5 becomes 127.5, rounds to 128 and
// is written 80. Alpha is dropped.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

// Shadows grow richer and lean towards violet; merely darker ones would look muddy.
Color Shade(Color color, float richness, Color light) {
  // A power above 1 leaves 0 and 1 alone and lowers what lies between, which widens the gap
  // between strong and weak channels. In Dark, a red of 0.5 falls to about 0.39, and the light's
  // 0.9 takes it to about 0.35.
  return Color{std::pow(color.r, richness), std::pow(color.g, richness),
               std::pow(color.b, richness)} *
         light;
}

// Goes 45% of the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56.
Color Light(Color color) { return Lerp(color, kWhite, 0.45f); }
Color Dark(Color color) { return Shade(color, 1.35f, {0.9f, 0.86f, 0.95f}); }
Color Ink(Color color) { return Shade(color, 1.6f, {0.64f, 0.54f, 0.7f}); }

// A name with such an ending replaces a worked-out tone and is no colour of its own, so AllTones
// passes over it.
bool IsTone(const std::string& name) {
  return name.ends_with("-light") || name.ends_with("-dark") || name.ends_with("-ink");
}

// In these, {0} is the colour's name and {1} to {4} are its plain, light, dark and ink tones.
constexpr char kShadedClasses[] =
    ".{0}-down{{fill:url(#{0}-down);stroke:{4}}} .{0}-up{{fill:url(#{0}-up);stroke:{4}}}"
    ".{0}-round{{fill:url(#{0}-round);stroke:{4}}} .{0}-glow{{fill:url(#{0}-glow)}}";
constexpr char kFlatClasses[] =
    ".{0}{{fill:{1};stop-color:{1}}} .{0}-line{{stroke:{1}}}"
    ".{0}-light{{fill:{2};stop-color:{2}}} .{0}-light-line{{stroke:{2}}}"
    ".{0}-dark{{fill:{3};stop-color:{3}}} .{0}-dark-line{{stroke:{3}}}"
    ".{0}-ink{{fill:{4};stop-color:{4}}} .{0}-ink-line{{stroke:{4}}}";
// The "-up" gradient takes its stops from "-down" through href and only swaps the ends.
constexpr char kGradients[] =
    "<linearGradient id='{0}-down' x2='0' y2='1'><stop stop-color='{2}'/>"
    "<stop offset='.5' stop-color='{1}'/><stop offset='1' stop-color='{3}'/></linearGradient>"
    "<linearGradient id='{0}-up' href='#{0}-down' y1='1' y2='0'/>"
    "<linearGradient id='{0}-round'><stop stop-color='{3}'/><stop offset='.22' stop-color='{1}'/>"
    "<stop offset='.45' stop-color='{2}'/><stop offset='.72' stop-color='{1}'/>"
    "<stop offset='1' stop-color='{3}'/></linearGradient>"
    "<radialGradient id='{0}-glow'><stop stop-color='{1}'/>"
    "<stop offset='1' stop-color='{1}' stop-opacity='0'/></radialGradient>";

}  // namespace

void Palette::Add(const Yaml& colors) {
  colors.ExpectMap();
  // A name that is already there gets the new colour, so a colourway laid over a copy of the first
  // need only list what differs.
  for (const Yaml& entry : colors.items) colors_[entry.key] = entry.As<Color>();
}

std::string Palette::ToSvg() const {
  // The tones are worked out once, when the lambda is made, and serve all three patterns.
  const auto for_all = [all = AllTones()](std::string_view pattern) {
    std::string text;
    for (const Tones& t : all) {
      text += fmt::format(fmt::runtime(pattern), t.name, t.plain, t.light, t.dark, t.ink);
    }
    return text;
  };
  // The flat classes come last, so that a "-line" class replaces a shaded one's outline.
  return "<style>" + for_all(kShadedClasses) + for_all(kFlatClasses) + "</style>" +
         for_all(kGradients);
}

// LayeredDrawing accepts a class or reference only if it finds it here or among its ids. Each
// colour gives 12 names: four shaded ones, and four tones with and without "-line".
std::set<std::string> Palette::Names() const {
  std::set<std::string> names;
  for (const Tones& tones : AllTones()) {
    for (const char* shading : {"-down", "-up", "-round", "-glow"}) {
      names.insert(tones.name + shading);
    }
    for (const char* tone : {"", "-light", "-dark", "-ink"}) {
      names.insert({tones.name + tone, tones.name + tone + "-line"});
    }
  }
  return names;
}

std::vector<Palette::Tones> Palette::AllTones() const {
  // Tones are worked out at each call and never stored, so a colourway that changes "skin" also
  // changes its dark tone, unless "skin-dark" was given. A "skin-dark" without a "skin" gives
  // nothing.
  const auto chosen_or = [this](const std::string& tone, Color worked_out) {
    return Hex(colors_.contains(tone) ? colors_.at(tone) : worked_out);
  };
  std::vector<Tones> all;
  for (const auto& [name, color] : colors_) {
    if (IsTone(name)) continue;
    all.push_back({name, Hex(color), chosen_or(name + "-light", Light(color)),
                   chosen_or(name + "-dark", Dark(color)), chosen_or(name + "-ink", Ink(color))});
  }
  return all;
}

}  // namespace glamlet
