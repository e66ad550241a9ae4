/*
 * Packs in one call, but unpacks as a stream into a buffer that grows up to the caller's limit, so
 * a header's claim about its size is only a first guess.
 */
#include "engine/core/compression.h"

#include <zstd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace korva {

std::string Compress(std::string_view bytes, int level) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), level);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed.resize(size);
  return packed;
}

std::string Decompress(std::string_view packed, std::size_t largest) {
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  const unsigned long long told = ZSTD_getFrameContentSize(packed.data(), packed.size());
  // zstd reports an unknown size or a bad header as enormous numbers, which fail the comparison
  // with `largest` and start with a modest buffer instead.
  std::string unpacked(told > 0 && told <= largest ? told : std::min(largest, ZSTD_DStreamOutSize()), '\0');
  ZSTD_inBuffer in{packed.data(), packed.size(), 0};
  ZSTD_outBuffer out{unpacked.data(), unpacked.size(), 0};
  for (;;) {
    const std::size_t left = ZSTD_decompressStream(context.get(), &out, &in);
    // Zero means that the frame is complete.
    if (left == 0) break;
    if (ZSTD_isError(left)) throw std::runtime_error(ZSTD_getErrorName(left));
    // Room is left but no input, so the rest of the frame is absent.
    if (in.pos == in.size && out.pos < out.size) throw std::runtime_error("it is cut short");
    if (out.pos == out.size) {
      if (unpacked.size() >= largest) throw std::runtime_error("it is larger than it can be");
      unpacked.resize(std::min(2 * unpacked.size(), largest));
      // The resize may have moved the bytes, so zstd needs the new address; out.pos keeps what is
      // already written.
      out = {unpacked.data(), unpacked.size(), out.pos};
    }
  }
  unpacked.resize(out.pos);
  return unpacked;
}

}  // namespace korva
