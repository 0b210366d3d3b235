/*
 * Hashes a whole buffer in one OpenSSL call and writes the digest as text.
 */
#include "engine/net/md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/core/error.h"

namespace glamlet {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("This system's OpenSSL offers no MD5");
  }
  // The leading zero is kept, so a byte of 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace glamlet
