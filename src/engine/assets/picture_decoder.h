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
  // Starts decoding an opaque picture of `size`; gives the job's number for the calls below.
  virtual int Start(const std::filesystem::path& file, Vec2i size) = 0;
  // True once the job's pixels are ready, or it has failed.
  virtual bool IsDone(int job) = 0;
  // Ends the job: its pixels, 4 bytes a texel from the top row down, go into `rgba`, decoded here and now if they
  // are not ready yet. False for a file that could not be decoded.
  virtual bool Take(int job, std::span<std::uint8_t> rgba) = 0;
};

}  // namespace korva
