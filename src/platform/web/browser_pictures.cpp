// The browser decodes the pages that the bake kept as AVIF, their colour and grey coverage (browser_pictures.js).
#include <emscripten.h>

#include "platform/machine_pictures.h"

namespace korva {
namespace {

// Holds no state of its own: a job is just the number that the page's start returned, and the
// later calls hand it back to ask after that job or to take its result.
class BrowserPictures final : public PictureDecoder {
 public:
  // The folder goes through the same call as a single file does in Prepare.
  explicit BrowserPictures(const std::filesystem::path& folder) {
    EM_ASM(korvaPictures.prepare(UTF8ToString($0)), folder.c_str());
  }

  void Prepare(const std::filesystem::path& file) override {
    EM_ASM(korvaPictures.prepare(UTF8ToString($0)), file.c_str());
  }

  int Start(const std::filesystem::path& file, Vec2i size, int channels) override {
    return EM_ASM_INT(return korvaPictures.start(UTF8ToString($0), $1, $2, $3), file.c_str(), size.x, size.y, channels);
  }

  bool IsDone(int job) override { return EM_ASM_INT(return korvaPictures.isDone($0), job); }

  bool CanTakeNow(int job) override { return EM_ASM_INT(return korvaPictures.canTakeNow($0), job); }

  // The page gets the address and byte count of `pixels` in the game's memory, not a copy, so the
  // span must stay valid for the call.
  bool Take(int job, std::span<std::uint8_t> pixels) override {
    return EM_ASM_INT(return korvaPictures.take($0, $1, $2), job, pixels.data(), pixels.size());
  }
};

}  // namespace

std::shared_ptr<PictureDecoder> MachinePictures(const std::filesystem::path& folder) {
  return std::make_shared<BrowserPictures>(folder);
}

}  // namespace korva
