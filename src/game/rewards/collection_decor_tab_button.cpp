#include "game/rewards/collection_decor_tab_button.h"

#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "game/core/constants.h"

namespace korva {

void CollectionDecorTabButton::SetActive(bool isActive) {
  icon->sprite = isActive ? iconOn : iconOff;
  if (isActive) SetNoticeActive(false);
}

void CollectionDecorTabButton::SetNoticeActive(bool isActive) {
  // A dot left over from an earlier visit must not take another tab's newer notice with it.
  const bool isOnRecord = Prefs::GetInt(Constants::Prefs::DecorTabNotice, kNoNotice) == ID;
  if (!isActive && isOnRecord && notice->IsActiveInHierarchy()) {
    Prefs::SetInt(Constants::Prefs::DecorTabNotice, kNoNotice);
  }
  notice->SetActive(isActive);
}

}  // namespace korva
