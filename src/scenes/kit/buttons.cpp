/*
 * Makes the kit's buttons in two steps. PictureButton creates the outer object with its UIButton
 * and the "Face" image, and the others add icons, glyphs and captions to that face, so these sink
 * together with it. The hue or glyph is only pasted into a sprite's name, so each one needs a
 * picture of that name.
 */
#include "scenes/kit/buttons.h"

#include <fmt/format.h>

#include "game/shell/ui_button.h"
#include "scenes/kit/animations.h"

namespace korva::kit {
namespace {

constexpr float kSmallestTarget = 110;

}  // namespace

Node PictureButton(Node parent, std::string name, std::string_view picture, Vec2 size) {
  const Node node = parent.Group(std::move(name), size);
  const auto button = node.Add<UIButton>();
  // Without a picture the image stays, with no sprite, since it is what catches the press.
  button->avatar = node.Image("Face", picture.empty() ? nullptr : Assets::Sprite(picture)).Fill().CatchPresses();
  // Widens a small target to 110 on each axis by itself: a side of 60 gets (110 - 60) / 2 = 25 at
  // either end, and one of 110 or more gets 0.
  button->avatar->raycastPadding = glm::max(kSmallestTarget - size, 0.f) / 2.f;
  button->changeAvatarOnPress = false;  // Screens swap faces themselves.
  return node;
}

Node Button(Node parent, std::string name, std::string_view hue, std::string_view caption, Vec2 size,
            std::string_view icon) {
  const Node button = PictureButton(parent, std::move(name), fmt::format("ui/button_{}", hue), size);
  const float lift = size.y * 0.06f;  // The face sits above the button's lip.
  const float margin = size.y * 0.26f, iconSize = icon.empty() ? 0 : size.y * 0.62f;
  if (!icon.empty()) {
    // At a height of 140 the icon is 86.8 wide with its centre at 72.5, so it ends near 116, about
    // where the caption's left margin of 114.5 begins.
    button.Face().Image("Icon", icon).Fit(iconSize, iconSize).Pin(Align::kLeft, margin * 0.8f + iconSize / 2, lift);
  }
  // A bottom margin of twice the lift and none at the top raises the caption's centre by exactly
  // the lift, level with the icon. Without an icon, the left and right margins are equal.
  button.Face()
      .Label("Caption", style::kTitle.WithSize(size.y * 0.45f), caption)
      .Fill(margin + iconSize * 0.9f, lift * 2, margin, 0);
  return button;
}

Node VideoButton(Node parent, std::string name, std::string_view caption, Vec2 size) {
  return Button(parent, std::move(name), "yellow", caption, size, "ui/icon_video");
}

Node RoundButton(Node parent, std::string name, std::string_view hue, std::string_view glyph) {
  const Node button = PictureButton(parent, std::move(name), fmt::format("ui/round_{}", hue), {112, 112});
  button.Face().Image("Glyph", fmt::format("ui/glyph_{}", glyph)).At(0, 5).Scale(0.9f);
  return button;
}

Node TileButton(Node parent, std::string name, std::string_view hue, std::string_view icon, std::string_view caption) {
  const Node button = PictureButton(parent, std::move(name), fmt::format("ui/tile_{}", hue), {176, 184});
  button.Face().Image("Icon", icon).Fit(128, 128).At(0, 14);
  // Wider than the tile's 176, so a long caption may reach 14 past either side.
  button.Face().Label("Caption", style::kCaption, caption).Size(204, 0).At(0, -88);
  return button;
}

Node NoticeDot(Node parent) {
  return parent.Image("Notice", "ui/dot").Pin(Align::kTopRight, -16, -14).Plays(Pulsing(1.18f, 0.9f)).Inactive();
}

}  // namespace korva::kit
