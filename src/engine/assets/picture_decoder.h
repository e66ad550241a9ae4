// Decodes pictures of a form that the machine decodes itself, as a browser does AVIF, off its main thread where it
// can. A machine without one reads only the engine's own forms.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/math.h"

namespace korva {

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  // A file that has just come: readies what decoding it at once needs.
  virtual void Prepare(const std::filesystem::path& file) = 0;
  // Starts decoding an opaque picture of `size` into `channels` bytes a texel: 4 for RGBA, or 1 for a grey picture's
  // value alone. Gives the job's number for the calls below.
  virtual int Start(const std::filesystem::path& file, Vec2i size, int channels) = 0;
  // True once the job's pixels are ready, or it has failed.
  virtual bool IsDone(int job) = 0;
  // Whether Take can give the pixels now, done or not: false while the machine has nothing to decode them from yet,
  // as a browser before its image of the file has loaded.
  virtual bool CanTakeNow(int /*job*/) { return true; }
  // Ends the job: its pixels, from the top row down, go into `pixels`, decoded here and now if they are not ready yet.
  // False for a file that could not be decoded. An empty span only ends the job.
  virtual bool Take(int job, std::span<std::uint8_t> pixels) = 0;
};

}  // namespace korva
