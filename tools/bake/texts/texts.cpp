/*
 * Merges the CSV files below content/text into one JSON resource, and adds each font in a job of
 * its own. The order of kLanguages runs through it all: it sets the headings given to the reader,
 * the list of languages and the position of each text in its term, so text number i belongs to
 * language number i. The terms of all files meet in one map, which is how a name used in two files
 * is noticed.
 */
#include "bake/texts/texts.h"

#include <nlohmann/json.hpp>

#include "bake/core/bake.h"
#include "bake/core/csv.h"
#include "bake/core/files.h"
#include "engine/core/json.h"

namespace glamlet {
namespace {

struct Language {
  const char* name;
  const char* code;  // Also the heading of its column.
};

constexpr Language kLanguages[] = {
    {"Chinese (Simplified)", "zh"}, {"English", "en"}, {"Spanish", "es"}};

struct Font {
  const char* name;
  const char* file;
};

constexpr Font kFonts[] = {
    {"Fonts/Latin", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"Fonts/Chinese", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

struct Term {
  Place place;
  std::vector<std::string> texts;
};

std::string WithLineBreaks(std::string text) {
  // The files write a line break as a backslash and an n; those two characters become one.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

void AddTerm(Bake& bake, const CsvRow& row, std::map<std::string, Term>& terms) {
  const CsvCell& name = row.front();
  if (name.text.empty()) return bake.Refuse(name.place, "the term has no name");
  // Keeps the place of the first occurrence for the refusal below; a second one changes nothing.
  const auto [term, is_new] = terms.try_emplace(name.text, Term{name.place});
  if (!is_new) {
    return bake.Refuse(name.place, fmt::format("the term {} is also at {}", name.text,
                                               term->second.place.ToString()));
  }
  bake.Declare(NameKind::kTerm, name.text);
  for (const CsvCell& cell : std::span(row).subspan(1)) {
    if (cell.text.empty()) {
      bake.Refuse(cell.place, fmt::format("the term {} is missing in this language", name.text));
    }
    // An empty text is added too, or the later languages would move up by one.
    term->second.texts.push_back(WithLineBreaks(cell.text));
  }
}

}  // namespace

void BakeTexts(Bake& bake) {
  Json localisation = {{"languages", Json::array()}, {"terms", Json::object()}};
  std::vector<std::string> headings{"term"};
  for (const Language& language : kLanguages) {
    headings.push_back(language.code);
    localisation["languages"].push_back({{"name", language.name}, {"code", language.code}});
  }

  const std::filesystem::path folder = bake.content() / "text";
  std::map<std::string, Term> terms;
  for (const std::filesystem::path& file : FilesBelow(folder, ".csv")) {
    bake.Try(file, [&] {
      for (const CsvRow& row : ReadCsv(bake, file, headings)) AddTerm(bake, row, terms);
    });
  }
  for (const auto& [name, term] : terms) localisation["terms"][name] = term.texts;
  bake.Add(folder, {"Localisation", AssetKind::kData, localisation.dump(), {}, true});
}

void BakeFonts(Bake& bake) {
  for (const Font& font : kFonts) {
    const Place source(font.file);
    // The job takes copies of `font` and `source`, because both end with this turn of the loop.
    bake.StartJob(source, [&bake, font, source] {
      bake.Add(source, {font.name, AssetKind::kBytes, ReadSource(font.file), {}, true});
    });
  }
}

}  // namespace glamlet
