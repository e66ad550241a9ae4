#include "playtest/monkey.h"

#include "engine/device/calendar.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr float kLongFrame = 0.25f;
// The ways out are taken so much less often, or no place would be seen from inside.
constexpr float kShyness = 4;
constexpr const char* kTexts[] = {"hello",        "",           "7", "-3", "9999", "<b><sprite=99></color>",
                                  "\xff\xfe{}%s", "寿司 🍣 سوشي"};

}  // namespace

void Monkey::Run(float seconds) {
  constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {44, &Monkey::TapControl}, {4, &Monkey::TapAnywhere}, {10, &Monkey::Hammer}, {14, &Monkey::Carry},
      {6, &Monkey::Swipe},       {7, &Monkey::Hesitate},    {4, &Monkey::Stall},   {2, &Monkey::Leave},
      {1, &Monkey::ChangeDate},  {3, &Monkey::Type},        {1, &Monkey::Watch},   {4, &Monkey::PlayAlong}};
  game_.Resume();
  for (const double end = game_.Elapsed() + seconds; game_.Elapsed() < end;) {
    int draw = random_.Range(0, 100);
    const auto antic = std::ranges::find_if(kPercentages, [&](const auto& each) { return (draw -= each.first) < 0; });
    (this->*antic->second)();
    game_.Step(OneIn(2) ? 0 : random_.Range(1, 20));
  }
}

Vec2 Monkey::AnyPoint() { return Vec2(Screen::WindowSize()) * Vec2{random_.Range(0.f, 1.f), random_.Range(0.f, 1.f)}; }

// It likes what it has seldom pressed, so that a shelf of goods does not crowd out the one button beside it.
Vec2 Monkey::AnyControl() {
  std::vector<std::pair<float, ObjectRef>> byLiking;
  std::map<std::string, int> kin;
  for (const ObjectRef& control : Glance().Controls()) {
    const auto known = presses_.find(control->Path());
    const float boredom =
        std::sqrt(1.f + (known == presses_.end() ? 0 : known->second)) + kin[control->parent()->name]++ * 0.5f;
    const bool isWayOut = control->name == "Close" || control->name == "Exit";
    byLiking.emplace_back(random_.Range(0.f, boredom * (isWayOut ? kShyness : 1)), control);
  }
  std::ranges::stable_sort(byLiking, {}, &std::pair<float, ObjectRef>::first);
  for (const auto& [liking, control] : byLiking) {
    const auto point = Sight::PressPoint(*control);
    if (!point) continue;
    ++presses_[control->Path()];
    return *point;
  }
  return AnyPoint();
}

void Monkey::TapControl() { game_.TapAt(AnyControl()); }
void Monkey::TapAnywhere() { game_.TapAt(AnyPoint()); }

// One control or two, several times within a frame or a few.
void Monkey::Hammer() {
  const Vec2 first = AnyControl(), second = OneIn(2) ? first : AnyControl();
  for (int i = random_.Range(2, 6); i > 0; --i) {
    game_.Down(i % 2 ? first : second);
    game_.Up();
    game_.Step(random_.Range(0, 4));
  }
  game_.Step();
}

// The finger stays down while time passes, whatever happens under it meanwhile.
void Monkey::Carry() {
  const auto places = Glance().DropPlaces();
  const Vec2 from = AnyControl();
  game_.Down(from);
  game_.Step(random_.Range(0, 4));
  for (int stops = random_.Range(1, 3); stops > 0; --stops) {
    const Vec2 spot{random_.Range(0.3f, 0.7f), random_.Range(0.4f, 1.1f)};
    game_.Move(OneIn(4) ? from : places.empty() ? AnyPoint() : Pick(places).At(spot));
    game_.Wait(random_.Range(0.f, 0.9f));
  }
  if (OneIn(10)) Leave();
  game_.Up();
  game_.Step();
}

void Monkey::Swipe() {
  const Vec2 from = OneIn(2) ? AnyControl() : AnyPoint(), to = AnyPoint();
  game_.Drag(from, to, random_.Range(0.f, 0.3f));
}

void Monkey::Hesitate() { game_.Wait(random_.Range(0.2f, OneIn(4) ? 4.f : 1.f)); }
void Monkey::Stall() { game_.Wait(kLongFrame * random_.Range(1, 5), kLongFrame); }

void Monkey::Leave() {
  game_.Pause();
  if (OneIn(3)) ChangeDate();
  game_.Resume();
}

void Monkey::ChangeDate() {
  const DateTime now = Calendar::Now();
  const DateTime times[] = {now + 2min,     now + 24h,     now + 24h,
                            now + 24h * 40, now - 24h * 2, Calendar::Today() + 24h - 3s};
  game_.SetDate(Calendar::Format(Pick(times)));
}

void Monkey::Type() {
  if (Input::WantsText()) game_.Type(Pick(kTexts));
}

// Drawing has faults of its own, which no frame without it shows.
void Monkey::Watch() { game_.Picture(); }

void Monkey::PlayAlong() {
  for (int moves = random_.Range(1, 10); moves > 0; --moves) player_.Move();
}

}  // namespace korva
