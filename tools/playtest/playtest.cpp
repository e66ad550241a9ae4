/*
 * Runs an App on simulated time and hands it queued pointer and key input. A path is turned by
 * Sight into an object, a visible rectangle or a press point; that point goes to Input in screen
 * coordinates and does its work when RunFrame next steps the app. The waits, drags and typing all
 * advance through RunFrame, so their time adds up in one count. Open must come before any input or
 * frame, as it makes the app. What can't be done ends in Fail, which throws.
 */
#include "playtest/playtest.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/png.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "platform/disk_files.h"
#include "platform/machine.h"
#include "platform/offscreen_device.h"
#include "scenes/launch.h"

namespace korva {
namespace {

// The format is checked when compiled, so a message built at run time goes in as an argument of
// "{}".
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

DateTime ToTime(std::string_view text) {
  const auto time = Calendar::Parse(text);
  if (!time) Fail("\"{}\" is no time; give one like 2026-01-05T09:00:00", text);
  return *time;
}

ObjectRef FirstVisible(std::string_view path) {
  for (const ObjectRef& object : Sight::Matching(path)) {
    if (Sight::VisibleRect(*object)) return object;
  }
  return {};
}

// Of several matches, such as the close buttons of two dialogs, a player would take the one on top.
std::optional<Vec2> FirstPressPoint(std::string_view path) {
  for (const ObjectRef& object : Sight::Matching(path)) {
    if (const auto point = Sight::PressPoint(*object)) return point;
  }
  return std::nullopt;
}

// Goes from the plainest cause to the subtlest: no match, none visible, then whatever a press at
// the center would hit. It looks into the first visible match only.
std::string WhyOutOfReach(std::string_view path) {
  if (Sight::Matching(path).empty()) return fmt::format("there is no \"{}\" in {}", path, Scenes::ActiveName());
  const ObjectRef object = FirstVisible(path);
  if (!object) return fmt::format("\"{}\" is not visible", path);
  const ObjectRef target = HitTest::TargetAt(Screen::FromWindow(Sight::VisibleRect(*object)->Center()));
  if (!target || target->IsWithin(*object)) return fmt::format("{} takes no presses", object->Path());
  return fmt::format("a press on {} lands on {}", object->Path(), target->Path());
}

}  // namespace

// The error count is taken before anything launches, so that errors of the launch itself show up
// in Stats.
Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)), earlierErrors_(Log::ErrorCount()) {
  const DateTime now = ToTime(options_.now);
  platform_.seed = options_.seed;
  platform_.graphics = options_.graphics ? options_.graphics : MakeOffscreenDevice;
  // The callback holds this object's address, so a Playtest must stay where it was built. The list
  // lasts over relaunches.
  platform_.haptics = [this](HapticType type) { haptics_.push_back(type); };
  if (!options_.dataFolder.empty()) {
    platform_.files = std::make_shared<DiskFiles>();
    platform_.dataFolder = options_.dataFolder;
  }
  // Comes after the folder, so that files given outright win over the disk.
  if (options_.files) platform_.files = options_.files;
  // The preparation gets an open app with its clock and screen set, but no scene. Launch then
  // replaces that app, so the results must be kept outside it, as in the files that both share.
  if (options_.prepare) {
    Open(now);
    options_.prepare();
  }
  Launch(now);
}

void Playtest::Relaunch() {
  // Gives each launch its own random numbers: seed 1 is followed by 2.
  ++platform_.seed;
  Launch(Calendar::Now());
}

void Playtest::Open(DateTime now) {
  // The old app is destroyed before the new one is made, so two never live at once.
  app_.emplace(platform_);
  Calendar::Set(now);
  Machine::OpenScreen(options_.size);
}

void Playtest::Launch(DateTime now) {
  Open(now);
  if (options_.scene) {
    Scenes::Register("Test", options_.scene);
    Scenes::Load("Test");
  } else {
    // Qualified, since the plain name would find the member.
    korva::Launch({.forTesting = options_.forTesting});
  }
  Step();
}

void Playtest::RunFrame(float seconds) {
  elapsed_ += seconds;
  const auto step = [&] { app_->Step(seconds); };
  // A wrapper that doesn't call the step leaves the game still, though the time is already
  // counted.
  options_.aroundFrame ? options_.aroundFrame(step) : step();
}

void Playtest::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame(kFrame);
}

void Playtest::Wait(float seconds, float frameSeconds) {
  // Put as a negation so that NaN fails too.
  if (!(seconds >= 0 && frameSeconds > 0)) Fail("time can't be negative, nor a frame of no length");
  // Frames are whole, so a wait may run over: 0.5 s in frames of 0.3 s takes two, or 0.6 s. The
  // tolerance keeps a rounding remainder from costing another frame.
  for (double left = seconds; left > Time::kTolerance; left -= frameSeconds) RunFrame(frameSeconds);
}

