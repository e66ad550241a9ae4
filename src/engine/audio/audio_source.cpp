/*
 * Keeps a clip's position by the frame time, whether or not a voice sounds. Play starts the voice,
 * or leaves the clip awaited until Animate finds that its file has arrived. Until then the
 * position stands still.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace korva {
namespace {

// The lowest is above zero, so even a negative pitch moves the position forward.
constexpr float kLowestPitch = 0.01f, kHighestPitch = 3;

}  // namespace

void AudioSource::Play() {
  Stop();
  if (!clip || !IsEnabled() || !object()->IsActiveInHierarchy()) return;
  playback_.length = clip->length;
  playback_.firstFrame = Time::Frame();
  // A clip on its way: an effect holds the game until it can be heard; music starts when it comes.
  playback_.isAwaiting = !Assets::HasArrived(clip->file);
  if (!playback_.isAwaiting) {
    playback_.voice = Audio::StartVoice(*clip, Settings());
  } else if (!loop) {
    Assets::Hold(*clip);
  }
}

void AudioSource::Animate() {
  const Voice::Settings settings = Settings();
  if (playback_.isAwaiting) {
    if (!Assets::HasArrived(clip->file)) return;
    playback_.isAwaiting = false;
    playback_.firstFrame = Time::Frame();
    playback_.voice = Audio::StartVoice(*clip, settings);
  }
  if (playback_.voice) playback_.voice->Update(settings);
  if (!IsPlaying() || Audio::IsPaused() || Time::Frame() == playback_.firstFrame) return;
  const float position = playback_.position + Time::UnscaledDelta() * settings.pitch;
  // In a clip of 2 s, 1.9 s plus a step of 0.2 s wraps to 0.1 s when looping, and otherwise stays
  // at 2 s.
  playback_.position = loop ? std::fmod(position, playback_.length) : std::min(position, playback_.length);
}

void AudioSource::SetPaused(bool isPaused) {
  playback_.isPaused = isPaused;
  if (playback_.voice) playback_.voice->Update(Settings());
}

Voice::Settings AudioSource::Settings() const {
  return {Clamp01(volume), std::clamp(pitch, kLowestPitch, kHighestPitch), loop, playback_.isPaused};
}

}  // namespace korva
