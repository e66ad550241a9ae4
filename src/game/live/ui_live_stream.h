// The chat of the fan page and of the show. Lines come in at the bottom at a steady pace: the player's own first, then
// a donation notice, and otherwise a fan's, drawn from a pool.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/callback.h"
#include "engine/scene/world.h"
#include "game/core/constants.h"
#include "game/core/ranged.h"

namespace korva {

class CanvasGroup;
class InputField;
class UIChatItem;

class UILiveStream : public Component {
 public:
  Ref<CanvasGroup> canvas;
  Template<UIChatItem> chatItemPrefab;
  ObjectRef chatPanel;
  int maxChatFieldCount = 3;
  float chatFieldHeight = 120, chatGap = 20;
  Ranged::rfloat chatPopDelay{1.5f, 1.5f};
  ObjectRef playerChatField;
  Ref<InputField> chatInput;

  SpriteRef playerAvatarSprite, fanDonationSprite;
  std::vector<SpriteRef> fanAvatarSprites;
  int emojiTotal = 16;
  std::vector<std::string> liveStartChats, liveMukbangChats, liveStartGreetings;
  std::string characterNamePlaceholder = "[character]";
  std::string playerNameColorHex = Constants::Color::PlayerName;

  // Two queues of one line each. Both show literally.
  bool IsPlayerChat = false, IsFanDonationNotice = false;
  std::string PlayerChatContent, FanDonationContent;
  Callback<int> OnNewChatPop;  // Gets the number of lines since the start.

  void ShowChats(bool isMukbangLive);
  void StopAndHideChats();
  void OnPlayerChatSubmitted(std::string chat);
  void SetPlayerChatFieldActive(bool isActive) { playerChatField->SetActive(isActive); }
  // Puts the player's name into a fan's line and, about every other time, an emoji after it.
  std::string RefineChatString(std::string chat) const;

 private:
  void PopNewChat();
  void Fill(UIChatItem& line);
  void DropOldest();

  std::vector<std::string> fanChats;
  std::vector<Ref<UIChatItem>> listChatItems;  // Oldest first, also those that are gone.
};

}  // namespace korva
