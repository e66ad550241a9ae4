// Plays the real game with no window, on simulated time, through the screen and the pointer alone.
//
//   Playtest game({.forTesting = true});
//   game.WaitFor("Home/Settings");
//   game.Tap("Home/Settings");
//
// A path names an object by the end of its path in the hierarchy. Points are window pixels from the top left, as in a
// screenshot. Whatever can't be done throws, saying why. Nothing is drawn, and no GL is needed, until a picture is.
#pragma once

#include "engine/app/app.h"
#include "engine/graphics/texture.h"
#include "engine/scene/sight.h"

namespace korva {

struct PlaytestOptions {
  bool forTesting = false;
  Vec2i size{540, 960};
  std::uint64_t seed = 1;
  std::string now = "2026-01-05T09:00:00";
  // Without one, the files are in memory and last as long as the Playtest.
  std::filesystem::path dataFolder;
  // Stands in for the disk or the memory, for instance to fail.
  std::shared_ptr<FileSystem> files;
  // Runs before the first launch, for instance to write preferences.
  std::function<void()> prepare;
  // Builds a scene to be played instead of the game.
  std::function<void()> scene;
  // Stands in for the offscreen device.
  std::function<std::shared_ptr<GraphicsDevice>()> graphics;
  // Is handed the step of each frame to run, for instance to time it and draw after it.
  std::function<void(const std::function<void()>& step)> aroundFrame;
};

struct PlaytestStats {
  int objects, tweens;
  std::size_t textureBytes;
  int drawCalls, errors;
};

class Playtest {
 public:
  static constexpr float kFrame = 1 / 60.f;

  // Launches, and runs the frame in which the first scene opens.
  explicit Playtest(PlaytestOptions options = {});
  // Quits and launches again, on the same files and at the same time of day.
  void Relaunch();

  void Step(int frames = 1);
  void Wait(float seconds, float frameSeconds = kFrame);
  void WaitUntil(const std::function<bool()>& condition, float timeout = 30);
  // Until a press would reach the object or, if it is no control, until it is visible.
  void WaitFor(std::string_view path, float timeout = 30);

  // These three take effect in the next frame.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  // These run the frames that they take, including the one of the release.
  void Tap(std::string_view path);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void Drag(std::string_view fromPath, std::string_view toPath, float seconds = 0.3f);
  // Types into the focused field and submits.
  void Type(std::string_view text);

  std::vector<SeenObject> Look() const { return Sight::Look(); }
  // The first visible match or, failing that, the first hidden one.
  ObjectRef Find(std::string_view path) const;
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return Find(path)->Find<T>();
  }
  bool IsVisible(std::string_view path) const;
  bool CanTap(std::string_view path) const;
  Vec2 PressPoint(std::string_view path) const;
  Vec2 CenterOf(std::string_view path) const;
  // Of the object's own text, or the first under it, without markup.
  std::string TextOf(std::string_view path) const;
  // Whether any visible text contains this.
  bool Shows(std::string_view text) const;

  Bitmap Picture();
  void Shot(const std::filesystem::path& png);
  // Draws a frame, to count its draw calls and textures.
  PlaytestStats Stats();

  // The seconds that have been waited or played, over all launches.
  double Elapsed() const { return elapsed_; }
  // Of the window. The screen takes its shape at once, and the next frame re-lays whatever is open.
  void Resize(Vec2i size);
  void SetDate(std::string_view isoTime);
  // While paused, waiting moves only the calendar.
  void Pause() { app_->SetPaused(true); }
  void Resume() { app_->SetPaused(false); }

  // What the player has felt so far.
  const std::vector<HapticType>& haptics() const { return haptics_; }

 private:
  void Open(DateTime now);
  void Launch(DateTime now);
  void RunFrame(float seconds);
  bool StepUntil(const std::function<bool()>& condition, float timeout);

  PlaytestOptions options_;
  Platform platform_;
  std::vector<HapticType> haptics_;
  int earlierErrors_;
  double elapsed_ = 0;
  std::optional<App> app_;
};

}  // namespace korva
