#include "support/expect_error.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace korva {

void ExpectError(std::string_view text, std::source_location where) {
  if (Log::TakeErrors(text).empty()) {
    ADD_FAILURE_AT(where.file_name(), where.line()) << "No logged error contains \"" << text << '"';
  }
}

}  // namespace korva
