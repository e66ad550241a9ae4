/*
 * Asks the storage for a failure every frame, so the banner also goes away by itself once none is
 * reported.
 */
#include "game/shell/save_notice.h"

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"

namespace korva {

void SaveNotice::Update() {
  const std::optional<std::string> failure = Prefs::SaveFailure();
  if (failure) txtNotice->SetText(fmt::format("Progress is not being saved: {}", *failure));
  banner->SetActive(failure.has_value());
}

}  // namespace korva
