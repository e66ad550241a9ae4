// The page that the game runs in: its options, its frames and what it shows when the game can't go on.
#pragma once

#include <functional>
#include <string_view>

namespace korva::Page {

// Whether the page's address has ?NAME (or &NAME) in its query.
bool HasOption(std::string_view name);

// How much of the loading the page's own bar has shown, from 0 to 1.
float LoadedShare();

// Calls `frame` at the browser's pace, for as long as the page lives. Returns at once.
void Run(std::function<void()> frame);

// Shows the reason in place of the game.
void Fail(std::string_view reason);

}  // namespace korva::Page
