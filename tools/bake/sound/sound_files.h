// Signals to and from the bytes of sound files.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/signal.h"

namespace korva {

using Stereo = std::array<Signal, 2>;

Stereo FromRawFloats(std::string_view interleaved);

// Ogg Vorbis, at the rate that each kind of sound keeps its character at.
std::string EncodeOgg(const Stereo& stereo);
std::string EncodeEffect(const Signal& mono);
// A channel after another, as the game decodes them, with stb_vorbis, in both builds.
std::vector<Signal> DecodeOgg(std::string_view bytes);

}  // namespace korva
