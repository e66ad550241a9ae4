// One day's cell of the login bonus.
#pragma once

#include "engine/scene/component.h"
#include "game/rewards/daily_bonus_item.h"

namespace korva {

class Image;
class ParticleSystem;
class SpineAnimController;
class Text;

class UIDailyBonusItem : public Component {
 public:
  Ref<Text> txtDay, txtValue;
  Ref<Image> avatar;                    // A decor item, or the bag that the scene gave it.
  Ref<SpineAnimController> animAvatar;  // Only a cell that gives an outfit needs one.
  Ref<Image> coinIcon;
  ObjectRef checkMark, currentMark;
  Ref<ParticleSystem> effectGet;

  DailyBonusItem Data;

  void SetUp(int day, int currentDay, const DailyBonusItem& item);
  void SetClaimed(bool useEffects);
};

}  // namespace korva
