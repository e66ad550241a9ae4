/*
 * Holds the engine's from_chars against the standard library's, for float and double, over whole
 * numbers, partly readable texts, overflows and refusals.
 */
#include "engine/core/float_chars.h"

#include <gtest/gtest.h>

#include <string_view>

namespace korva {
namespace {

template <class Float>
void ExpectAsStd(std::string_view text) {
  Float mine = -7, theirs = -7;  // Left as it is where nothing is read.
  const auto mineRead = float_chars::from_chars(text.data(), text.data() + text.size(), mine);
  const auto theirsRead = std::from_chars(text.data(), text.data() + text.size(), theirs);
  // Offsets show how much was read: "1.5.5" must stop after three characters.
  EXPECT_EQ(mineRead.ptr - text.data(), theirsRead.ptr - text.data()) << text;
  EXPECT_EQ(mineRead.ec, theirsRead.ec) << text;
  // Only NaN differs from itself. It equals nothing, so comparing the two results directly would
  // fail even when both are NaN.
  if (theirs == theirs) {
    EXPECT_EQ(mine, theirs) << text;
  } else {
    EXPECT_NE(mine, mine) << text;  // Not a number.
  }
}

TEST(FloatChars, ReadsAsStdFromCharsDoes) {
  for (const std::string_view text :
       {"12.5",  "-0.25", "1e3", "2.5E-2",    "3.",  ".5",    "7 and more", "1.5.5",
        "0x1p3", "-0x10", "inf", "-infinity", "nan", "1e999", "-1e999",     "+1",
        " 1",    "-",     "- 1", "",          "e5",  "abc",   "0.1",        "123456789.123456789"}) {
    ExpectAsStd<float>(text);
    ExpectAsStd<double>(text);
  }
}

}  // namespace
}  // namespace korva
