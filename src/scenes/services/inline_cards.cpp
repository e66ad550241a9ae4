// The house ads that share the screen with the game. They keep fairly still, so as not to pull the eye from it.
#include "engine/ui/rect_mask.h"
#include "scenes/kit/buttons.h"
#include "scenes/services/ad_cards.h"
#include "sdk/local/house_ads.h"

namespace korva::ads {
namespace {

// Builds the house ads that stay on screen beside the game: a banner, a rectangle, and a banner
// with a rectangle that folds away. Each Build function makes a node of a fixed size, puts an
// AdView on it and returns that view. DrawRectangle is shared: BuildRectangle draws on the view's
// own node, while BuildCollapsibleBanner draws on a card hung from a finished banner, which is why
// the card and the view are passed separately.
void DrawRectangle(Node card, Ref<AdView> view, const Campaign& campaign) {
  constexpr float kFrameWidth = 17, kTableHeight = 172;
  const Node picture = card.Group("Picture").Fill(kFrameWidth);
  picture.Add<RectMask>();
  Wall(picture, campaign);
  Rays(picture, 900).At(-150, 0);
  Streamer(picture, campaign, "Cute").Scale(0.4f).At(-180, -140);
  Tablecloth(picture.Group("Table").Pivot(Align::kBottom).Pin(Align::kBottom, 0, 0).FillWidth(kTableHeight), campaign,
             0.6f);
  Dish(picture, campaign, 310).At(170, -8);
  picture.Label("Headline", style::kTitle, campaign.headline).Size(560, 0).At(44, 246);

  const Node blurb = picture.Image("Blurb", "ads/banner").Size(430, 116).At(-126, -224);
  blurb.Label("Line", style::kSmall.WithSize(33), campaign.line).Wrap(400, 100);
  // The frame fills the card and takes its presses, so what is added after it, the like button and
  // the tag, stays on top and in reach.
  card.Image("Frame", "ads/frame").Fill().CatchPresses();
  LikeButton(card, view, {244, 112}).At(222, -224);
  Tag(card).Pin(Align::kTopLeft, 70, -58);
}

}  // namespace

Ref<AdView> BuildBanner(Node parent, const Campaign& campaign) {
  const Node banner = parent.Group("BannerAd", HouseAds::kBannerSize);
  const auto view = banner.Add<AdView>();
  view->background = banner.Image("Back", "ads/banner").Fill().CatchPresses();

  const Node patch = banner.Image("Patch", "ui/box_flat").Size(150, 101).Pin(Align::kLeft, 87, 0).Tint(campaign.color);
  Dish(patch, campaign, 124).At(0, 4);
  // The patch is 150 wide around x = 87, so it ends at 162; the words start at 178, 16 further on.
  const Node words = banner.Group("Words").Fill(178, 0, 16, 0);
  const TextStyle headlineStyle = style::kNumber.WithSize(42).WithColor(campaign.accent);
  // The 90 kept free on the right is for the tag in that corner.
  words.Label("Headline", headlineStyle, campaign.headline).Aligned(Align::kLeft).Fill(0, 56, 90, 10);
  words.Label("Line", style::kSmall.WithSize(32), campaign.line).Aligned(Align::kLeft).Fill(0, 14, 0, 64);
  Tag(banner).Pin(Align::kTopRight, -54, -39);
  return view;
}

Ref<AdView> BuildRectangle(Node parent, const Campaign& campaign) {
  const Node card = parent.Group("RectangleAd", HouseAds::kRectangleSize);
  const auto view = card.Add<AdView>();
  DrawRectangle(card, view, campaign);
  return view;
}

Ref<AdView> BuildCollapsibleBanner(Node parent, const Campaign& campaign) {
  const Ref<AdView> view = BuildBanner(parent, campaign);
  // The view sits on the banner's node, so this card is the banner's child and goes away with it.
  // Its bottom edge stands 8 above the banner's top edge, so it opens upwards.
  const Node card = Node(view).Group("Expanded", HouseAds::kRectangleSize).Pivot(Align::kBottom).Pin(Align::kTop, 0, 8);
  DrawRectangle(card, view, campaign);
  const Node fold = kit::RoundButton(card, "AdCollapse", "blue", "back").Pin(Align::kTopRight, -10, 0);
  fold.Face().Child("Glyph").Angle(90);
  // Folding hides only the card; the banner below it and the shared view stay.
  fold.OnPress(view, [card] { card->SetActive(false); });
  return view;
}

}  // namespace korva::ads
