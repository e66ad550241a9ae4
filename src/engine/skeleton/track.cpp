/*
 * Moves the entries of a track through time and decides which still matter. Each Advance runs all
 * entries, drops those that are covered, reports the completions of the last one and then starts
 * the next in the queue. A count of changes tells it when a handler has altered the track
 * meanwhile.
 */
#include "engine/skeleton/track.h"

#include "engine/scene/time.h"

namespace korva {
namespace {

// Moves an entry on, and returns how often it has completed.
int Run(TrackEntry& entry, float seconds) {
  if (entry.delay > 0) {
    entry.delay -= seconds;
    if (entry.delay > Time::kTolerance) return 0;
    // What is left after the delay counts at once: a delay of 0.2 and a step of 0.5 leave 0.3
    // seconds to play.
    seconds = std::max(0.f, -std::exchange(entry.delay, 0));
  }
  entry.age += seconds;
  // The age has grown already, so an animation that has ended still finishes mixing in.
  if (entry.isOver) return 0;
  entry.time = std::max(0.f, entry.time + seconds * entry.timeScale);
  if (entry.time + Time::kTolerance < entry.duration) return 0;
  if (!entry.loop || entry.duration <= 0) {
    entry.time = entry.duration;
    entry.isOver = true;
    return 1;
  }
  const float loops = std::floor((entry.time + Time::kTolerance) / entry.duration);
  entry.time = std::max(0.f, entry.time - loops * entry.duration);
  return static_cast<int>(loops);
}

}  // namespace

TrackEntry& Track::Set(TrackEntry entry) {
  queue_.clear();
  return Begin(std::move(entry));
}

TrackEntry& Track::Add(TrackEntry entry) {
  return entries_.empty() ? Begin(std::move(entry)) : queue_.emplace_back(std::move(entry));
}

TrackEntry& Track::Begin(TrackEntry entry) {
  ++changes_;
  if (!entries_.empty() && entries_.back().MixWeight() == 0) entries_.pop_back();  // It was never seen.
  DropCovered();
  return entries_.emplace_back(std::move(entry));
}

void Track::Clear() {
  ++changes_;
  entries_.clear();
  queue_.clear();
}

void Track::DropCovered() {
  for (std::size_t i = entries_.size(); i-- > 1;) {
    if (entries_[i].MixWeight() < 1) continue;
    entries_.erase(entries_.begin(), entries_.begin() + i);
    return;
  }
}

void Track::Advance(float seconds) {
  if (entries_.empty()) return;
  int completions = 0;
  for (TrackEntry& entry : entries_) completions = Run(entry, seconds);  // Only the last one's count.
  DropCovered();

  const unsigned changesBefore = changes_;
  // An entry that ended earlier counts too, so an animation queued after it starts at the next
  // Advance.
  const bool hasEnded = completions > 0 || entries_.back().isOver;
  for (; completions > 0 && entries_.back().onComplete; --completions) {
    reported_ = entries_.back();  // The handler may replace the entry while it still holds this.
    reported_.onComplete(reported_);
    // The handler's choice stands: further completions belong to an entry that may be gone, and
    // the queue must not replace what it started.
    if (changes_ != changesBefore) return;
  }
  if (!hasEnded || queue_.empty()) return;
  TrackEntry next = std::move(queue_.front());
  queue_.erase(queue_.begin());
  Begin(std::move(next));
}

}  // namespace korva
