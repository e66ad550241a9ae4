#include "playtest/monkey.h"

#include "engine/core/toolchain.h"
#include "engine/device/calendar.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr float kLongFrame = 0.25f, kVideoTime = 3.25f, kCustomerTime = 2;
constexpr float kKinBoredom = 0.3f;  // For each control before it in the same list.
constexpr int kGreatestDislike = 12;
constexpr const char* kTexts[] = {"hello",        "",           "7", "-3", "9999", "<b><sprite=99></color>",
                                  "\xff\xfe{}%s", "寿司 🍣 سوشي"};

}  // namespace

// The controls that all monkeys dislike would lead away before anything had been seen.
Monkey::Monkey(Playtest& game, std::uint64_t seed)
    : game_(game), player_(game), random_(seed), dislikes_{{"Close", 2},    {"Exit", 3},     {"Coins", 8},
                                                           {"CoinPlus", 8}, {"Settings", 5}, {"AdLike", 8}} {}

void Monkey::Run(float seconds) {
  game_.Resume();
  for (const double end = game_.Elapsed() + seconds; game_.Elapsed() < end;) {
    if (!GetOn()) DoAnything();
    game_.Step(OneIn(2) ? 0 : random_.Range(1, 20));
  }
}

void Monkey::DoAnything() {
  constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {48, &Monkey::TapControl}, {4, &Monkey::TapAnywhere}, {12, &Monkey::Hammer}, {10, &Monkey::Carry},
      {6, &Monkey::Swipe},       {6, &Monkey::Hesitate},    {4, &Monkey::Stall},   {2, &Monkey::Leave},
      {2, &Monkey::ChangeDate},  {3, &Monkey::Type},        {1, &Monkey::Watch},   {2, &Monkey::Turn}};
  int draw = random_.Range(0, 100);
  const auto antic = ranges::find_if(kPercentages, [&](const auto& each) { return (draw -= each.first) < 0; });
  (this->*antic->second)();
}

// Chance alone would spend the whole run before one ad or one roll.
bool Monkey::GetOn() {
  const Glance screen;
  if (screen.Find("AdClose") || screen.Find("AdDone")) return !OneIn(4) && SitThroughAd(screen);
  if (OneIn(2)) return false;
  if (screen.Find("Order/Board")) return ServeOrder(screen);
  const bool isAtDesk = screen.Find("Desk/Scanner") && !screen.Find("PayPanel");
  const bool isInLive = screen.Find("SushiRoll") || screen.Find("Live/Stream") || screen.Find("SwipeHint");
  if (isAtDesk) Carry();
  if (isInLive) player_.Move();
  return isAtDesk || isInLive;
}

bool Monkey::SitThroughAd(const Glance& screen) {
  if (screen.Find("AdCountdown") && OneIn(2)) game_.Wait(kVideoTime, kLongFrame);
  player_.Move();
  return true;
}

bool Monkey::ServeOrder(const Glance& screen) {
  std::vector<Vec2> trays;
  for (int slot = 1; const auto wanted = screen.Find("Order/Board/Slot" + std::to_string(slot)); ++slot) {
    const std::string picture = wanted->sprite.value_or("");
    if (const auto tray = screen.Reach("Trays/" + picture.substr(picture.rfind('/') + 1))) trays.push_back(*tray);
  }
  for (const Vec2 tray : trays) game_.TapAt(tray);
  if (!trays.empty()) game_.Wait(kCustomerTime);
  return !trays.empty();
}

Vec2 Monkey::AnyPoint() { return Vec2(Screen::WindowSize()) * Vec2{random_.Range(0.f, 1.f), random_.Range(0.f, 1.f)}; }

// Each monkey shuns some controls of its own, and so goes deeper elsewhere.
int Monkey::DislikeOf(const std::string& name) {
  const auto [dislike, isNew] = dislikes_.try_emplace(name);
  if (isNew && OneIn(3)) dislike->second = random_.Range(0, kGreatestDislike);
  return dislike->second;
}

// It likes what it has seldom pressed, so that a shelf of goods does not crowd out the one button beside it.
Vec2 Monkey::AnyControl() {
  std::vector<std::pair<float, ObjectRef>> byLiking;
  std::map<std::string, int> kin;
  for (const ObjectRef& control : Glance().Controls()) {
    const auto known = presses_.find(control->Path());
    float boredom = 1 + (known == presses_.end() ? 0 : known->second) + kin[control->parent()->name]++ * kKinBoredom;
    boredom += DislikeOf(control->name);
    byLiking.emplace_back(random_.Range(0.f, boredom * boredom), control);
  }
  ranges::stable_sort(byLiking, {}, &std::pair<float, ObjectRef>::first);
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

// The phone is turned, or the browser's bars come and go. A finger that is down stays down.
void Monkey::Turn() {
  constexpr Vec2i kWindows[] = {{540, 960}, {960, 540}, {450, 1050}, {720, 960}, {300, 900}, {540, 1000}};
  game_.Resize(Pick(kWindows));
}

void Monkey::Type() {
  if (Input::WantsText()) game_.Type(Pick(kTexts));
}

// Drawing has faults of its own, which no frame without it shows.
void Monkey::Watch() { game_.Picture(); }

}  // namespace korva
