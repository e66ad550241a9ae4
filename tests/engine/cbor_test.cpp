/*
 * Checks that the CBOR reader gives back what the writer was given, and that bad input ends in
 * std::invalid_argument, not in a crash or another exception.
 */
#include "engine/core/cbor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace korva {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The values need different encodings: a text longer than one byte can count, a number beyond 16
// bits, a fraction that a float would round, and raw bytes.
Json Sample() {
  return {{"name", std::string(300, 'x')}, {"list", {1, -70000, 0.1, true, nullptr}}, {"raw", Json::binary({1, 2})}};
}

TEST(Cbor, ReadsBackWhatItWrites) { EXPECT_EQ(Cbor::Read(Cbor::Write(Sample())), Sample()); }

TEST(Cbor, RefusesWhatIsNotOneWholePlainValue) {
  const std::pair<const char*, Bytes> cases[] = {
      {"nothing", {}},
      {"two values", {0x01, 0x02}},
      {"a tag", {0xC0, 0x01}},
      {"a key that is no text", {0xA1, 0x01, 0x01}},
      {"an enormous list", {0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"a million lists within each other", Bytes(1'000'000, 0x81)},
      {"a million texts within each other", Bytes(1'000'000, 0x7F)},
  };
  // A reader that reserved memory for the claimed length, or recursed without a limit, would not
  // survive the last three cases.
  for (const auto& [what, bytes] : cases) EXPECT_THROW(Cbor::Read(bytes), std::invalid_argument) << what;
}

TEST(Cbor, SurvivesCutAndDamagedBytes) {
  const Bytes whole = Cbor::Write(Sample());
  // The fixed seed keeps the damage the same from run to run.
  RandomStream random(1);
  for (std::size_t at = 0; at < whole.size(); ++at) {
    EXPECT_THROW(Cbor::Read(std::span(whole).first(at)), std::invalid_argument);
    Bytes damaged = whole;
    damaged[at] = random.Range(0, 256);
    try {
      // A changed byte may still make a valid value, so the result isn't checked.
      Cbor::Read(damaged);
    } catch (const std::invalid_argument&) {  // Any other exception fails the test.
    }
  }
}

}  // namespace
}  // namespace korva
