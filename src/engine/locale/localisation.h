// The game's texts, by term, in the language that the player has chosen. They come from the
// built-in resources on first use, unless others have been loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace glamlet {

class Localisation {
 public:
  // Replaces all languages and texts and switches to English, or else to the first language.
  // `catalogue` has one text per language for each term, and Load throws if it does not:
  //   {"languages": [{"name": "English", "code": "en"}], "terms": {"1001": ["Play"]}}
  static void Load(const Json& catalogue);

  static std::vector<std::string> LanguageNames();
  // Throws when there is no language of that name.
  static void SetLanguage(std::string_view name);
  // The current language's code, such as "en".
  static std::string code();
  // Changes whenever texts that were fetched earlier are out of date.
  static int revision();

  // A missing term is a fault and gives the term itself.
  static std::string Text(const std::string& term);
  static std::string Text(int term) { return Text(std::to_string(term)); }
};

}  // namespace glamlet
