/*
 * Plays the reveal of a won item in stages: SetUp chooses one of three avatars and resets what the
 * animation moves, Show fades the dialog in, and Reveal pops the item up with a hop. SetUp has to
 * run before Show, since it zeroes the scale and the aura that Reveal then raises. Hide is gated
 * by isComplete, which turns true when the hop ends or, for a blind bag's item, only in
 * AutoDismiss.
 */
#include "game/shell/ui_new_item.h"

#include "engine/graphics/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/constants.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.2f, kAuraAlpha = 0.5f, kPopTime = 0.3f;
constexpr float kHopHeight = 20, kHopUpTime = 0.2f, kHopDownTime = 0.3f;
constexpr float kBagItemStay = 2;

}  // namespace

void UINewItem::SetUp(SpriteRef s, const std::string& skin, RigRef asset, bool fromBlindBag, int category) {
  StopReveal();
  animAura->alpha = 0;
  item->SetScale(0);
  this->fromBlindBag = fromBlindBag;

  SetAllActive({itemAvatar, skinAvatar, petAvatar}, false);
  if (s) {
    itemAvatar->sprite = s;
    itemAvatar->object()->SetActive(true);
  } else if (skin != "default") {
    skinAvatar->SetSkin(skin);
    skinAvatar->object()->SetActive(true);
  } else {
    petAvatar->object()->SetActive(true);
    petAvatar->SetSkeletonDataAsset(asset, "default");
  }

  bg->raycastTarget = isComplete = false;
  Prefs::SetInt(Constants::Prefs::NoticeDecor, 1);
  Prefs::SetInt(Constants::Prefs::DecorTabNotice, category);
  tapToDismiss->SetActive(!fromBlindBag);
}

// What is left of an earlier item's reveal would close this one early.
void UINewItem::StopReveal() {
  fadeIn.Cancel();
  Tween::Cancel(item);
  Tween::Cancel(animAura);
  CancelInvoke(&UINewItem::AutoDismiss);
}

void UINewItem::Show() {
  PopUp::Show();
  bg->raycastTarget = true;  // The base does nothing when the dialog is open already.
  fadeIn = Tween::Alpha(canvas, 1, kFadeTime).OnComplete(this, &UINewItem::Reveal);
}

void UINewItem::Reveal() {
  eGet->Play();
  Tween::Alpha(animAura, kAuraAlpha, kFadeTime);
  Tween::Scale(item, 1, kPopTime);
  Tween::MoveLocalY(item, kHopHeight, kHopUpTime);
  // The fall is delayed by the length of the rise, so the hop ends 0.2 + 0.3 = 0.5 s after Reveal
  // starts. A blind bag's item then stays 2 s more.
  Tween::MoveLocalY(item, 0, kHopDownTime).Delay(kHopUpTime).OnComplete(this, [this] {
    if (fromBlindBag) return Invoke(&UINewItem::AutoDismiss, kBagItemStay);
    isComplete = true;
  });
}

void UINewItem::AutoDismiss() {
  // Has to be set before Hide, which returns at once while it is false.
  isComplete = true;
  Hide();
}

void UINewItem::Hide() {
  if (!isComplete) return;
  eGet->Stop();
  PopUp::Hide();
}

}  // namespace korva
