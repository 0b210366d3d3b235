/*
 * Checks that lengths and cuts count characters, not bytes.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

TEST(Utf8Test, CountsAndCutsWholeCharactersEvenInDamagedText) {
  EXPECT_EQ(Utf8::Length("añ美😀"), 4);
  EXPECT_EQ(Utf8::Prefix("añ美😀", 3), "añ美");
  EXPECT_EQ(Utf8::Prefix("añ", 9), "añ");
  EXPECT_EQ(Utf8::Prefix("añ", -1), "");
  // The two bytes begin a three-byte character and together become one replacement character.
  EXPECT_EQ(Utf8::Prefix("a\xe7\xbe", 9), "a\uFFFD");
}

}  // namespace
}  // namespace glamlet
