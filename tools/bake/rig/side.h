// The two sides of a symmetrical skeleton. In a name, * stands for either side's letter.
#pragma once

#include <string>
#include <vector>

namespace glamlet {

enum class Side : char { kCentre = 0, kLeft = 'L', kRight = 'R' };

inline std::vector<Side> SidesOf(const std::string& name) {
  if (name.find('*') == std::string::npos) return {Side::kCentre};
  return {Side::kLeft, Side::kRight};
}

// For the centre, the * is dropped.
inline std::string OnSide(std::string name, Side side) {
  const size_t star = name.find('*');
  if (star == std::string::npos) return name;
  return name.replace(star, 1, side == Side::kCentre ? 0 : 1, static_cast<char>(side));
}

inline Side Opposite(Side side) {
  if (side == Side::kCentre) return side;
  return side == Side::kLeft ? Side::kRight : Side::kLeft;
}

// What a distance along x, or a turn, that was given for the right is multiplied by.
inline float SignOf(Side side) { return side == Side::kLeft ? -1 : 1; }

}  // namespace glamlet
