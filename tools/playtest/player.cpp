#include "playtest/player.h"

#include <fmt/format.h>

#include "engine/core/toolchain.h"
#include "engine/scene/scenes.h"

namespace korva {
namespace {

constexpr float kReactionTime = 0.25f, kBarTime = 0.4f, kBiteTime = 1.2f, kStrokeTime = 0.1f;
// Both are far beyond what the game asks for.
constexpr double kLongestLive = 180;
constexpr int kMostLivesADay = 20;
// A food rides above the finger, by about this much of the height of a mouth's area.
constexpr float kFoodLift = 0.55f;

constexpr char kGoLive[] = "Buttons/GoLive", kClaimLive[] = "Meter/Claim";
// Of those that a press reaches, the first is taken.
constexpr const char* kWaysOut[] = {"AdDone", "AdClose", "AdCollapse", "MartExitPopup/Card/Confirm",
                                    "Claim",  "Close",   "Exit",       "Shade"};
constexpr const char* kWaysOn[] = {"Done", "Start", "GoLive"};

bool Shows(const Object& object, std::string_view descendant) {
  return ranges::any_of(object.children(), [&](const auto& child) {
    return child->name == descendant ? Sight::VisibleRect(*child).has_value() : Shows(*child, descendant);
  });
}

std::string DescribeScreen() {
  std::vector<std::string> controls, texts;
  for (const SeenObject& seen : Sight::Look()) {
    if (seen.press) controls.push_back(seen.path);
    if (seen.text && !seen.text->empty()) texts.push_back(*seen.text);
  }
  return fmt::format("in {}, with [{}] within reach and [{}] to read", Scenes::ActiveName(), fmt::join(controls, ", "),
                     fmt::join(texts, " | "));
}

}  // namespace

void Player::PlayDays(int days) {
  const int goal = daysFinished_ + days;
  PlayUntil([&] { return daysFinished_ >= goal && Glance().Reach(kGoLive); });
}

void Player::PlayUntil(const std::function<bool()>& isReached) {
  game_.Resume();
  game_.Up();
  liveBegunAt_ = game_.Elapsed();
  for (game_.Step(); !isReached(); Move()) {
    if (game_.Elapsed() - liveBegunAt_ > kLongestLive)
      throw std::runtime_error("the player is stuck " + DescribeScreen());
    if (livesToday_ > kMostLivesADay) throw std::runtime_error(day_ + " does not end");
  }
}

void Player::Move() {
  const Glance screen;
  ReadDay(screen);
  if (screen.Reach(kClaimLive)) {
    liveBegunAt_ = game_.Elapsed();
    ++livesToday_;
  }
  Act(screen);
  Wait(kReactionTime);
}

bool Player::Act(const Glance& screen) {
  const auto tap = [&](const char* control) { return Tap(screen, control); };
  if (ranges::any_of(kWaysOut, tap) || ranges::any_of(kWaysOn, tap)) return true;
  if (TearBag(screen) || Cut(screen) || PickIngredient(screen) || Feed(screen)) return true;
  if (!screen.Find("Coins/Face")) return tap("ToggleUI");  // The testers' button may have hidden the controls.
  // While Home has no live button, the bubble leads to what must be done first.
  return !screen.Find(kGoLive) && !screen.Find("Start/Face") && tap("TaskBubble");
}

void Player::ReadDay(const Glance& screen) {
  const auto label = screen.Find("Extras/Day/Number");
  if (!label || !label->text || label->text->empty() || label->text == day_) return;
  const auto number = [](const std::string& text) { return std::stoi(text.substr(text.rfind(' '))); };
  if (!day_.empty() && number(*label->text) == number(day_) + 1) ++daysFinished_;
  day_ = *label->text;
  livesToday_ = 0;
}

bool Player::Tap(const Glance& screen, std::string_view pathEnd) {
  const auto point = screen.Reach(pathEnd);
  if (point) game_.TapAt(*point);
  return point.has_value();
}

bool Player::TearBag(const Glance& screen) {
  const auto area = screen.Find("TearArea");
  if (!area || !area->press) return false;
  game_.Drag(*area->press, area->rect.At({1, 0.5f}), kStrokeTime);
  return true;
}

bool Player::Cut(const Glance& screen) {
  const auto guide = screen.Find("CutGuide");
  if (!guide) return false;
  game_.Drag(guide->rect.At({0.5f, 0}), guide->rect.At({0.5f, 1}), kStrokeTime);
  return true;
}

bool Player::PickIngredient(const Glance& screen) {
  const auto list = screen.Find("SushiRoll/Ingredients/List");
  // With the bar full, another pick would only replace one, and put off the Done button.
  if (!list || screen.Find("SushiRoll/Progress/Fill").value().fill == 1) return false;

  std::vector<ObjectRef> free = screen.Controls();
  std::erase_if(free,
                [](const ObjectRef& row) { return !row->name.starts_with("Ingredient ") || Shows(*row, "Lock"); });
  const auto point = free.empty() ? std::nullopt : Sight::PressPoint(*free[picks_++ % free.size()]);
  if (point) {
    game_.TapAt(*point);
    Wait(kBarTime - kReactionTime);
  } else if (free.empty()) {
    game_.Drag(list->rect.At({0.1f, 0.4f}), list->rect.At({0.9f, 0.4f}));  // What is owned comes first in the list.
  }
  return true;
}

bool Player::Feed(const Glance& screen) {
  for (const ObjectRef& food : screen.Controls()) {
    const bool isBought = food->parent()->name == "ServingTable";
    const auto point = isBought || food->parent()->name == "Plate" ? Sight::PressPoint(*food) : std::nullopt;
    if (!point) continue;

    // Who eats a bought food is found out by offering it to both.
    std::vector<Rect> mouths{screen.Find("Mouth").value().rect};
    if (const auto pet = screen.Find("PetMouth"); pet && isBought) mouths.push_back(pet->rect);
    game_.Down(*point);
    game_.Step();
    for (const Rect& mouth : mouths) {
      game_.Move(mouth.At({0.5f, 0.5f + kFoodLift}));
      Wait(kBiteTime);
    }
    game_.Up();
    return true;
  }
  return false;
}

}  // namespace korva
