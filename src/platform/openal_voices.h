// The two kinds of OpenAL voice. Each begins to sound with its first Update.
#pragma once

#include "engine/audio/audio_device.h"

namespace korva {

std::unique_ptr<Voice> MakeBufferedVoice(unsigned buffer);
// Decodes an Ogg Vorbis file a little ahead of what is heard, and loops without a gap. Throws for a damaged file.
std::unique_ptr<Voice> MakeStreamedVoice(const std::filesystem::path& file);

}  // namespace korva
