#include "engine/core/cbor.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace korva::Cbor {
namespace {

using Bytes = std::span<const std::uint8_t>;

enum class Kind { Unsigned, Negative, Binary, Text, List, Map, Tag, Simple };

// The low bits of a value's first byte are its count or, from here on, say that 1, 2, 4 or 8 bytes of count follow.
constexpr int kFirstLongCount = 24, kLastLongCount = 27;

[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument("not plain CBOR data: " + reason); }

Bytes Take(Bytes& rest, std::uint64_t count) {
  if (count > rest.size()) Refuse("it ends too soon");
  return std::exchange(rest, rest.subspan(count)).first(count);
}

// The library's reader recurses without a limit, so nested bytes could overflow the stack. This walk goes first.
void SkipValue(Bytes& rest, int depth) {
  if (depth > kDeepestNesting) Refuse("it is nested too deep");
  const std::uint8_t head = Take(rest, 1).front();
  const auto kind = static_cast<Kind>(head >> 5);
  std::uint64_t count = head & 31;
  if (kind == Kind::Tag || count > kLastLongCount) Refuse("it has a tag or an open-ended length");
  if (count >= kFirstLongCount) {
    const Bytes digits = Take(rest, 1u << (std::exchange(count, 0) - kFirstLongCount));
    for (const std::uint8_t digit : digits) count = count << 8 | digit;
  }
  if (kind == Kind::Binary || kind == Kind::Text) Take(rest, count);
  for (; (kind == Kind::List || kind == Kind::Map) && count > 0; --count) {
    if (kind == Kind::Map) SkipValue(rest, depth + 1);
    SkipValue(rest, depth + 1);
  }
}

void CheckShape(Bytes bytes) { SkipValue(bytes, 0); }

}  // namespace

std::vector<std::uint8_t> Write(const Json& data) {
  std::vector<std::uint8_t> bytes = Json::to_cbor(data);
  CheckShape(bytes);
  return bytes;
}

Json Read(Bytes bytes) {
  CheckShape(bytes);
  try {
    return Json::from_cbor(bytes.begin(), bytes.end());
  } catch (const Json::exception& failure) {
    Refuse(failure.what());
  }
}

}  // namespace korva::Cbor
