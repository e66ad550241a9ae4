// The audio player: a fixed pool of effect channels and one for music. The first one lives for the whole run.
#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "game/core/singleton.h"

namespace korva {

class SoundController : public SelfRegistering<SoundController> {
 public:
  Ref<AudioSource> efxSource1, efxSource2, efxSource3, efxSource4, efxSource5, efxSource6, efxSource7, efxSource8,
      efxSource9;
  Ref<AudioSource> ExclusiveSource, ExclusiveSource1, ExclusiveSource2, ExclusiveSource3, ExclusiveSource4;
  Ref<AudioSource> musicSource;
  ClipRef SfxButton, StoppedMusic;

  // The channels above, in the order in which they are tried.
  std::array<Ref<AudioSource>*, 9> EffectChannels();
  std::array<Ref<AudioSource>*, 5> ExclusiveChannels();

  void Awake() override { RegisterForTheRun(); }

  // Takes the first idle channel, or else the last. Returns none when sound is off or there is no clip.
  Ref<AudioSource> PlaySingle(ClipRef clip, float pitch = 1, bool loop = false, float volume = 1);
  // Likewise, but refuses to loop a clip that a channel already holds.
  Ref<AudioSource> PlaySingleExclusive(ClipRef clip, float pitch = 1, bool loop = false, float volume = 1);
  void StopLoopSound(ClipRef clip);
  void StopAllSounds();
  void PauseSounds();
  void UnpauseSounds();

  void PlayMusic(ClipRef clip, bool loop);
  void StopMusic();
  void ReplayMusic();
  void Mute() { musicSource->volume = 0; }
  void Unmute() { musicSource->volume = 1; }
  // A negative `from` starts at the present volume. A fade to 0 stops the music.
  void FadeMusic(float to, float duration, bool revertOrigin, float from);
};

// Plays a clip, or a random one of a list, as it is. No clip, an empty list or no player is silence.
void PlaySound(ClipRef clip);
void PlaySound(const std::vector<ClipRef>& sounds);

}  // namespace korva
