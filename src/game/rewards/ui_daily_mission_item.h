// One row of the missions popup: a shortcut to where the mission is played, and a skip by video.
#pragma once

#include "engine/scene/component.h"
#include "game/core/task_data.h"

namespace korva {

class Image;
class Text;
class UIButton;
class UIDailyMission;

class UIDailyMissionItem : public Component {
 public:
  ObjectRef checkMark;
  Ref<Image> checkMarkIcon;  // It flies in from where the scene put it, to its parent's centre.
  Ref<Image> iconAvatar;
  Ref<Text> txtMission;
  Ref<UIButton> buttonScript;
  ObjectRef btnSkip;
  int index = 0;  // In the current missions.

  void Awake() override;

  // With `waitForFinishEffects` the check mark is left to SetMissionDone.
  void SetUp(Ref<UIDailyMission> popup, const TaskData& mission, SpriteRef iconMiniGame, SpriteRef iconSkin,
             SpriteRef iconSushi, SpriteRef iconDecorPet, bool waitForFinishEffects);
  void OnTap();
  void WatchAdsSkipMission();
  void OnMissionSkip();
  void SetMissionDone();

 private:
  TaskData data;
  Ref<UIDailyMission> dailyMissionUI;
  Vec3 checkStart{0};
};

}  // namespace korva
