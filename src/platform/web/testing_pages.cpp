// For the browser's benchmark: an atlas page as the device holds it, read back, to be held against the bake's texels.
#include <emscripten.h>

#include "engine/assets/assets.h"
#include "engine/graphics/texture.h"

// The page's premultiplied RGBA from its top row down, valid until the next call; null for a page that does not exist.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* korva_page_pixels(const char* atlas, int number) {
  static korva::Bitmap pixels;
  try {
    pixels = korva::Assets::PageTexture(atlas, number)->Read();
  } catch (const std::exception&) {
    return nullptr;
  }
  return pixels.pixels.data();
}