// The condition is asked before the first frame and again after the last, so one that holds
// already costs no time, even with a timeout of 0.
bool Playtest::StepUntil(const std::function<bool()>& condition, float timeout) {
  for (float waited = 0; !condition(); waited += kFrame) {
    if (waited >= timeout) return false;
    Step();
  }
  return true;
}

void Playtest::WaitUntil(const std::function<bool()>& condition, float timeout) {
  if (!StepUntil(condition, timeout)) Fail("what was waited for has not happened in {} s", timeout);
}

void Playtest::WaitFor(std::string_view path, float timeout) {
  const auto isThere = [&] {
    const ObjectRef object = FirstVisible(path);
    return object && (!object->Find<PointerHandler>() || CanTap(path));
  };
  if (!StepUntil(isThere, timeout)) Fail("after {} s, {}", timeout, WhyOutOfReach(path));
}

void Playtest::Down(Vec2 point) { Input::QueueDown(Screen::FromWindow(point)); }
void Playtest::Move(Vec2 point) { Input::QueueMove(Screen::FromWindow(point)); }
void Playtest::Up() { Input::QueueUp(); }

void Playtest::Tap(std::string_view path) { TapAt(PressPoint(path)); }
// With equal ends and no time, Drag makes no moves: one frame for the press, one for the release.
void Playtest::TapAt(Vec2 point) { Drag(point, point, 0); }

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  if (app_->IsPaused()) Fail("the game is in the background");
  Down(from);
  Step();
  // Rounded up: 0.02 s gives two moves, to the middle and to the end.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame));
  for (int i = 1; i <= frames; ++i) {
    Move(Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
  if (from != to) {
    // With no time given the loop makes no move, and this alone brings the pointer to the end.
    Move(to);
    Wait(2 * Time::kFixedStep);  // The triggers must see where it has got to.
  }
  Up();
  Step();
}

// The start must take a press, but the end need only be visible, so things can be dropped on what
// is no control.
void Playtest::Drag(std::string_view fromPath, std::string_view toPath, float seconds) {
  Drag(PressPoint(fromPath), CenterOf(toPath), seconds);
}

void Playtest::Type(std::string_view text) {
  if (!Input::WantsText()) Fail("no text field has the keyboard");
  Input::QueueText(std::string(text));
  Input::QueueKey(Key::Enter);
  Step();
}

ObjectRef Playtest::Find(std::string_view path) const {
  if (const ObjectRef visible = FirstVisible(path)) return visible;
  const auto matches = Sight::Matching(path);
  if (matches.empty()) Fail("{}", WhyOutOfReach(path));
  return matches.front();
}

bool Playtest::IsVisible(std::string_view path) const { return static_cast<bool>(FirstVisible(path)); }
bool Playtest::CanTap(std::string_view path) const { return FirstPressPoint(path).has_value(); }

Vec2 Playtest::PressPoint(std::string_view path) const {
  const auto point = FirstPressPoint(path);
  if (!point) Fail("{}", WhyOutOfReach(path));
  return *point;
}

Vec2 Playtest::CenterOf(std::string_view path) const {
  // Find may fall back to a hidden match, which has no visible rectangle.
  const auto rect = Sight::VisibleRect(*Find(path));
  if (!rect) Fail("{}", WhyOutOfReach(path));
  return rect->Center();
}

std::string Playtest::TextOf(std::string_view path) const {
  const auto texts = Find(path)->FindAllInChildren<Text>();
  if (texts.empty()) Fail("\"{}\" has no text", path);
  // Prefers an active text; if there is none, the first inactive one is read, so hidden objects
  // have a text too.
  const auto shown = ranges::find_if(texts, [](const auto& text) { return text->IsActiveAndEnabled(); });
  return (shown != texts.end() ? *shown : texts.front())->PlainText();
}

bool Playtest::Shows(std::string_view text) const {
  // The words must lie within one text object. An empty string matches any text that is visible.
  return ranges::any_of(FindObjectsOfType<Text>(), [&](const Ref<Text>& each) {
    return each->IsEnabled() && each->color.a > 0 && each->PlainText().find(text) != std::string::npos &&
           Sight::VisibleRect(*each->object());
  });
}

Bitmap Playtest::Picture() { return Graphics::Screenshot(); }
// Writes to the real disk, whatever files the game itself was given.
void Playtest::Shot(const std::filesystem::path& png) { DiskFiles().Write(png, EncodePng(Picture())); }

PlaytestStats Playtest::Stats() {
  Picture();
  return {World::ObjectCount(), Tween::Count(), Texture::BytesInUse(), Graphics::DrawCalls(),
          Log::ErrorCount() - earlierErrors_};
}

// The size is kept in the options too, so that a relaunch opens with it.
void Playtest::Resize(Vec2i size) { Screen::SetWindowSize(options_.size = size); }

void Playtest::SetDate(std::string_view isoTime) { Calendar::Set(ToTime(isoTime)); }

}  // namespace korva
