/*
 * Keeps a fitting together with the screen size it last ran for, so that enabling the component
 * repeats it only after a change.
 */
#include "engine/scene/screen_fit.h"

#include "engine/scene/screen.h"

namespace korva {

void ScreenFit::Fit(std::function<void()> fit) {
  fit_ = std::move(fit);
  Refit();
}

void ScreenFit::OnEnable() {
  if (fittedTo_ != Screen::Size()) Refit();
}

void ScreenFit::Refit() {
  fittedTo_ = Screen::Size();
  if (fit_) fit_();
}

}  // namespace korva
