// Signals to and from the bytes of sound files.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/sound/signal.h"

namespace korva {

using Stereo = std::array<Signal, 2>;

Stereo FromRawFloats(std::string_view interleaved);

std::string EncodeWav(const Signal& mono);  // 16-bit PCM.
std::string EncodeOgg(const Stereo& stereo);
// As the game decodes it, with stb_vorbis, in both builds.
Stereo DecodeOgg(std::string_view bytes);

}  // namespace korva
