// Splits the small texts of the sources: table rows, number lists, recipe lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// The non-blank stretches of `text` between separators.
std::vector<std::string> Split(std::string_view text, char separator);

// Whitespace-separated words; "double quotes" keep spaces and make an empty word possible.
std::vector<std::string> Words(std::string_view text);

bool IsSnakeCase(std::string_view name);

// Throws unless all of `word` is one finite number.
float Number(std::string_view word);

// Throws unless `text` is exactly `count` numbers, separated by spaces or commas.
std::vector<float> Numbers(std::string_view text, size_t count);

}  // namespace korva
