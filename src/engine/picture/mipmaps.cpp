/*
 * Makes a picture's next smaller level by blending two neighbouring pixels along each axis. Halved
 * works out the places to sample once for the columns and once for the rows, then mixes in whole
 * numbers and rounds only at the end.
 */
#include "engine/picture/mipmaps.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/common.hpp>

namespace glamlet {
namespace {

constexpr int kMostLevels = 6;
constexpr int kWhole = 256;

// The two neighbouring pixels that a pixel of the next level lies between, along one axis.
struct Between {
  int first, second;
  int share;  // The second's, out of kWhole. It is a half unless the length is odd.

  int Mix(int of_first, int of_second) const {
    return of_first * (kWhole - share) + of_second * share;
  }
};

std::vector<Between> PlacesAlong(int length, int halved_length) {
  std::vector<Between> places;
  for (int i = 0; i < halved_length; ++i) {
    // Matches pixel centres. Halving 5 to 2 gives 0.75 and 3.25: pixels 0 and 1 with a share of
    // 192, then 3 and 4 with 64.
    const double at = (i + 0.5) * length / halved_length - 0.5;
    const int first = static_cast<int>(at);
    const int share = static_cast<int>(std::lround((at - first) * kWhole));
    // A length of 1 has no second pixel, so the first serves as both.
    places.push_back({first, std::min(first + 1, length - 1), share});
  }
  return places;
}

}  // namespace

int LevelCount(PixelSize size) {
  // Stops once the shorter side is 1: for 100x20 it runs 20, 10, 5, 2, 1, which is 5 levels.
  return std::min<int>(kMostLevels, std::bit_width<unsigned>(std::min(size.x, size.y)));
}

PixelSize LevelSize(PixelSize size, int level) { return glm::max(size >> level, 1); }

Bitmap Halved(const Bitmap& pixels) {
  Bitmap half(LevelSize(pixels.size, 1), pixels.format);
  const int channels = pixels.format;
  const std::vector<Between> columns = PlacesAlong(pixels.size.x, half.size.x);
  uint8_t* out = half.bytes.data();
  for (const Between y : PlacesAlong(pixels.size.y, half.size.y)) {
    const uint8_t* upper = pixels.pixel(0, y.first);
    const uint8_t* lower = pixels.pixel(0, y.second);
    for (const Between x : columns) {
      for (int channel = 0; channel < channels; ++channel) {
        const int left = x.first * channels + channel, right = x.second * channels + channel;
        // Mixing twice scales the sum by 256 * 256; even 255 times that fits an int.
        const int sum = y.Mix(x.Mix(upper[left], upper[right]), x.Mix(lower[left], lower[right]));
        *out++ = (sum + kWhole * kWhole / 2) / (kWhole * kWhole);
      }
    }
  }
  return half;
}

}  // namespace glamlet
