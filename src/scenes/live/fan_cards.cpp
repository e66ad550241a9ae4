/*
 * Builds the two fan cards, a request and an offer, that hang under the stream's title. BuildCard
 * makes what they share: a hidden outer node with the component, and on it the card picture with
 * the fan's avatar. Each public builder then adds its own labels and returns the component's
 * object as a Node.
 */
#include "scenes/live/fan_cards.h"

#include "game/live/ui_request_dialog.h"
#include "game/live/ui_reward_message.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/live/stream_overlay.h"

namespace korva {
namespace {

constexpr float kCardTop = style::kTopBarHeight + 112;  // Under the stream's title.
constexpr float kAvatarRoom = 184;

// T must have the fields canvas, content, requestIcon and fanAvatarSprites.
template <class T>
std::pair<Ref<T>, Node> BuildCard(Node parent, std::string name, Vec2 size) {
  // Half the height is added so that the top edge stays 262 below the parent's top whatever the
  // size: a card 216 high has its middle at -370.
  const Node node = parent.Group(std::move(name), size).Pin(Align::kTop, 0, -kCardTop - size.y / 2).Hidden();
  const Node card = node.Image("Card", "ui/card").Size(size.x, size.y);
  const auto fanCard = node.Add<T>();
  fanCard->canvas = node;
  fanCard->content = card;
  fanCard->requestIcon = card.Image("Fan").Pin(Align::kLeft, 98, 4).Scale(1.22f);
  fanCard->fanAvatarSprites = FanAvatars();
  return {fanCard, card};
}

}  // namespace

Node BuildRequestCard(Node parent) {
  const auto [request, card] = BuildCard<UIRequestDialog>(parent, "Request", {1000, 216});
  request->txtRequesterName =
      card.Label("Requester", style::kNumber.WithSize(42)).Aligned(Align::kLeft).Fill(kAvatarRoom, 134, 190, 20);
  // Wrap's zeros are only placeholders, since the Fill after it sets the real box. In a card 216
  // high that box ends at 130, just under the name's, which begins at 134.
  request->txtRequestContent =
      card.Label("Order", style::kSmall).Wrap(0, 0).Aligned(Align::kTopLeft).Fill(kAvatarRoom, 22, 190, 86);

  const Node reward = card.Image("Reward", "ui/well").Size(152, 160).Pin(Align::kRight, -102, 3);
  reward.Image("Coin", "ui/coin").Size(84, 84).At(0, 24);
  request->txtReward = reward.Label("Amount", style::kNumber.WithSize(44)).Size(136, 56).At(0, -46);
  return request;
}

Node BuildFanOffer(Node parent) {
  const auto [offer, card] = BuildCard<UIRewardMessage>(parent, "FanOffer", {960, 184});
  // The right margin of 340 keeps the text off the button, which is 290 wide and centred 176 from
  // the edge, so it reaches 321 inwards.
  offer->txtRequestContent =
      card.Label("Offer", style::kNumber.WithSize(42)).Wrap(0, 0).Aligned(Align::kLeft).Fill(kAvatarRoom, 24, 340, 16);
  kit::VideoButton(card, "Accept", "Get", {290, 128})
      .Pin(Align::kRight, -176, 2)
      .Plays(kit::Pulsing())
      .OnPress(offer, &UIRewardMessage::WatchAdsClaim);
  return offer;
}

}  // namespace korva
