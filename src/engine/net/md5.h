// The MD5 digest, with which the game server expects uploads to be signed.
#pragma once

#include <string>
#include <string_view>

namespace glamlet {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace glamlet
