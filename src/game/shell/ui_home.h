// Home: the streamer in her room, the live button and the hub buttons. Going live turns it into the fan page.
#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/text_style.h"
#include "game/core/global_controller.h"

namespace korva {

class Animator;
class CanvasGroup;
class ConfirmPopup;
class Image;
class Text;
class UILiveStream;
class UIRequestDialog;

class UIHome : public Component {
 public:
  // Screens that open over Home, such as the settings and the coin shop: the mart's dialog waits until they close.
  std::vector<Ref<CanvasGroup>> screensOver;
  Ref<CanvasGroup> canvas, menu, btnLive, btnMinimart, btnDelivery;
  std::vector<ObjectRef> uiToTurnOffOnFanPage, buttonsUnlockedAfterMinimart;
  std::vector<int> dayUnlockMenuButtons;  // By StageScreen: the day, counted from 1, on which its button opens.
  ObjectRef characterPlace;
  Ref<Image> decorWall, decorTable, decorFood;
  Ref<ConfirmPopup> unlockedMinimartPopup;
  SpriteRef minimartSprite;

  // The fan page.
  Ref<UILiveStream> liveStream;
  Ref<UIRequestDialog> requestDialog;
  int numChatsToShowRequest = 8;
  ClipRef sfxMessage;
  Ref<Image> btnStartImage;
  Ref<Animator> btnStartAnim;
  Ref<Text> txtBtnStartText;
  std::array<TextStyle, 2> btnStartFonts;  // Inactive, active.
  std::array<SpriteRef, 2> btnStartSprites;

  void OnValidate() override;

  void Show();
  void Hide();
  // Pops the menu in, when it is due and still hidden.
  void Refresh();
  void RefreshDecors();
  void ShowFirstTut();

  void OnButtonMinimart();
  void OnButtonDelivery();
  void OnButtonDailyMission();
  void OnButtonMinigame();
  void OnButtonDecor();

  void ShowSushiLivestream();
  void OnChatPop(int totalChats);
  void StartSushiGame();

  // Each of these two happens once for an install.
  bool CheckUnlockedMinimart();
  void ShowUnlockedButtons();
  void HideUnlockedMinimartPopup();
  void OnMartUnlocked();

 private:
  bool IsLocked(StageScreen screen) const;
  // Logs the entry and returns true, or tells the player when the button opens.
  bool Enter(StageScreen screen, const std::string& event);
  void SetStartButtonReady(bool isReady);
  void ShowUnlockedMinimartPopup();
};

}  // namespace korva
