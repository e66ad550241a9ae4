/*
 * Wraps each step of a playtest in drawing and timing, and books the frame to the screen found in
 * the scene afterwards. Options hands the playtest the timed device and a hook around its frames;
 * the hook calls Measure, which appends to one list, and PrintScreens later reduces that list to
 * medians, busiest moments and maxima. The peak of texture memory is caught apart from this, by a
 * callback from the device, and refers to its frame by index.
 */
#include "bench/frame_meter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"
#include "game/core/stage_controller.h"
#include "platform/gl_device.h"

namespace korva {
namespace {

// The name is for printing; the path is compared with the end of an object's path. Order matters
// where two can show at once: MiniMart/Desk stands before MiniMart, or the desk would be booked as
// the shelves.
struct KnownScreen {
  const char *name, *path;
};

// A frame belongs to the first of these that it shows.
constexpr KnownScreen kScreens[] = {
    {"video ad", "VideoAd"},
    {"poster ad", "PosterAd"},
    {"splash", "Splash"},
    {"new item", "NewItem"},
    {"new day", "NewDay"},
    {"rate us", "RateUs"},
    {"settings", "SettingsPanel"},
    {"coin offer", "CoinOffer"},
    {"confirmation", "BagPopup"},
    {"coin shop", "CoinShop"},
    {"mystery bag", "MysteryBag"},
    {"login bonus", "LoginBonus"},
    {"missions", "MissionsPopup"},
    {"lucky wheel", "LuckyWheel"},
    {"Sushi Go, won", "WinPanel"},
    {"Sushi Go", "MiniGame"},
    {"decor room", "DecorRoom"},
    {"delivery", "FoodDelivery"},
    {"mart, desk", "MiniMart/Desk"},
    {"mart, shelves", "MiniMart"},
    {"live, complete", "Live/Complete"},
    {"live", "Screens/Live"},
    {"finished plate", "FinishedPlate"},
    {"sushi game", "SushiRoll"},
    {"home", "Screens/Home"},
};
constexpr int kScreenCount = std::size(kScreens);

// A moment is a quarter of a second, and is as busy as its median frame.
constexpr std::size_t kFramesAMoment = 15;

// kScreenCount when it is none of them.
int ScreenShown() {
  const std::vector<ObjectRef> objects = Sight::Unhidden();
  const auto isShown = [&](const KnownScreen& screen) {
    return ranges::any_of(objects, [&](const ObjectRef& each) { return Sight::PathEndsWith(*each, screen.path); });
  };
  // Without a match, find_if returns the end, whose distance from the start is kScreenCount.
  return static_cast<int>(ranges::find_if(kScreens, isShown) - kScreens);
}

// Works on a copy, since nth_element reorders it. An even count gives the upper of the middle two:
// 3 for 1, 2, 3, 4. The list must not be empty.
double Median(std::vector<double> times) {
  ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
  return times[times.size() / 2];
}

// Slides a window of 15 frames along by one frame at a time, so 20 frames give 6 windows. A lone
// slow frame cannot raise the result, as 8 of the 15 must be slow to move a median.
double BusiestMoment(const std::vector<double>& times) {
  double busiest = 0;
  for (auto first = times.begin(); first + kFramesAMoment <= times.end(); ++first) {
    busiest = std::max(busiest, Median({first, first + kFramesAMoment}));
  }
  return busiest;
}

}  // namespace

FrameMeter::FrameMeter(const WindowOptions& window)
    : window_(window), device_(std::make_shared<TimedDevice>(MakeGlDevice())) {
  // A frame is appended only once it is finished, so the current size is the index that the frame
  // in progress will get.
  device_->onMostTextureBytes = [this](Vec2i made) { mostTextures_ = {frames_.size(), Assets::PagesOnDevice(), made}; };
}

PlaytestOptions FrameMeter::Options() {
  return {.size = window_.PixelSize(),
          .graphics = [this] { return device_; },
          .aroundFrame =
              [this](const auto& step) {
                isOn ? Measure(step) : step();
                // Set after Measure has stored the old value, so just the first measured frame of
                // a stretch is marked as following undrawn ones.
                wasOff_ = !isOn;
              }};
}

void FrameMeter::Measure(const std::function<void()>& step) {
  const Ref<StageController> stage = StageController::Instance();
  // Noted before the step: if the reference was set and is empty afterwards, the stage went away
  // during this frame, which counts as a reload.
  const bool hadStage = static_cast<bool>(stage);
  double own = 0;
  const double whole = Milliseconds([&] {
    // The step and its drawing count as our own time; finishing and presenting the picture count
    // only towards the whole.
    own = device_->OwnMilliseconds([&] {
      step();
      Graphics::DrawFrame();
    });
    FinishPicture();
    window_.Present();
  });
  // The screen is looked up after the step, so a frame that opens a screen belongs to the new one,
  // and outside the timed part, so the search costs the frame nothing.
  frames_.push_back({ScreenShown(), own, whole, Graphics::DrawCalls(), hadStage && !stage, wasOff_,
                     device_->TakeRecentMostTextureBytes(), device_->TakeSentBytes()});
}

const char* FrameMeter::ScreenName(int screen) {
  return screen < kScreenCount ? kScreens[screen].name : "no known screen";
}

void FrameMeter::PrintMostTextures() const {
  const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  std::vector<Assets::PageOnDevice> pages = mostTextures_.pages;
  ranges::sort(pages, std::greater{}, &Assets::PageOnDevice::bytes);
  // Counts four bytes a pixel for the texture being made, so 1024 x 1024 takes 4 MB. The loop
  // below subtracts the pages as well, which leaves the other textures.
  std::size_t others = mostTextureBytes() - std::size_t{4} * mostTextures_.made.x * mostTextures_.made.y;
  std::vector<std::string> parts;
  for (const auto& [name, bytes] : pages) {
    parts.push_back(fmt::format("{} {:.1f}", name, megabytes(bytes)));
    others -= bytes;
  }
  const std::size_t frame = mostTextures_.frame;
  // The index can equal the size if the peak came after the last booked frame; no screen is known
  // then.
  const int screen = frame < frames_.size() ? frames_[frame].screen : kScreenCount;
  fmt::print("at the most, on {}, in MB: {}; other textures {:.1f}; and {} x {} being made\n", ScreenName(screen),
             fmt::join(parts, ", "), megabytes(others), mostTextures_.made.x, mostTextures_.made.y);
}

void FrameMeter::PrintScreens(Screens which) const {
  fmt::print("{:24}{:^20}{:^28}{:>6}{:>10}\n", "", "our code, ms", "whole frame, ms", "draw", "textures");
  fmt::print("{:16}{:>8}{:>9}{:>9}{:>11}{:>9}{:>8}{:>8}{:>10}\n", "screen", "frames", "usual", "busiest", "usual",
             "busiest", "worst", "calls", "MB, most");
  // Frames of no known screen hold the index kScreenCount, which this loop does not reach, so they
  // appear in no row.
  for (int screen = 0; screen < kScreenCount; ++screen) {
    std::vector<double> own, whole;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    for (const Frame& frame : frames_) {
      if (frame.screen != screen) continue;
      own.push_back(frame.own);
      whole.push_back(frame.whole);
      drawCalls = std::max(drawCalls, frame.drawCalls);
      textureBytes = std::max(textureBytes, frame.textureBytes);
    }
    // Fewer than 15 frames do not fill one moment, so such a screen counts as not seen.
    if (own.size() < kFramesAMoment && which == kSeenOnly) continue;
    if (own.size() < kFramesAMoment) throw std::runtime_error(fmt::format("no {} was seen", kScreens[screen].name));
    fmt::print("{:16}{:8}{:9.2f}{:9.2f}{:11.1f}{:9.1f}{:8.1f}{:8}{:10.0f}\n", kScreens[screen].name, own.size(),
               Median(own), BusiestMoment(own), Median(whole), BusiestMoment(whole), ranges::max(whole), drawCalls,
               static_cast<double>(textureBytes) / (1 << 20));
  }
}

}  // namespace korva
