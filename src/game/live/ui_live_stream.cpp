/*
 * Feeds the chat panel from a repeating timer. Each tick makes one line, fills it from the
 * player's slot, the donation slot or the fan pool, moves the earlier lines up and, once the new
 * one has faded in, sends off the line that no longer fits. The list of lines is emptied only when
 * a chat starts, so its size doubles as the running count given to listeners.
 */
#include "game/live/ui_live_stream.h"

#include <fmt/core.h>

#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/ui_chat_item.h"
#include "game/shell/canvas_gate.h"

namespace korva {
namespace {

constexpr float kFirstLineDelay = 1, kMakeRoomTime = 0.1f;
constexpr int kPlainLinePercent = 51;

}  // namespace

void UILiveStream::ShowChats(bool isMukbangLive) {
  fanChats = isMukbangLive ? liveMukbangChats : liveStartChats;
  listChatItems.clear();
  CanvasGate::Set(canvas, true);
  // The greeting takes the player's slot before the timer starts, so it becomes the first line.
  OnPlayerChatSubmitted(Random::Pick(liveStartGreetings));
  // Cancelling first keeps a repeated start from leaving two timers running.
  CancelInvoke(&UILiveStream::PopNewChat);
  // The interval is drawn once here, so it stays the same until the next start.
  InvokeRepeating(&UILiveStream::PopNewChat, kFirstLineDelay, chatPopDelay.RandomValue());
  Character().Talk();
}

void UILiveStream::StopAndHideChats() {
  CancelInvoke(&UILiveStream::PopNewChat);
  CanvasGate::Set(canvas, false);
  chatInput->Blur();
  DestroyChildren(chatPanel);
  OnNewChatPop = {};
}

void UILiveStream::OnPlayerChatSubmitted(std::string chat) {
  chatInput->SetText("");
  if (!Utf8::HasVisible(chat)) return;
  // There is one slot: a second message sent before the next tick replaces the first.
  IsPlayerChat = true;
  PlayerChatContent = std::move(chat);
}

void UILiveStream::PopNewChat() {
  const Ref<UIChatItem> line = Instantiate(chatItemPrefab, chatPanel);
  Fill(*line);
  line->SetActive(true, {this, &UILiveStream::DropOldest}, listChatItems.empty() ? 0 : kMakeRoomTime);
  // The new line joins the list only after this loop, so it keeps its place while the others rise.
  // Entries of destroyed lines stay in the list and are skipped.
  for (const auto& earlier : listChatItems) {
    if (earlier) earlier->MoveUp(chatFieldHeight + chatGap);
  }
  listChatItems.push_back(line);
  OnNewChatPop(static_cast<int>(listChatItems.size()));
}

void UILiveStream::Fill(UIChatItem& line) {
  // Taking the flag also clears it, so a message shows once. A donation notice that loses to the
  // player's message keeps its flag and waits for a later tick.
  if (std::exchange(IsPlayerChat, false)) {
    line.SetUp(playerAvatarSprite, Text::Escape(PlayerChatContent), true);
  } else if (std::exchange(IsFanDonationNotice, false)) {
    line.SetUp(fanDonationSprite, Text::Escape(FanDonationContent), true);
  } else {
    const SpriteRef fan = Random::Pick(fanAvatarSprites);
    line.SetUp(fan, RefineChatString(Random::Pick(fanChats)), false);
  }
}

void UILiveStream::DropOldest() {
  // With room for 3, the fourth line gives 4 - 3 - 1 = 0 and drops the first, and the fifth drops
  // index 1. This works because entries are never erased one by one.
  const int oldest = static_cast<int>(listChatItems.size()) - maxChatFieldCount - 1;
  if (oldest >= 0 && listChatItems[oldest]) listChatItems[oldest]->SetActive(false);
}

std::string UILiveStream::RefineChatString(std::string chat) const {
  const std::string name =
      fmt::format("<b><color={}>{}</color></b>", playerNameColorHex, Text::Escape(SavedGame().PlayerName));
  // The search goes on behind the inserted name, so a player name that itself contains the
  // placeholder is not replaced over and over.
  for (std::size_t at = 0; (at = chat.find(characterNamePlaceholder, at)) != std::string::npos; at += name.size()) {
    chat.replace(at, characterNamePlaceholder.size(), name);
  }
  if (Random::Range(0, 100) >= kPlainLinePercent) chat += fmt::format(" <sprite={}>", Random::Range(0, emojiTotal));
  return chat;
}

}  // namespace korva
