#include "engine/assets/page_decoders.h"

#include <zstd.h>

#include <atomic>
#include <mutex>

#include "engine/assets/grey_coverage.h"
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

// One picture that the machine decodes: started by whichever thread first needs it, and taken once.
class MachineJob {
 public:
  MachineJob(fs::path file, Vec2i size, int channels) : file_(std::move(file)), size_(size), channels_(channels) {}

  bool IsTaken() const { return isTaken_; }

  int Start(PictureDecoder& pictures) {
    const std::lock_guard lock(starting_);
    if (job_ < 0) job_ = pictures.Start(file_, size_, channels_);
    return job_;
  }
  bool CanTakeNow(PictureDecoder& pictures) { return isTaken_ || pictures.CanTakeNow(Start(pictures)); }
  // Waits for the machine unless `isHurried`: true once `pixels` hold the picture.
  bool Take(PictureDecoder& pictures, bool isHurried, TexelBytes& pixels) {
    const int job = Start(pictures);
    if (!isHurried && !pictures.IsDone(job)) return false;
    pixels.resize(std::size_t(channels_) * size_.x * size_.y);
    isTaken_ = true;
    if (!pictures.Take(job, pixels)) throw std::runtime_error(file_.string() + " cannot be decoded");
    return true;
  }
  // Lets the machine forget a job that nobody took.
  void Drop(PictureDecoder& pictures) {
    if (job_ >= 0 && !isTaken_.exchange(true)) pictures.Take(job_, {});
  }

 private:
  fs::path file_;
  Vec2i size_;
  int channels_;
  std::mutex starting_;
  int job_ = -1;
  std::atomic<bool> isTaken_ = false;
};

// The machine decodes the colour, and the coverage where it is a grey picture; an exact coverage is unpacked here.
// Then the colour is premultiplied by the coverage.
class ColourPage final : public PageDecoder {
 public:
  ColourPage(fs::path colour, fs::path alpha, Vec2i size, std::shared_ptr<PictureDecoder> pictures)
      : PageDecoder(size),
        isGrey_(alpha.extension() == ".avif"),
        colour_(std::move(colour), size, 4),
        grey_(alpha, size, 1),
        coverage_(alpha, Texels()),
        pictures_(std::move(pictures)) {}
  ~ColourPage() override { Drop(); }

  bool CanFinishNow() override { return (!isGrey_ || grey_.CanTakeNow(*pictures_)) && colour_.CanTakeNow(*pictures_); }

 private:
  bool DecodeSlice() override {
    try {
      return Decode();
    } catch (const std::exception&) {
      Drop();  // The page is given up: the other picture is not wanted either.
      throw;
    }
  }

  void Drop() {
    colour_.Drop(*pictures_);
    grey_.Drop(*pictures_);
  }

  bool Decode() {
    if (isGrey_) grey_.Start(*pictures_);
    colour_.Start(*pictures_);
    if (!isCovered_) {
      isCovered_ = isGrey_ ? grey_.Take(*pictures_, isHurried_, alpha_) : coverage_.Next(alpha_, kSliceBytes / 4);
      return false;
    }
    if (!colour_.IsTaken()) {
      colour_.Take(*pictures_, isHurried_, bitmap_.pixels);
      return false;
    }
    // Premultiplied, as the bake keeps its texels and the device blends them.
    const std::size_t end = std::min(Texels(), premultiplied_ + kSliceBytes / 4);
    for (std::size_t i = premultiplied_; i < end; ++i) {
      const unsigned alpha = isGrey_ ? SnappedCoverage(alpha_[i]) : alpha_[i];
      std::uint8_t* texel = &bitmap_.pixels[4 * i];
      for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / 255;
      texel[3] = static_cast<std::uint8_t>(alpha);
    }
    premultiplied_ = end;
    if (end < Texels()) return false;
    alpha_ = {};
    return true;
  }

  const bool isGrey_;
  MachineJob colour_, grey_;
  Unpacker coverage_;
  std::shared_ptr<PictureDecoder> pictures_;
  TexelBytes alpha_;
  bool isCovered_ = false;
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
