#include "engine/assets/page_decoders.h"

#include <zstd.h>

#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Unpacks a zstd file into `bytes`, up to `slice` more bytes a call, and checks that it holds exactly `total`.
class Unpacker {
 public:
  Unpacker(fs::path file, std::size_t total) : file_(std::move(file)), total_(total) {}

  // Returns true once `bytes` is whole.
  bool Next(TexelBytes& bytes, std::size_t slice) {
    if (!stream_) {
      packed_ = ReadWholeFile(file_);
      input_ = {packed_.data(), packed_.size(), 0};
      stream_ = Stream(ZSTD_createDStream(), ZSTD_freeDStream);
      bytes.reserve(total_);  // So that the bytes stay where they are as the slices come.
    }
    const std::size_t decoded = bytes.size();
    bytes.resize(std::min(total_, decoded + slice));
    ZSTD_outBuffer output{bytes.data(), bytes.size(), decoded};
    for (;;) {
      const std::size_t read = input_.pos, written = output.pos;
      const std::size_t left = ZSTD_decompressStream(stream_.get(), &output, &input_);
      if (ZSTD_isError(left)) Damaged();
      if (left == 0) {
        if (output.pos != total_ || input_.pos != input_.size) Damaged();
        stream_.reset();
        packed_ = {};
        return true;
      }
      // No way on: the file ends too soon, or holds more than the page.
      if (input_.pos == read && output.pos == written) Damaged();
      if (output.pos == output.size && output.size < total_) return false;
    }
  }

  [[noreturn]] void Damaged() const { throw std::runtime_error(file_.string() + " is damaged"); }

 private:
  using Stream = std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)>;

  fs::path file_;
  std::size_t total_;
  std::string packed_;
  ZSTD_inBuffer input_{};
  Stream stream_{nullptr, ZSTD_freeDStream};
};

class PackedPage final : public PageDecoder {
 public:
  PackedPage(fs::path file, Vec2i size) : PageDecoder(size), texels_(std::move(file), 4 * Texels()) {}

 private:
  bool DecodeSlice() override { return texels_.Next(bitmap_.pixels, kSliceBytes); }

  Unpacker texels_;
};

// The machine decodes the colour while the coverage is unpacked here; then the colour is premultiplied by it.
class ColourPage final : public PageDecoder {
 public:
  ColourPage(fs::path colour, fs::path alpha, Vec2i size, std::shared_ptr<PictureDecoder> pictures)
      : PageDecoder(size), colour_(std::move(colour)), coverage_(alpha, Texels()), pictures_(std::move(pictures)) {}
  ~ColourPage() override {
    if (job_ >= 0 && !isColoured_) pictures_->Take(job_, {});  // Lets the machine forget the job.
  }

  bool CanFinishNow() override { return isColoured_ || pictures_->CanTakeNow(Job()); }

 private:
  // Started by the first step, or by the first question, whichever thread comes first.
  int Job() {
    const std::lock_guard lock(starting_);
    if (job_ < 0) job_ = pictures_->Start(colour_, bitmap_.size);
    return job_;
  }

  bool DecodeSlice() override {
    Job();
    if (!isCovered_) {
      isCovered_ = coverage_.Next(alpha_, kSliceBytes / 4);
      return false;
    }
    if (!isColoured_) {
      if (!isHurried_ && !pictures_->IsDone(job_)) return false;
      bitmap_.pixels.resize(4 * Texels());
      isColoured_ = true;
      if (!pictures_->Take(job_, bitmap_.pixels)) throw std::runtime_error(colour_.string() + " cannot be decoded");
      return false;
    }
    // Premultiplied, as the bake keeps its texels and the device blends them.
    const std::size_t end = std::min(Texels(), premultiplied_ + kSliceBytes / 4);
    for (std::size_t i = premultiplied_; i < end; ++i) {
      const unsigned alpha = alpha_[i];
      std::uint8_t* texel = &bitmap_.pixels[4 * i];
      for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / 255;
      texel[3] = static_cast<std::uint8_t>(alpha);
    }
    premultiplied_ = end;
    if (end < Texels()) return false;
    alpha_ = {};
    return true;
  }

  fs::path colour_;
  Unpacker coverage_;
  std::shared_ptr<PictureDecoder> pictures_;
  TexelBytes alpha_;
  std::mutex starting_;
  int job_ = -1;
  std::atomic<bool> isCovered_ = false, isColoured_ = false;
  std::size_t premultiplied_ = 0;
};

}  // namespace

bool PageDecoder::Step() {
  try {
    return DecodeSlice();
  } catch (const std::exception& error) {
    Log::Error("Pictures are missing: {}", error.what());
    bitmap_ = Bitmap::Transparent(bitmap_.size);
    return true;
  }
}

std::unique_ptr<PageDecoder> DecodePackedPage(fs::path file, Vec2i size) {
  return std::make_unique<PackedPage>(std::move(file), size);
}

std::unique_ptr<PageDecoder> DecodeColourPage(fs::path colour, fs::path alpha, Vec2i size,
                                              std::shared_ptr<PictureDecoder> pictures) {
  return std::make_unique<ColourPage>(std::move(colour), std::move(alpha), size, std::move(pictures));
}

}  // namespace korva
