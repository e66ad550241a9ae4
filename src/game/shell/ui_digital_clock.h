// A countdown in game time, shown as hours and minutes or, in its last hour, minutes and seconds.
#pragma once

#include <string>

#include "engine/device/calendar.h"
#include "engine/scene/component.h"

namespace korva {

class Animator;
class Text;

class UIDigitalClock : public Component {
 public:
  Ref<Text> txtTimer;
  Ref<Animator> animWarning;
  bool showTimeUnit = false;
  std::string unit1 = "h", unit2 = "m", unit3 = "s";
  Action OnEnd;
  Callback<int> OnMilestone;  // Gets the seconds left, each time one is taken off.

  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  void SetUpTimer(int time);
  void StartTimer(float delay) { Invoke(&UIDigitalClock::StartTimerDelay, delay); }
  // Sets it to the next local midnight, and starts it.
  void CountToMidnight(Action onMidnight);
  void Stop() { isTimeRunning = false; }
  void Resume() { isTimeRunning = true; }

  void SetWarningActive(bool isActive);
  void SetTimerText(std::string_view text);
  void CalculateTime();
  void UpdateTimeText();

 private:
  void StartTimerDelay() { isTimeRunning = true; }

  int totalSeconds = 0, hours = 0, minutes = 0, seconds = 0;
  float miliseconds = 0;  // Hundredths that are left of the present second.
  bool isTimeRunning = false;
  std::optional<Date> countedDay;  // The day to whose end it counts.
};

}  // namespace korva
