/*
 * Polls the device's network and fades a blocking canvas in or out when the state changes.
 */
#include "game/shell/internet_connection_checker.h"

#include "engine/device/device.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.1f, kPopTime = 0.3f, kPopScale = 0.7f;

}  // namespace

void InternetConnectionChecker::CheckInternetConnection() {
  const bool isOffline = Device::Network() == Reachability::NotReachable;
  // Acts only on a change, so the fade and the pop don't restart at each check.
  if (isOffline == canvas->blocksRaycasts) return;
  if (isOffline) {
    CanvasGate::FadeIn(canvas, kFadeTime);
    GrowFrom(content, kPopScale, kPopTime, Ease::easeOutBack);
  } else {
    CanvasGate::FadeOut(canvas, kFadeTime);
  }
}

}  // namespace korva
