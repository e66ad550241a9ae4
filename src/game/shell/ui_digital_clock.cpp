#include "game/shell/ui_digital_clock.h"

#include <fmt/format.h>

#include "engine/animator/animator.h"

#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace korva {

void UIDigitalClock::SetUpTimer(int time) {
  totalSeconds = time;
  miliseconds = 0;
  CalculateTime();
  UpdateTimeText();
}

void UIDigitalClock::CountToMidnight(Action onMidnight) {
  SetUpTimer(Calendar::SecondsUntilMidnight());
  countedDay = Calendar::Today();
  // The seconds are rounded down, so the count ends early. Its listener, which starts a new one, would otherwise run
  // in every frame of the day's last second.
  OnEnd = {this, [this, onMidnight] {
             if (Calendar::Today() > *countedDay) return onMidnight();
             SetUpTimer(Calendar::SecondsUntilMidnight());
             Resume();
           }};
  StartTimer(0);
}

// Game time stands still in the background, but midnight does not wait.
void UIDigitalClock::OnApplicationPause(bool isPaused) {
  if (!isPaused && countedDay) SetUpTimer(Calendar::Today() > *countedDay ? 0 : Calendar::SecondsUntilMidnight());
}

void UIDigitalClock::Update() {
  if (!isTimeRunning) return;
  if (miliseconds <= 0) {
    if (totalSeconds <= 0) {
      miliseconds = totalSeconds = 0;
      isTimeRunning = false;
      OnEnd();
      return UpdateTimeText();
    }
    OnMilestone(--totalSeconds);
    miliseconds += 100;  // Added, not set: what the last frame overran would put the clock a minute an hour behind.
    CalculateTime();
  }
  UpdateTimeText();
  miliseconds -= Time::Delta() * 100;
}

void UIDigitalClock::CalculateTime() {
  hours = totalSeconds / 3600;
  minutes = totalSeconds % 3600 / 60;
  seconds = totalSeconds % 60;
}

void UIDigitalClock::UpdateTimeText() {
  const bool showsHours = hours > 0;
  const int digit1 = showsHours ? hours : minutes, digit2 = showsHours ? minutes : seconds;
  const std::string &timeUnit1 = showsHours ? unit1 : unit2, &timeUnit2 = showsHours ? unit2 : unit3;
  SetTimerText(showTimeUnit ? fmt::format("{:02}{} {:02}{}", digit1, timeUnit1, digit2, timeUnit2)
                            : fmt::format("{:02}:{:02}", digit1, digit2));
}

void UIDigitalClock::SetTimerText(std::string_view text) { txtTimer->SetText(text); }

void UIDigitalClock::SetWarningActive(bool isActive) {
  animWarning->SetEnabled(isActive);
  if (isActive) return animWarning->Play("Warning");
  txtTimer->color = kWhite;
}

}  // namespace korva
