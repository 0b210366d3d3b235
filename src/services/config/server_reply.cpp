/*
 * Reads the game server's replies and copes with malformed ones. Unwrap repairs a body whose
 * quotes arrived escaped, Parse turns text into JSON, and Field and WholeNumber take single values
 * out of it.
 */
#include "services/config/server_reply.h"

#include <nlohmann/json.hpp>

#include "engine/core/parse_number.h"

namespace glamlet {
namespace {

// How much of `text`, which begins at a backslash, is \uXXXX escapes: enough for one character.
size_t UnicodeEscapeLength(std::string_view text) {
  constexpr size_t kLength = 6;
  const bool is_first_of_pair = text.size() > 3 &&
                                std::string_view("dD").find(text[2]) != text.npos &&
                                std::string_view("89abAB").find(text[3]) != text.npos;
  return is_first_of_pair ? 2 * kLength : kLength;
}

// Takes one backslash sequence off the front of `text`. One that means nothing loses its backslash.
std::string TakeEscape(std::string_view& text) {
  const std::string_view escape = text.substr(0, text[1] == 'u' ? UnicodeEscapeLength(text) : 2);
  const nlohmann::json meant = ServerReply::Parse('"' + std::string(escape) + '"');
  // When the sequence is not valid, just the backslash goes, and Unescape copies what follows as
  // plain text: \x gives x.
  text.remove_prefix(meant.is_string() ? escape.size() : 1);
  return meant.is_string() ? meant.get<std::string>() : "";
}

std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (text.size() > 1 && text.front() == '\\') {
      plain += TakeEscape(text);
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

}  // namespace

std::string ServerReply::Unwrap(std::string body) {
  // Valid JSON must pass untouched, as unescaping would free the quotes inside its texts and break
  // it. {\"code\":200} is not valid and becomes {"code":200}.
  return nlohmann::json::accept(body) ? body : Unescape(body);
}

nlohmann::json ServerReply::Parse(std::string_view text) {
  // Bad text gives a discarded value, for which is_object and contains are false, so callers can
  // test it like any other.
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Gives an empty text for a missing key and for a null, a boolean, a list or an object. The number
// 200 gives "200".
std::string ServerReply::Field(const nlohmann::json& object, const char* key) {
  const auto field = object.find(key);
  if (field == object.end()) return "";
  if (field->is_string()) return field->get<std::string>();
  return field->is_number() ? field->dump() : "";
}

std::optional<int> ServerReply::WholeNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return ParseNumber<int>(text);
}

}  // namespace glamlet
