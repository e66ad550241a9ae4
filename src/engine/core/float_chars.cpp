#include "engine/core/float_chars.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace korva::float_chars {
namespace {

template <class Float, class Parse>
std::from_chars_result Read(const char* first, const char* last, Float& value, Parse parse) {
  // strtod also skips spaces and takes a plus sign, which from_chars refuses.
  if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first))) {
    return {first, std::errc::invalid_argument};
  }
  std::string text(first, last);  // strtod reads up to a terminating zero.
  // strtod reads hexadecimal after "0x"; from_chars reads the zero and stops.
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
    text.resize(digits + 1);
  }
  char* end = nullptr;
  errno = 0;
  const Float read = parse(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, float& value) {
  return Read(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return Read(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

}  // namespace korva::float_chars
