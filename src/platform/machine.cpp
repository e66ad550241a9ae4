/*
 * Gathers what the engine needs from the operating system into one Platform, and finds the folders
 * for saves and assets. The clock and the graphics device are handed over as callables, so their
 * work is done when they are called, not in MakePlatform. OpenScreen is separate because it needs
 * the window's size. Unusable input, or a missing home, ends in an exception whose text tells the
 * user what to type.
 */
#include "platform/machine.h"

#include <SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <random>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/scene/screen.h"
#include "platform/gl_device.h"
#include "platform/machine_pictures.h"
#include "platform/openal_device.h"
#include "platform/rumble.h"
#include "platform/saved_files.h"

namespace korva::Machine {
namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// Shifts the time since the epoch by the zone's offset, daylight saving included: 12:00 UTC with a
// tm_gmtoff of 7200 gives 14:00.
DateTime LocalTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  tzset();  // The player may have travelled.
  localtime_r(&time, &local);
  return DateTime(floor<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::optional<std::string> Country() {
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
  // SDL ends the list with an entry whose language is null, so an empty list is caught here too. A
  // locale may also come without a country.
  if (!locales || !locales->language || !locales->country) return std::nullopt;
  return locales->country;
}

// A relative path in these variables is to be ignored, says the XDG convention.
std::optional<std::filesystem::path> FolderInVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || *value != '/') return std::nullopt;
  return value;
}

// 0 for anything but a number.
int ToNumber(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  // Text left over, as in "960px", stops the parse before `end` and gives 0. Empty text and a
  // number too large for an int reach `end`, but leave `number` at 0.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

Platform MakePlatform(std::filesystem::path dataFolder) {
  Platform platform{
      .files = SavedFiles(),
      .dataFolder = std::move(dataFolder),
      .clock = LocalTime,
      .graphics = [] { return MakeGlDevice(); },
      .audio = std::make_shared<OpenAlDevice>(),
      .haptics = [rumble = std::make_shared<Rumble>()](HapticType type) { rumble->Play(type); },
      .seed = std::random_device()(),
  };
  // Without a known country, the region keeps Platform's own default.
  if (const auto country = Country()) platform.region = *country;
  return platform;
}

std::filesystem::path DataFolder(std::string_view name) {
  if (const auto data = FolderInVariable("XDG_DATA_HOME")) return *data / name;
  if (const auto home = FolderInVariable("HOME")) return *home / ".local/share" / name;
  throw std::runtime_error("there is no home folder to save in; choose a folder with --data-dir");
}

void OpenScreen(Vec2i windowPixels) {
  // Comes first, so that the density read below is asked for with the window's size already set.
  Screen::SetWindowSize(windowPixels);
  const SdlOwned<char> programFolder(SDL_GetBasePath());
  const auto folder = std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
  Assets::Open(folder, Screen::Density(), MachinePictures(folder));
}

Vec2i ParseWindowSize(std::string_view text) {
  const std::size_t x = text.find('x');
  const Vec2i size = x == text.npos ? Vec2i(0) : Vec2i(ToNumber(text.substr(0, x)), ToNumber(text.substr(x + 1)));
  // ToNumber's 0 lies below the shortest side, so this one test also catches a missing "x" and bad
  // digits. "540x960x2" splits at the first "x", and "960x2" becomes 0.
  if (size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw std::invalid_argument(fmt::format("\"{}\" is no window size; give one like 540x960, with sides from {} to {}",
                                            text, kShortestSide, kLongestSide));
  }
  return size;
}

}  // namespace korva::Machine
