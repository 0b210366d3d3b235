// The hash with which uploads are signed. The server decides that it is MD5.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/md5.h"

namespace glamlet {

class MD5Utils {
 public:
  static std::string GetMD5Hash(std::string_view input) { return Md5Hex(input); }
};

}  // namespace glamlet
