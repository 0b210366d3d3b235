/*
 * Keeps one catalogue of texts for the whole program, parsed from JSON and checked as a whole
 * before it is used. Lookups go through TheCatalogue, which loads the shipped one on first need. A
 * language is an index into the lists of names and codes and into each term's texts, so these must
 * stay parallel. The revision tells callers when to fetch their texts again.
 */
#include "engine/locale/localisation.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/error.h"
#include "engine/core/faults.h"

namespace glamlet {
namespace {

constexpr char kShippedCatalogue[] = "Localisation";
constexpr std::string_view kFirstLanguageCode = "en";

struct Catalogue {
  std::vector<std::string> names;
  std::vector<std::string> codes;
  std::unordered_map<std::string, std::vector<std::string>> texts;
  size_t current = 0;
};

std::optional<Catalogue> loaded_catalogue;
int current_revision = 0;

// Gives the first match when the list has duplicates.
std::optional<size_t> IndexOf(const std::vector<std::string>& list, std::string_view wanted) {
  const auto found = std::ranges::find(list, wanted);
  if (found == list.end()) return std::nullopt;
  return found - list.begin();
}

Catalogue Parse(const Json& json) {
  Catalogue catalogue;
  for (const Json& language : json.at("languages")) {
    catalogue.names.push_back(language.at("name"));
    catalogue.codes.push_back(language.at("code"));
  }
  if (catalogue.names.empty()) throw Error("The catalogue of texts has no language");
  for (const auto& [term, texts] : json.at("terms").items()) {
    // Text indexes these lists without a check, so each must have an entry for every language.
    if (texts.size() != catalogue.names.size()) {
      throw Error("The term '{}' needs one text for each language", term);
    }
    texts.get_to(catalogue.texts[term]);
  }
  catalogue.current = IndexOf(catalogue.codes, kFirstLanguageCode).value_or(0);
  return catalogue;
}

Catalogue& TheCatalogue() {
  if (!loaded_catalogue)
    loaded_catalogue = Parse(BuiltIn::Require<DataAsset>(kShippedCatalogue)->json());
  return *loaded_catalogue;
}

}  // namespace

void Localisation::Load(const Json& catalogue) {
  // Parse throws before the assignment, so a bad catalogue leaves the old one and its revision in
  // place.
  loaded_catalogue = Parse(catalogue);
  ++current_revision;
}

std::vector<std::string> Localisation::LanguageNames() { return TheCatalogue().names; }

void Localisation::SetLanguage(std::string_view name) {
  Catalogue& catalogue = TheCatalogue();
  const std::optional<size_t> index = IndexOf(catalogue.names, name);
  if (!index) throw Error("There is no language named '{}'", name);
  // Choosing the current language again leaves the revision alone, so nobody fetches texts for
  // nothing.
  if (std::exchange(catalogue.current, *index) != *index) ++current_revision;
}

std::string Localisation::code() { return TheCatalogue().codes[TheCatalogue().current]; }

int Localisation::revision() { return current_revision; }

std::string Localisation::Text(const std::string& term) {
  const Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.texts.find(term);
  if (found != catalogue.texts.end()) return found->second[catalogue.current];
  Faults::Report(fmt::format("There is no text for the term '{}'", term));
  return term;
}

}  // namespace glamlet
