/*
 * Draws from two generators, one for rules and one for decoration, which Seed resets together.
 */
#include "engine/core/random.h"

#include <random>

namespace glamlet {
namespace {

std::mt19937 rules_generator{std::random_device{}()};
std::minstd_rand cosmetic_generator;

}  // namespace

void Random::Seed(uint32_t seed) {
  rules_generator.seed(seed);
  cosmetic_generator.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution(min, max - 1)(rules_generator);
}

float Random::Cosmetic(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution(0.f, 1.f)(cosmetic_generator);
}

}  // namespace glamlet
