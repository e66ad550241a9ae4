// Many small, turned, half-transparent sprites, each moved by a tween of its own, in a real window.
#include <fmt/format.h>

#include "bench/timed_device.h"
#include "engine/app/app.h"
#include "engine/core/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "platform/gl_device.h"
#include "platform/window.h"

namespace korva {
namespace {

// Lengths are the window's pixels.
constexpr Vec2i kWindowSize{540, 960};
constexpr int kPictureSize = 64;
constexpr float kShownSize = 16, kAngle = 17, kTravel = 40;

// Four channels a pixel, row by row, so 64 * 64 * 4 = 16384 values. The colours stay within the
// alpha of 128, as 2 * 63 is 126; a larger kPictureSize would break that.
SpriteRef HalfTransparentPicture() {
  Bitmap bitmap{Vec2i(kPictureSize)};
  for (int y = 0; y < kPictureSize; ++y) {
    for (int x = 0; x < kPictureSize; ++x) {
      for (const int channel : {128, 2 * x, 2 * y, 128}) bitmap.pixels.push_back(channel);
    }
  }
  return MakeSprite(std::make_shared<Texture>(std::move(bitmap)));
}

void Scatter(int count) {
  const SpriteRef picture = HalfTransparentPicture();
  const float unitsPerPixel = 1 / (Screen::Density() * kPixelsPerUnit);
  // Measured from the centre: 540 / 2 - 16 = 254 across and 960 / 2 - 16 = 464 up and down. Starts
  // stop at 254 - 40 = 214 on the right, so that the travel also ends within reach.
  const Vec2 reach = Vec2(kWindowSize) / 2.f - kShownSize;
  for (int i = 0; i < count; ++i) {
    const ObjectRef object = Object::Create("Sprite");
    const Vec2 start{Random::Range(-reach.x, reach.x - kTravel), Random::Range(-reach.y, reach.y)};
    object->SetLocalPosition(start * unitsPerPixel);
    // 16 / 64 shows the picture at a quarter of its size, and the division by the density keeps
    // that in window pixels.
    object->SetScale(kShownSize / kPictureSize / Screen::Density());
    object->SetAngle(kAngle);
    object->Add<SpriteRenderer>()->sprite = picture;
    // Durations differ, so the sprites don't turn back all at once.
    Tween::MoveLocalX(object, (start.x + kTravel) * unitsPerPixel, Random::Range(0.5f, 1.f)).PingPong();
  }
}

// Scatter reads the screen's density, so the window's size is set before it. Vsync is off, or
// Present would wait for the display and the total would show its refresh rate.
void Run(std::span<const int> arguments) {
  const int count = arguments[0], frames = arguments[1];
  Window window({.title = "korvanest-bench", .size = kWindowSize, .vsync = false});
  const auto device = std::make_shared<TimedDevice>(MakeGlDevice());
  App app;
  Graphics::Open([device] { return device; });
  Screen::SetWindowSize(window.PixelSize());
  Scatter(count);

  double own = 0;
  const auto frame = [&] {
    // Holds the step and the drawing less the device's share; Present stays outside and counts
    // only in the total.
    own += device->OwnMilliseconds([&] {
      app.Step(1 / 60.f);
      Graphics::DrawFrame();
    });
    window.Present();
  };
  frame();  // Uploads the picture and compiles the shader.
  // Drops what the first frame added, so that the sum covers the same frames as the total.
  own = 0;
  const double total = Milliseconds([&] {
    for (int i = 0; i < frames; ++i) frame();
  });
  fmt::print("{:.2f} ms/frame\n", total / frames);
  fmt::print("of which the engine's own code: {:.3f} ms; draw calls: {}\n", own / frames, Graphics::DrawCalls());
}

const Benchmark kSprites("sprites", {"COUNT", "FRAMES"}, "Draws so many moving sprites in a window.", Run);

}  // namespace
}  // namespace korva
