// Reads and writes the binary forms used in bundles. Numbers are little-endian; a string is its
// length in groups of seven bits, lowest first, followed by its bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace glamlet {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie");

uint32_t Crc32(std::string_view bytes);

// Every read throws when the bytes end too early.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  requires std::is_trivially_copyable_v<T> T Read() {
    T value;
    std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
    return value;
  }
  std::string ReadString();
  std::string_view Take(size_t count);

  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

class ByteWriter {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Write(const T& value) { Append({reinterpret_cast<const char*>(&value), sizeof value}); }
  void WriteString(std::string_view text);
  void Append(std::string_view bytes) { bytes_ += bytes; }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace glamlet
