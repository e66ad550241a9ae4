#include "platform/web/page.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/text/typeface.h"

namespace korva::Page {
namespace {

std::function<void()>& Frame() {
  static std::function<void()> frame;
  return frame;
}

// Only a failure that escapes a whole frame ends the game; the engine catches what a handler throws.
void RunFrame() {
  try {
    Frame()();
  } catch (const std::exception& failure) {
    emscripten_cancel_main_loop();
    Fail(failure.what());
  }
}

}  // namespace

bool HasOption(std::string_view name) {
  const std::string wanted(name);
  return EM_ASM_INT(
      {
        const name = UTF8ToString($0);
        return new URLSearchParams(location.search).has(name) ? 1 : 0;
      },
      wanted.c_str());
}

void Run(std::function<void()> frame) {
  Frame() = std::move(frame);
  // The fonts of other scripts and of emoji come when a line first needs them.
  Typeface::DownloadOnDemand({.want = [](std::string_view file) {
    const std::string path(file);
    EM_ASM({ korvaDownloads.want(UTF8ToString($0)); }, path.c_str());
  }});
  EM_ASM(korvaPage.started());  // The game's splash takes over from the page's loading bar.
  // 0: at the display's own pace. The page stays alive after main returns.
  emscripten_set_main_loop(RunFrame, 0, false);
}

float LoadedShare() {
  return static_cast<float>(EM_ASM_DOUBLE({ return korvaPage.share(); }));
}

void Fail(std::string_view reason) {
  const std::string text(reason);
  EM_ASM({ korvaPage.fail(UTF8ToString($0)); }, text.c_str());
}

}  // namespace korva::Page

// The browser took the canvas's WebGL context away, and the page starts the game again from its save once it has the
// picture back. Until then no frame runs, and the app is told that it goes to the background, as when the page is
// hidden: the page's next korva_take_events hands it over, and the app flushes its store.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_picture_lost() {
  emscripten_pause_main_loop();
  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
}

// The page has put a file that was on its way into the game's memory; `file` is counted from the assets' folder.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_file_arrived(const char* file) { korva::Assets::Arrive(file); }

// The page has put a font file in place: the lines that waited for it are shaped again.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_font_arrived() { korva::Typeface::FontArrived(); }
