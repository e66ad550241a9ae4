// What the standard libraries that the game builds with differ in, so that the rest of the code is written once.
// Where the library has them, these are the standard ones:
// - korva::coroutine_handle and korva::suspend_always: libc++ 13 still keeps coroutines in std::experimental.
// - korva::ranges, the range algorithms: libc++ 13 has std::ranges' concepts but none of its algorithms.
// - korva::from_chars, for integers and also floating point, which libc++ 13 cannot read.
// Nothing else in the code asks which library it is built with.
#pragma once

#include <algorithm>
#include <charconv>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#if defined(__clang__)
// Every coroutine would be warned that clang 15 drops the experimental ones, which libc++ 13 offers alone.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif

#if !defined(__cpp_lib_ranges)
#include "engine/core/range_algorithms.h"
#endif

#if !defined(__cpp_lib_to_chars)
#include "engine/core/float_chars.h"
#endif

namespace korva {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

#if defined(__cpp_lib_ranges)
namespace ranges = std::ranges;
#else
namespace ranges = range_algorithms;
#endif

using std::from_chars;
#if !defined(__cpp_lib_to_chars)
using float_chars::from_chars;
#endif

}  // namespace korva
