// The animations of one skeleton over time: the one that plays, those it is mixed in over, and those that wait.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace korva {

struct TrackEntry {
  std::string name;
  int animation = 0;  // Its place in the rig.
  float duration = 0;

  bool loop = false;
  float delay = 0;  // Until it is over, what played before stays in view.
  float timeScale = 1;
  float mixDuration = 0;
  // At the end and at the end of each loop, but never once the entry is replaced. It may start another animation.
  Callback<const TrackEntry&> onComplete;

  float time = 0;  // Within the animation.
  float age = 0;   // Since the delay ended, whatever the entry's time scale.
  bool isOver = false;

  float MixWeight() const { return delay > 0 ? 0 : age >= mixDuration ? 1 : age / mixDuration; }
};

class Track {
 public:
  // The references last until the track next changes or advances.
  TrackEntry& Set(TrackEntry entry);
  TrackEntry& Add(TrackEntry entry);
  void Clear();
  void Advance(float seconds);

  // Oldest first: each is mixed in over those before it, and the last is the current one.
  const std::vector<TrackEntry>& entries() const { return entries_; }

 private:
  TrackEntry& Begin(TrackEntry entry);
  // Forgets the entries under one that is wholly mixed in.
  void DropCovered();

  std::vector<TrackEntry> entries_, queue_;
  TrackEntry reported_;
  unsigned changes_ = 0;
};

}  // namespace korva
