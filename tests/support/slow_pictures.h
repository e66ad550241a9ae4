// A browser's decoder of pictures as a test sees it: what it gives for a page's AVIF is the bake's own texels of that
// page, once it has been asked `delay` times whether it is done: their colour unpremultiplied, or their coverage for a
// grey picture.
#pragma once

#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/assets/picture_decoder.h"
#include "engine/core/toolchain.h"
#include "support/folders.h"

namespace korva {

class SlowPictures final : public PictureDecoder {
 public:
  explicit SlowPictures(int delay, bool fails = false) : delay_(delay), fails_(fails) {}

  // The texels of a packed page, as the bake wrote them.
  static std::vector<std::uint8_t> Texels(const std::filesystem::path& file, Vec2i size) {
    std::ifstream stream(file, std::ios::binary);
    const std::string packed{std::istreambuf_iterator<char>(stream), {}};
    std::vector<std::uint8_t> pixels(std::size_t{4} * size.x * size.y);
    if (ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) pixels.clear();
    return pixels;
  }

  // Lays out in `folder` the baked index and `page` in the browser's form, its coverage exact or a grey picture, as
  // the bake might have chosen: this decoder reads the bake's texels, not what a picture holds.
  static void LayOut(const std::filesystem::path& folder, const AssetIndex::Page& page, bool isGreyAlpha) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "pages");
    for (const std::string& file : {std::string(AssetIndex::kFile), page.File(false), page.ColourFile()})
      fs::copy_file(BakedAssetsFolder() / file, folder / file, fs::copy_options::overwrite_existing);
    fs::remove(folder / page.AlphaFile());
    fs::remove(folder / page.GreyAlphaFile());
    if (isGreyAlpha) {
      std::ofstream(folder / page.GreyAlphaFile(), std::ios::binary) << "a grey picture";
      return;
    }
    const std::vector<std::uint8_t> texels = Texels(BakedAssetsFolder() / page.File(false), page.size);
    std::string alpha(texels.size() / 4, '\0'), packed(ZSTD_compressBound(alpha.size()), '\0');
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<char>(texels[4 * i + 3]);
    packed.resize(ZSTD_compress(packed.data(), packed.size(), alpha.data(), alpha.size(), 3));
    std::ofstream(folder / page.AlphaFile(), std::ios::binary) << packed;
  }

  void Prepare(const std::filesystem::path& file) override { prepared.push_back(file); }
  int Start(const std::filesystem::path& file, Vec2i size, int channels) override {
    jobs_.push_back({file, size, channels, 0});
    ++open;
    return static_cast<int>(jobs_.size()) - 1;
  }
  bool IsDone(int job) override { return ++jobs_[job].polls > delay_; }
  // Until it has loaded its image of the file, as a browser on a busy phone, it can't decode a picture at once.
  bool CanTakeNow(int job) override { return isImageLoaded || jobs_[job].polls > delay_; }
  bool Take(int job, std::span<std::uint8_t> pixels) override {
    --open;
    if (pixels.empty()) return false;
    takenEarly += jobs_[job].polls <= delay_;
    const Job& asked = jobs_[job];
    std::string packed = asked.file.string();
    const std::string_view form = asked.channels == 1 ? ".alpha.avif" : ".colour.avif";
    packed.replace(packed.find(form), form.size(), ".full.zst");
    const std::vector<std::uint8_t> texels = Texels(packed, asked.size);
    if (texels.size() / 4 * asked.channels != pixels.size()) return false;
    for (std::size_t i = 0; i < texels.size() / 4; ++i) {
      const std::uint8_t* texel = &texels[4 * i];
      const int alpha = texel[3];
      if (asked.channels == 1) {
        pixels[i] = texel[3];
        continue;
      }
      for (int c = 0; c < 3; ++c) pixels[4 * i + c] = alpha ? std::min(255, (texel[c] * 255 + alpha / 2) / alpha) : 0;
      pixels[4 * i + 3] = 255;
    }
    return !fails_;
  }

  int open = 0, takenEarly = 0;
  bool isImageLoaded = true;
  std::vector<std::filesystem::path> prepared;

 private:
  struct Job {
    std::filesystem::path file;
    Vec2i size;
    int channels, polls;
  };
  int delay_;
  bool fails_;
  std::vector<Job> jobs_;
};

}  // namespace korva
