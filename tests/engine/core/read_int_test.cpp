/*
 * Compares ReadInt with a stream-based reader kept here as the reference, over spaces, signs,
 * limits and trailing text. Both give an empty optional for a text they refuse, so agreeing on a
 * refusal counts as much as agreeing on a value.
 */
#include "engine/core/read_int.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace korva {
namespace {

// What the game read with a stream before: an int, then nothing but spaces.
std::optional<int> StreamRead(const std::string& text) {
  std::istringstream stream(text);
  int value = 0;
  char rest;
  // A number too large for an int makes the first read fail. The second skips spaces and succeeds
  // only if something else follows: " 42 " gives 42, while "7up" and "1 2" give nothing.
  if (!(stream >> value) || stream >> rest) return {};
  return value;
}

TEST(ReadInt, ReadsAsAStreamDoes) {
  for (const std::string text : {"12",
                                 "0",
                                 "-4",
                                 "+7",
                                 " 42 ",
                                 "\t\n5\r\v\f",
                                 "-0",
                                 "007",
                                 "2147483647",
                                 "-2147483648",
                                 "2147483648",
                                 "-2147483649",
                                 "99999999999999999999",
                                 "7up",
                                 "up7",
                                 "1 2",
                                 "1,2",
                                 "+-1",
                                 "-+1",
                                 "--1",
                                 "++1",
                                 "+",
                                 "-",
                                 "",
                                 "   ",
                                 "- 1",
                                 "+ 1",
                                 "0x10",
                                 "1e3",
                                 "1.5"}) {
    // The quotes make spaces and the empty text visible in a failure.
    EXPECT_EQ(ReadInt(text), StreamRead(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace korva
