// The streamer: her outfit, her faces and sounds as she is fed, and her mission bubble (in character_task_bubble.cpp).
// She is the same object on Home and in the show, which each move her to a place of their own.
#pragma once

#include "engine/assets/assets.h"
#include "game/core/singleton.h"
#include "game/core/task_data.h"
#include "game/live/eater.h"

namespace korva {

class CanvasGroup;
class Image;

class CharacterGraphicController : public Singleton<CharacterGraphicController, Eater> {
 public:
  Ref<SpineAnimController> animBase;
  std::vector<Ref<SpineAnimController>> visuals;  // Other skeletons that wear the outfit in use.
  std::vector<std::string> skinNames;             // By outfit ID.
  std::vector<ClipRef> sfxEatingChew, sfxEatingBiteCrack, sfxEatingBiteCrunchy, sfxEatingSlurp, sfxEatingSip;
  std::vector<ClipRef> sfxEmoEager, sfxEmoLaugh, sfxEmoBadTaste;

  Ref<CanvasGroup> canvasTaskDialog;
  std::vector<Ref<Image>> btnTaskIcons;  // By TaskType; that of None may be missing.
  ObjectRef taskReward;

  void Awake() override;
  void OnValidate() override;

  Ref<SpineAnimController> AnimController() const override { return animBase; }
  bool HasPet() const;
  void SetActive(bool isActive) { object()->SetActive(isActive); }
  void ResetStates();
  void Talk();

  const std::string& GetSkinByID(int id) const { return skinNames.at(id); }
  // Shows any outfit. One that is owned is also put in use, and saved.
  void ChangeSkin(int id);
  void RefreshSkin();
  void ChangeToNextSkin();

  void ShowTaskDialog(float delay);
  void HideTaskDialog();
  void OnTaskDialogPress();
  void ChangeTaskIcon();

 private:
  bool Eats(const FoodData& food) const override { return food.Type != FoodOrigin::Pet; }
  void ShowState() override;
  void ShowBite(const FoodData& food) override;
  void ReactToTaste();

  // With None, the bubble shows the reward instead.
  void ShowKindIcon(TaskType kind);

  int skinId = 0;
  std::vector<SpriteRef> kindPictures;  // What the scene gave each icon, which the cycle writes over.
  std::vector<SpriteRef> taskIcons;
  TaskType taskIndex = TaskType::None;
  int taskIconIndex = 0;
};

inline CharacterGraphicController& Character() { return *CharacterGraphicController::Instance(); }

}  // namespace korva
