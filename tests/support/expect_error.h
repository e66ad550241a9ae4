// For tests that cause errors on purpose.
#pragma once

#include <source_location>
#include <string_view>

namespace korva {

// Expects at least one logged error that contains `text`, and takes all that do. The others still fail the test.
void ExpectError(std::string_view text, std::source_location where = std::source_location::current());

}  // namespace korva
