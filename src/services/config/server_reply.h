// Reading what the game server sends. Nothing here throws, whatever the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace glamlet {

class ServerReply {
 public:
  static constexpr int kSuccess = 200;  // As a reply's "code".

  // Some replies come with all their JSON escaped once more. Gives the body as it is when it is
  // JSON already, and otherwise with its backslash sequences resolved.
  static std::string Unwrap(std::string body);

  // A discarded value when the text is not JSON. This is not our ordered Json, whose parser takes
  // quadratic time on many keys and overflows the stack on deep nesting.
  static nlohmann::json Parse(std::string_view text);
  // A member that is a text or a number, as text. Empty for anything else.
  static std::string Field(const nlohmann::json& object, const char* key);
  // Nothing unless the text is a whole number, with at most spaces around it.
  static std::optional<int> WholeNumber(std::string_view text);
};

}  // namespace glamlet
