/*
 * Writes the notation into a Workshop, has abc2midi turn it into a MIDI file and FluidSynth render
 * that, then reads the samples back. Each step needs the file that the one before it left.
 */
#include "bake/sound/instruments.h"

#include "bake/sound/workshop.h"
#include "bake/words.h"

namespace korva {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

}  // namespace

Stereo PlayAbc(const std::string& abc, Hall hall) {
  if (!fs::exists(kSoundFont)) throw std::runtime_error("no sound font; install the packages of packages.txt");
  const Workshop shop;
  WriteBytes(shop / "notes.abc", abc);
  for (const auto& line : Split(shop.Run({"abc2midi", "notes.abc", "-o", "notes.mid"}), '\n')) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
  }
  // An empty command file keeps the user's own FluidSynth settings out.
  WriteBytes(shop / "settings", "");
  // Raw output has no header to tell its format, so the rate and the float type given here must
  // match kSampleRate and what FromRawFloats unpacks. Chorus is off for either hall; only the
  // reverb depends on `hall`.
  shop.Run({"fluidsynth", "-niq",
            "-f",         "settings",
            "-r",         std::to_string(kSampleRate),
            "-C",         "0",
            "-R",         hall == Hall::kDry ? "0" : "1",
            "-o",         "synth.reverb.room-size=0.55",
            "-o",         "synth.reverb.damp=0.4",
            "-o",         "synth.reverb.width=0.9",
            "-o",         "synth.dynamic-sample-loading=1",
            "-o",         "synth.lock-memory=0",
            "-T",         "raw",
            "-O",         "float",
            "-F",         "notes.raw",
            kSoundFont,   "notes.mid"});
  return FromRawFloats(ReadBytes(shop / "notes.raw"));
}

}  // namespace korva
