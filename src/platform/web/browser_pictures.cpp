// The browser decodes the colour of the pages that the bake kept as AVIF (browser_pictures.js).
#include <emscripten.h>

#include "platform/machine_pictures.h"

namespace korva {
namespace {

class BrowserPictures final : public PictureDecoder {
 public:
  explicit BrowserPictures(const std::filesystem::path& folder) {
    EM_ASM(korvaPictures.prepare(UTF8ToString($0)), folder.c_str());
  }

  void Prepare(const std::filesystem::path& file) override {
    EM_ASM(korvaPictures.prepare(UTF8ToString($0)), file.c_str());
  }

  int Start(const std::filesystem::path& file, Vec2i size) override {
    return EM_ASM_INT(return korvaPictures.start(UTF8ToString($0), $1, $2), file.c_str(), size.x, size.y);
  }

  bool IsDone(int job) override { return EM_ASM_INT(return korvaPictures.isDone($0), job); }

  bool Take(int job, std::span<std::uint8_t> rgba) override {
    return EM_ASM_INT(return korvaPictures.take($0, $1, $2), job, rgba.data(), rgba.size());
  }
};

}  // namespace

std::shared_ptr<PictureDecoder> MachinePictures(const std::filesystem::path& folder) {
  return std::make_shared<BrowserPictures>(folder);
}

}  // namespace korva
