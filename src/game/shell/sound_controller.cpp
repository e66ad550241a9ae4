/*
 * Plays effects on pools of sources and music on a source of its own. Both effect calls go through
 * PlayOnFirstIdle and differ in their pool and in whether a held clip is refused. Stopping,
 * pausing and unpausing reach the nine effect channels, but neither the exclusive ones nor the
 * music.
 */
#include "game/shell/sound_controller.h"

#include "engine/core/random.h"
#include "engine/core/toolchain.h"
#include "engine/tween/tween.h"
#include "game/core/global_controller.h"

namespace korva {
namespace {

Ref<AudioSource> PlayOnFirstIdle(std::span<Ref<AudioSource>* const> channels, bool refusesHeldClip, ClipRef clip,
                                 float pitch, bool loop, float volume) {
  if (!GlobalController::IsSoundOn || !clip) return {};
  for (Ref<AudioSource>* channel : channels) {
    AudioSource& source = **channel;
    // The clip counts as held whether or not its source is playing.
    if (refusesHeldClip && source.clip == clip) return {};
    // The last channel is taken even while it plays: with all nine effect channels busy, a tenth
    // sound replaces the one on the ninth.
    if (source.IsPlaying() && channel != channels.back()) continue;
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    source.Play();
    return &source;
  }
  return {};
}

}  // namespace

std::array<Ref<AudioSource>*, 9> SoundController::EffectChannels() {
  return {&efxSource1, &efxSource2, &efxSource3, &efxSource4, &efxSource5,
          &efxSource6, &efxSource7, &efxSource8, &efxSource9};
}

std::array<Ref<AudioSource>*, 5> SoundController::ExclusiveChannels() {
  return {&ExclusiveSource, &ExclusiveSource1, &ExclusiveSource2, &ExclusiveSource3, &ExclusiveSource4};
}

Ref<AudioSource> SoundController::PlaySingle(ClipRef clip, float pitch, bool loop, float volume) {
  return PlayOnFirstIdle(EffectChannels(), false, clip, pitch, loop, volume);
}

Ref<AudioSource> SoundController::PlaySingleExclusive(ClipRef clip, float pitch, bool loop, float volume) {
  // Passing loop as refusesHeldClip lets a one-shot sound overlap itself, while a second request
  // for a held loop gets none.
  return PlayOnFirstIdle(ExclusiveChannels(), loop, clip, pitch, loop, volume);
}

void SoundController::StopLoopSound(ClipRef clip) {
  if (!efxSource1) return;
  const auto channels = EffectChannels();
  const auto holder = ranges::find_if(channels, [&](auto* channel) { return (*channel)->clip == clip; });
  // Only the loop flag is cleared, so the present pass plays to its end instead of breaking off.
  if (holder != channels.end()) (**holder)->loop = false;
}

void SoundController::StopAllSounds() {
  for (auto* channel : EffectChannels()) (*channel)->Stop();
}

void SoundController::PauseSounds() {
  for (auto* channel : EffectChannels()) (*channel)->Pause();
}

void SoundController::UnpauseSounds() {
  for (auto* channel : EffectChannels()) (*channel)->UnPause();
}

void SoundController::PlayMusic(ClipRef clip, bool loop) {
  // With music off the clip still runs, at volume 0, so that Unmute can make it heard without a
  // restart.
  if (!GlobalController::IsBgmOn) Mute();
  musicSource->clip = std::move(clip);
  musicSource->loop = loop;
  musicSource->Play();
}

void SoundController::StopMusic() {
  // Kept for ReplayMusic, which leaves the source's loop flag and volume as it finds them.
  StoppedMusic = musicSource->clip;
  musicSource->Stop();
}

void SoundController::ReplayMusic() {
  if (!StoppedMusic) return;
  musicSource->clip = StoppedMusic;
  musicSource->Play();
}

void SoundController::FadeMusic(float to, float duration, bool revertOrigin, float from) {
  if (from >= 0) musicSource->volume = from;
  // Read after `from` is applied, so that is what revertOrigin returns to: from 0.2 to 1, the fade
  // ends with the volume back at 0.2.
  const float origin = musicSource->volume;
  Tween::Value(origin, to, duration, {this, [this](float volume) { musicSource->volume = volume; }})
      .OnComplete(this, [this, to, revertOrigin, origin] {
        // Stopped before the volume comes back, or the faded clip would be heard again for a
        // moment.
        if (to == 0) StopMusic();
        if (revertOrigin) musicSource->volume = origin;
      });
}

void PlaySound(ClipRef clip) {
  if (const auto player = SoundController::Instance()) player->PlaySingle(std::move(clip));
}

void PlaySound(const std::vector<ClipRef>& sounds) {
  if (!sounds.empty()) PlaySound(Random::Pick(sounds));
}

}  // namespace korva
