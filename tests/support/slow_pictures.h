// A browser's decoder of pictures as a test sees it: the colour that it gives for a page's AVIF is the bake's own
// texels of that page, unpremultiplied, once it has been asked `delay` times whether it is done.
#pragma once

#include <zstd.h>

#include <fstream>
#include <vector>

#include "engine/assets/picture_decoder.h"
#include "engine/core/toolchain.h"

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

  void Prepare(const std::filesystem::path& file) override { prepared.push_back(file); }
  int Start(const std::filesystem::path& file, Vec2i size) override {
    jobs_.push_back({file, size, 0});
    ++open;
    return static_cast<int>(jobs_.size()) - 1;
  }
  bool IsDone(int job) override { return ++jobs_[job].polls > delay_; }
  bool Take(int job, std::span<std::uint8_t> rgba) override {
    --open;
    if (rgba.empty()) return false;
    takenEarly += jobs_[job].polls <= delay_;
    std::string packed = jobs_[job].file.string();
    packed.replace(packed.find(".colour.avif"), std::string_view(".colour.avif").size(), ".full.zst");
    std::vector<std::uint8_t> texels = Texels(packed, jobs_[job].size);
    if (texels.size() != rgba.size()) return false;
    for (std::size_t i = 0; i < texels.size(); i += 4) {
      const int alpha = texels[i + 3];
      for (int c = 0; c < 3; ++c) texels[i + c] = alpha ? std::min(255, (texels[i + c] * 255 + alpha / 2) / alpha) : 0;
      texels[i + 3] = 255;
    }
    ranges::copy(texels, rgba.begin());
    return !fails_;
  }

  int open = 0, takenEarly = 0;
  std::vector<std::filesystem::path> prepared;

 private:
  struct Job {
    std::filesystem::path file;
    Vec2i size;
    int polls;
  };
  int delay_;
  bool fails_;
  std::vector<Job> jobs_;
};

}  // namespace korva
