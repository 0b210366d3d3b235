/*
 * Checks which texts are read as a screen size.
 */
#include "engine/scene/screen.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

TEST(ScreenTest, ReadsOnlySizesThatAScreenCanHave) {
  EXPECT_EQ(Screen::ParseSize("1080x2400"), PixelSize(1080, 2400));
  // Missing halves, zero, a minus sign, a third number and a value too large for 32 bits are all
  // refused.
  for (const char* text :
       {"", "1080", "x1920", "1080x", "0x1920", "-1080x1920", "1080x1920x3", "1080x99999999999"}) {
    EXPECT_FALSE(Screen::ParseSize(text)) << text;
  }
}

}  // namespace
}  // namespace glamlet
