// Plays ABC notation on sampled General MIDI instruments, through abc2midi and FluidSynth.
#pragma once

#include <string>

#include "bake/sound/sound_files.h"

namespace korva {

enum class Hall { kDry, kReverberant };

// Includes the last notes' ringing. Throws on whatever abc2midi complains of, such as a bar of the wrong length.
Stereo PlayAbc(const std::string& abc, Hall hall);

}  // namespace korva
