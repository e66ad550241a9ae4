/*
 * Builds the layer shown over the picture during a stream and wires it to one UILiveStream, which
 * goes back to the caller together with the title's text. The feed sits on the overlay's hidden
 * root, so whatever shows that root shows hearts, chat, input field and title together. Settings
 * go into the feed before the chat field is built, because the field reads the player's avatar
 * from it. No chat line is made here; the feed receives a template that builds one under a given
 * parent. Line count and position follow the screen, while line width is read once.
 */
#include "scenes/live/stream_overlay.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_fitter.h"
#include "game/live/ui_chat_item.h"
#include "game/live/ui_live_stream.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shell/room.h"
#include "scenes/tables/table_entry.h"

namespace korva {
namespace {

constexpr float kLineHeight = 88, kLineGap = 10, kAvatarRoom = 96;
constexpr float kEdge = 22;

Ref<Text> BuildTitle(Node parent, std::string_view title) {
  const Node pill = parent.Image("Title", "ui/pill").Size(650, 84).Pin(Align::kTop, 0, -style::kTopBarHeight - 56);
  const Node badge = pill.Image("Badge", "ui/live_badge").Pin(Align::kLeft, 76, 0).Scale(1.08f);
  badge.Plays(kit::Pulsing(1.06f, 1.4f)).Label("Word", style::kCaption, "LIVE").At(0, 1);
  return pill.Label("Location", style::kNumber.WithSize(40), title).Fill(168, 4, 28, 0);
}

void BuildHearts(Node parent) {
  const auto hearts = parent.Group("Hearts").Pin(Align::kRight, -84, kTableEdgeY + 270).Add<ParticleSystem>();
  hearts->playOnAwake = true;
  // Pink fills two of the five places, so an even pick draws it twice as often as any other
  // colour.
  hearts->settings = {.sprites = {Assets::Sprite("live/heart_pink"), Assets::Sprite("live/heart_pink"),
                                  Assets::Sprite("live/heart_yellow"), Assets::Sprite("live/heart_purple"),
                                  Assets::Sprite("live/heart_mint")},
                      .rate = 2.2f,
                      .loop = true,
                      .lifetime = {2.2f, 3},
                      .speed = {150, 230},
                      .direction = 94,
                      .spread = 13,
                      .area = {60, 20},
                      .angle = {-18, 18},
                      .size = {0.6f, 1},
                      .sizeOverLife = {{0, 0}, {0.1f, 1.1f}, {0.2f, 1}, {1, 0.7f}}};
}

// It grows from its avatar, and is as wide as its text.
Template<UIChatItem> ChatLine(float width, int emojiTotal) {
  // The emoji sprites are loaded once, when the template is made, and every line built from it
  // shares that set.
  return [width, emoji = kit::Sprites("chat/emoji", emojiTotal)](ObjectRef parent) {
    const Node line = Node(parent).Group("Line").Hidden();
    // The avatar is centred on the line's origin, so the bubble starts half a line height to the
    // left, level with the avatar's left edge.
    const Node bubble = line.Image("Bubble", "live/chat_fan").Pivot(Align::kLeft).At(-kLineHeight / 2, 0);
    const auto item = line.Add<UIChatItem>();
    item->canvas = line;
    item->bg = bubble;
    item->chatBackgrounds = {Assets::Sprite("live/chat_player"), Assets::Sprite("live/chat_fan")};
    item->avatar = line.Image("Avatar").Fit(kLineHeight, kLineHeight);
    item->txtChat =
        bubble.Label("Text", TextStyle{34}).Wrap(0, 0).Aligned(Align::kLeft).Fill(kAvatarRoom + 4, 4, 26, 4);
    item->txtChat->inlineSprites = emoji;
    item->txtChat->lineSpacing = 0.85f;
    item->txtChat->minSize = 32;

    const auto fitter = bubble.Add<TextFitter>();
    fitter->text = item->txtChat;
    // Goes with the text's side insets of 100 and 26: the margin of 128 covers both with 2 to
    // spare. Change them together, or the bubble no longer matches its text.
    fitter->margin = {kAvatarRoom + 32, 0};
    fitter->maxWidth = width;
    fitter->fitsHeight = false;
    return item;
  };
}

void BuildChatField(UILiveStream& feed, Node parent) {
  const Node row = parent.Group("ChatField", {1000, 110}).Pin(Align::kBottom, 0, style::kBannerHeight + 62);
  const Node field = row.Image("Input", "ui/pill").Fill(0, 9, 124, 9).CatchPresses();
  field.Get<Image>()->raycastPadding = {0, 9};
  field.Image("Avatar", feed.playerAvatarSprite).Fit(96, 96).Pin(Align::kLeft, 44, 0);
  const auto text = [&](std::string name, Color color, std::string_view words) {
    return field.Label(std::move(name), style::kSmall.WithColor(color), words)
        .Aligned(Align::kLeft)
        .Fill(110, 4, 36, 0);
  };
  const auto input = field.Add<InputField>();
  input->placeholder = text("Hint", style::kSoftInk, "Say something to your fans…");
  input->label = text("Typed", style::kInk, "");
  input->onSubmit.Add(&feed, &UILiveStream::OnPlayerChatSubmitted);
  // The lambda refers to the feed itself, not to this function's parameter, so it outlives the
  // call. It looks up chatInput only when pressed, which is why that field may be set further
  // down.
  kit::RoundButton(row, "Send", "pink", "send").Pin(Align::kRight, -56, 0).OnPress(&feed, [&feed] {
    feed.OnPlayerChatSubmitted(feed.chatInput->text());
  });
  feed.playerChatField = row;
  feed.chatInput = input;
}

std::vector<std::string> ChatPool(const char* name) {
  std::vector<std::string> lines;
  for (const TableEntry& line : TableEntry("chats").Member(name).Items(1)) lines.push_back(line.Text());
  return lines;
}

}  // namespace

std::vector<SpriteRef> FanAvatars() { return kit::Sprites("chat/fan", 12); }

StreamOverlay BuildStreamOverlay(Node parent, std::string_view title, ChatLayout (*layout)()) {
  const Node overlay = parent.Group("Stream").Fill().Hidden();
  BuildHearts(overlay);

  const auto feed = overlay.Add<UILiveStream>();
  feed->canvas = overlay;
  const Node chat = feed->chatPanel = overlay.Group("Chat");
  // The pin sits half a line height beyond the edge because lines are centred on their avatars: 22
  // + 44 = 66 puts an avatar's left side 22 from the screen's edge. `layout` is called again here,
  // so it must be able to answer at any time.
  overlay.FitsScreen([feed, chat, layout](Node) {
    const ChatLayout fitted = layout();
    chat.Pin(Align::kLeft, kEdge + kLineHeight / 2, fitted.newestY);
    feed->maxChatFieldCount = fitted.lines;
  });
  feed->chatItemPrefab = ChatLine(layout().width, feed->emojiTotal);
  feed->chatFieldHeight = kLineHeight;
  feed->chatGap = kLineGap;
  feed->playerAvatarSprite = Assets::Sprite("chat/player");
  feed->fanDonationSprite = Assets::Sprite("chat/donation");
  feed->fanAvatarSprites = FanAvatars();
  // The table's names differ from the feed's: "FanPage" fills liveStartChats and "Show" fills
  // liveMukbangChats.
  feed->liveStartChats = ChatPool("FanPage");
  feed->liveMukbangChats = ChatPool("Show");
  feed->liveStartGreetings = ChatPool("Greetings");
  BuildChatField(*feed, overlay);
  return {feed, BuildTitle(overlay, title)};
}

}  // namespace korva
