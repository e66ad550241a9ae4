// std::from_chars for float and double, for a standard library whose from_chars reads only integers (libc++ 13).
// toolchain.h names them korva::from_chars on such a library; elsewhere only their test uses them, against the
// standard ones. They read what std::from_chars reads in its general format, by way of strtod, in the "C" locale
// that the game never changes.
#pragma once

#include <charconv>

namespace korva::float_chars {

std::from_chars_result from_chars(const char* first, const char* last, float& value);
std::from_chars_result from_chars(const char* first, const char* last, double& value);

}  // namespace korva::float_chars
