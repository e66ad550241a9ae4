// The house ads that take the whole screen: a food stall, with the streamer at its table.
#include "engine/skeleton/skeleton.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/services/ad_cards.h"
#include "scenes/services/commercial.h"

namespace korva::ads {
namespace {

// The cloth, the streamer, the pet and the dish's place at the mouth are all set by this;
// kDishPlace is not, and has to be moved by hand.
constexpr float kTableEdge = -290;  // From the middle of the screen.
constexpr float kControlsY = -84;   // From its top.
constexpr Vec2 kDishPlace{285, -330};
constexpr Vec2 kMainButtonSize{560, 150};

// What BuildStall hands back for its callers to finish: the view to bind buttons to, and the nodes
// that the video animates or fills.
struct Stall {
  Ref<AdView> view;
  Node screen, streamer, dish;
  Node foot;  // Where the main button goes.
};

void BuildAwning(Node screen, const Campaign& campaign) {
  const Node awning = screen.Image("Awning", "ads/awning").Tiled().Tint(campaign.accent);
  awning.Pivot(Align::kTop).Pin(Align::kTop, 0, 0).Size(1680, 210);  // Whole stripes, for the widest screen.
  awning.Image("Stripes", "ads/awning_stripes").Tiled().Fill();
}

// Builds the scene that poster and video share, from back to front: wall, rays and table first,
// then the figures, and the awning and words over them. It adds no buttons; those go on foot and
// screen afterwards.
Stall BuildStall(Node parent, std::string name, const Campaign& campaign) {
  Stall stall{.screen = parent.Group(std::move(name)).Fill()};
  const Node screen = stall.screen;
  stall.view = screen.Add<AdView>();

  Wall(screen, campaign).Fill(-8).Backdrop();
  Rays(screen, 1900).At(0, 100);
  // The last inset is the top one. With the upper anchor brought down to half height on the next
  // line, the cloth's edge lies 290 below the middle on a screen of any height.
  const Node table = screen.Group("Table").Fill(-8, -8, -8, -kTableEdge);
  table->anchorMax.y = 0.5f;
  Tablecloth(table, campaign);
  stall.streamer = Streamer(screen, campaign, "Cute").At(0, kTableEdge);
  Pet(screen, campaign).At(-350, kTableEdge - 170);
  // Beside the dish and not under it as a child, so it stays on the table when the video lifts the
  // dish.
  screen.Image("Shadow", "ui/shadow").Size(480, 110).At(kDishPlace.x, kDishPlace.y - 165);
  // Popping in changes just the scale, so it does not clash with the video, which moves the dish
  // by its position.
  stall.dish = PoppingIn(Dish(screen, campaign, 400).At(kDishPlace.x, kDishPlace.y), 0.1f);
  PoppingIn(Sticker(screen, campaign).At(400, 10), 0.3f);
  BuildAwning(screen, campaign);
  Tag(screen).Scale(1.4f).Pin(Align::kTopLeft, 90, kControlsY);

  // On a taller screen the words spread out a little.
  const Node headline = screen.Label("Headline", style::kHeadline.WithSize(108), campaign.headline);
  PoppingIn(headline.Size(980, 0).Pin({0.5f, 0.72f}, 0, 240).Angle(2), 0);
  const Node card = screen.Image("Blurb", "ui/card").Size(980, 190).Pin({0.5f, 0.32f}, 0, -290);
  card.Label("Name", style::kNumber.WithSize(56).WithColor(campaign.accent), campaign.dishName).Size(900, 0).At(0, 38);
  card.Label("Line", style::kBody.WithSize(44), campaign.line).Size(900, 0).At(0, -30);
  stall.foot = screen.Group("Foot").Pin({0.5f, 0.24f}, 0, -342);
  return stall;
}

// Serves both "AdClose" and "AdDone": each calls Close, and they differ in name and looks.
Node CornerButton(Node parent, Ref<AdView> view, std::string name, std::string_view hue, std::string_view glyph) {
  const Node button = kit::RoundButton(parent, std::move(name), hue, glyph);
  return button.Pin(Align::kTopRight, -86, kControlsY).OnPress(view, &AdView::Close);
}

Node StatusPill(Node parent, std::string_view text) {
  const Node pill = parent.Image("Status", "ui/pill").Size(500, 104).Pin(Align::kTop, 0, kControlsY);
  pill.Image("Gift", "ui/icon_gift").Fit(116, 116).Pin(Align::kLeft, 34, 6).Angle(8);
  pill.Label("Text", style::kNumber.WithSize(46), text).Fill(104, 0, 30, 0);
  return pill;
}

void BuildCountdown(Node playing, AdView& view) {
  const Node pill = StatusPill(playing, "Reward in");
  // Fits the text anew, with 110 free on the right for the ring where StatusPill leaves 30. The
  // label is found by its name, so the two must agree.
  pill.Child("Text").Fill(104, 0, 110, 0);
  const Node ring = pill.Image("Ring", "ads/ring").Tint(style::kBlush).Pin(Align::kRight, -72, 0);
  // The same ring in a stronger colour over the pale one; its radial fill is what shows the
  // progress.
  view.progress = ring.Image("Played", "ads/ring").Tint(style::kPink);
  view.progress->type = Image::Type::Filled;
  view.progress->fillMethod = Image::FillMethod::Radial;
  view.txtCountdown = ring.Label("AdCountdown", style::kNumber.WithSize(44));
}

}  // namespace

Ref<AdView> BuildPoster(Node parent, const Campaign& campaign) {
  const Stall stall = BuildStall(parent, "PosterAd", campaign);
  // Spans -480 to -160, and the main button -90 to 470, so 70 stay free between them.
  LikeButton(stall.foot, stall.view, {320, 130}).At(-320, 0);
  const Node onward = kit::Button(stall.foot, "AdContinue", "pink", "Continue", kMainButtonSize).At(190, 0);
  Pulsing(onward).OnPress(stall.view, &AdView::Close);
  CornerButton(stall.screen, stall.view, "AdClose", "red", "close");
  return stall.view;
}

// Adds to the stall the eating scene and two sets of controls, one for while the video plays and
// one for after it has paid.
Ref<AdView> BuildVideo(Node parent, const Campaign& campaign) {
  const Stall stall = BuildStall(parent, "VideoAd", campaign);
  const Ref<AdView> view = stall.view;

  const auto commercial = stall.screen.Add<Commercial>();
  commercial->streamer = stall.streamer;
  commercial->dish = stall.dish;
  // Copied, so the scene does not depend on the campaign later.
  commercial->dishSteps = campaign.dishSteps;
  commercial->onTable = kDishPlace;
  // Comes to (40, -100), so a bite carries the dish 245 to the left and 230 up.
  commercial->atMouth = {40, kTableEdge + 190};
  view->onPlayed.Add(commercial, &Commercial::Seek);

  const Node like = LikeButton(stall.foot, view, {360, 140});
  // The countdown and the close button hang under this group and are switched with it. The like
  // button does not, which is why the handler below turns it off.
  view->whilePlaying = stall.screen.Group("Playing").Fill();
  BuildCountdown(view->whilePlaying, *view);
  CornerButton(view->whilePlaying, view, "AdClose", "red", "close");

  const Node collect = kit::Button(stall.foot, "AdCollect", "green", "Collect", kMainButtonSize, "ui/icon_gift");
  // Built at the same spot as the like button and kept inactive, so the two do not overlap until
  // they are swapped.
  Pulsing(collect).OnPress(view, &AdView::Close).Inactive();
  view->oncePaid = stall.screen.Group("Paid").Fill();
  StatusPill(view->oncePaid, "Reward earned!");
  CornerButton(view->oncePaid, view, "AdDone", "green", "check");
  // Runs beside whatever the view does with its groups, and trades the like button for Collect in
  // the foot.
  view->onPaid.Add(view, [like, collect] {
    like->SetActive(false);
    collect->SetActive(true);
  });
  return view;
}

// Uses the same AdView as the ads but needs no campaign. The shade catches presses around the
// card, so the form is left by one of its two buttons: Accept for yes, Close for no.
Ref<AdView> BuildConsentForm(Node parent) {
  const Node screen = parent.Group("ConsentForm").Fill();
  const auto view = screen.Add<AdView>();
  screen.Image("Shade", "ui/white").Fill(-8).Tint(style::kShade).CatchPresses();

  const Node card = kit::Card(screen, {900, 1120}, "Your privacy");
  card.Image("Mascot", "ads/cookie").At(0, 300);
  card.Label("Question", style::kNumber, "May we show you ads?").At(0, 100);
  card.Label(
          "Details", style::kBody.WithSize(40),
          "Videos earn you rewards, and nothing about you leaves this device. Your choice applies at the next start.")
      .Wrap(740, 230)
      .At(0, -70);
  kit::Button(card, "AdAccept", "green", "Yes, please", {560, 140}).At(0, -280).OnPress(view, &AdView::Accept);
  kit::Button(card, "AdClose", "grey", "No, thanks", {440, 112}).At(0, -425).OnPress(view, &AdView::Close);
  return view;
}

}  // namespace korva::ads
