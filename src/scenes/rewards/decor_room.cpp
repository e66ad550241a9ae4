// The decor room: her room above, and below it a drawer with the five tabs and the grid of items.
#include "engine/input/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/rewards/collection_deco.h"
#include "game/rewards/collection_deco_item.h"
#include "game/rewards/collection_decor_tab_button.h"
#include "game/rewards/collection_room.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/shown_while.h"
#include "scenes/shell/room.h"
#include "scenes/tables/decor_table.h"

namespace korva {
namespace {

// The table's edge hangs from a line across the screen, so that the wall and the drawer share a tall screen's height.
constexpr float kDividingLine = 0.6f, kTableEdgeDrop = 200, kDrawerDrop = kTableEdgeDrop + 280;
// Applies to the whole room, so any distance inside it must be multiplied by this before it is
// compared with one on the screen.
constexpr float kRoomScale = 0.86f;
constexpr Vec2 kCell{328, 396};
// A button spans 22 to 118 above the cell's lower edge, which keeps it 8 below the picture's
// window at 126.
constexpr float kButtonHeight = 96, kButtonRowY = 70;
// Indexed by ItemType and by the DecoID of a table row, so the order must agree with both. Its
// length also sets the number of slots in the room.
constexpr const char* kCategoryNames[] = {"Outfit", "Wall", "Table", "Food", "Pet"};

// What stands in the buttons' place on an item that has none.
Node Status(Node row, std::string name, std::string_view icon, std::string_view text, Color color) {
  const Node status = row.Image(std::move(name), "ui/pill_flat").Size(288, 84).Tint(color);
  status.Image("Icon", icon).Fit(68, 68).Pin(Align::kLeft, 48, 1);
  status.Label("Text", style::kNumber.WithSize(38), text).Fill(88, 0, 22, 0);
  return status;
}

// The drawer's template for one item. It isn't told the category, so it builds a picture, a
// skeleton, all the buttons and all the status pills, and leaves the choice among them to
// CollectionDecoItem. `grid` must lie inside a ScrollView, which the buttons look up.
Ref<CollectionDecoItem> BuildItem(Node grid) {
  const Node cell = kit::PictureButton(grid, "Item", "ui/card", kCell), face = cell.Face();
  const auto item = cell.Add<CollectionDecoItem>();
  item->buttonScript = cell.OnPress(item, &CollectionDecoItem::OnSelect);
  const Node window = face.Image("Window", "ui/box_flat").Fill(20, 126, 20, 20).Tint(Color::Hex(0xFFEEF0));
  item->avatar = window.Image("Picture").Fit(264, 228);
  item->avatarAnim =
      kit::CanvasSkeleton(window.Group("Stand").Pin(Align::kBottom, 0, 16).Scale(0.95f), "Preview", "character");
  item->highlight = face.Image("Highlight", "ui/highlight").Fill(-24);

  const Node row = cell.Group("Buttons", {kCell.x, kButtonHeight}).Pin(Align::kBottom, 0, kButtonRowY).Row(6);
  const Node buy = kit::Button(row, "Buy", "green", "", {186, kButtonHeight}, "ui/coin").Shown();
  // The kit makes the icon, and it is fetched again by name to be resized. It then reaches from 13
  // to 67, hence the caption's left inset of 66.
  buy.Face().Child("Icon").Fit(54, 54).Pin(Align::kLeft, 40, 6);
  item->txtCost = buy.Caption().Fill(66, 12, 16, 0);
  item->btnPurchaseCanvasGroup = buy;
  item->btnPurchase = buy.OnPress(item, &CollectionDecoItem::OnPurchase);
  const Node video = kit::PictureButton(row, "Video", "ui/button_yellow", {104, kButtonHeight});
  video.Face().Image("Icon", "ui/icon_video").Fit(64, 64).At(0, 6);
  item->btnWatchAds = video.OnPress(item, &CollectionDecoItem::WatchAds);
  item->btnUse = kit::Button(row, "Use", "blue", "Use", {250, kButtonHeight}).OnPress(item, &CollectionDecoItem::OnUse);
  for (Node button : {item->btnPurchase, item->btnWatchAds, item->btnUse}) {
    button.Get<UIButton>()->draggableRoot = grid->FindInParents<ScrollView>();
  }

  item->select = Status(row, "InUse", "ui/icon_check", "In use", Color::Hex(0xDDF3CF));
  item->loginRewardMark = Status(row, "LoginMark", "ui/icon_calendar", "Login gift", Color::Hex(0xEADDFC));
  const Node lock = Status(row, "DayLock", "ui/icon_lock", "", Color::Hex(0xEFE7E2));
  item->dayLock = lock;
  // Found by the name that Status gives its label, so the two must stay the same.
  item->txtUnlockDay = lock.Child("Text");
  return item;
}

// A tap on something in the room brings up its category. `area` is measured from the middle of the table's edge.
void BuildSlot(Ref<CollectionRoom> room, Node parent, ItemType category, Rect area, Ref<Image> picture = {}) {
  const int id = static_cast<int>(category);
  const Node node = parent.Image(std::string(kCategoryNames[id]) + "Slot").CatchPresses();
  // The area's corners become a size and a centre. For the food, {-525, -135} to {-225, 125} gives
  // 300 by 260 around {-375, -5}, and the table's edge height is then added to y.
  node.Size(area.Size().x, area.Size().y).At(area.Center().x, kTableEdgeY + area.Center().y);
  // The list must already have its full size, since at() throws on a missing place.
  const auto slot = room->collectionDecors.at(id) = node.Add<CollectionDeco>();
  slot->avatar = picture;
  node.Add<PointerEvents>()->onClick.Add(slot, &CollectionDeco::OnSelect);

  // The cap keeps the burst of a very wide slot on a normal screen: the wall, 1800 wide, gets 540
  // + 80 = 620 instead of 980, while the outfit, 580 wide, gets 370.
  const float reach = std::min(area.Size().x, 1080.f) / 2 + 80;
  slot->eNewAsset = kit::Sounding(kit::SparkleBurst(node, "Sparkles", reach), "purchase");
  // She is delighted with anything new.
  const Action chime = slot->eNewAsset->onPlay;
  slot->eNewAsset->onPlay = {
      slot, [slot, chime] {
        chime();
        // The callback at the end of "Happy" brings her back to "Idle".
        Character().PlayAnim("Happy", false, true, 0, {slot, [] { Character().PlayAnim("Idle", true, true); }});
      }};
}

void BuildPicture(Ref<CollectionRoom> room, Node screen) {
  // Cancels the room's own scale, so that the table's edge lands exactly 200 below the dividing
  // line: the edge lies at kTableEdgeY * 0.86 within the scaled room, and the same amount is taken
  // off here.
  const Node place = screen.Group("Picture")
                         .Pin({0.5f, kDividingLine}, 0, -kTableEdgeDrop - kTableEdgeY * kRoomScale)
                         .Scale(kRoomScale);
  const Room parts = BuildRoom(place);
  parts.wall.Scale(1 / kRoomScale).Backdrop();  // At its own size, it fills the widest screen.
  room->characterPlace = parts.characterPlace;
  // Must come before the slots, which write to their places by category.
  room->collectionDecors.resize(std::size(kCategoryNames));
  // Wall and table come first because the smaller areas overlap them and must lie on top to get
  // the tap. Food and pet follow the outfit for the same reason: the food's area reaches x = -225,
  // inside the outfit's, which starts at -290.
  BuildSlot(room, place, ItemType::DecorWall, {{-900, 0}, {900, 1500}}, parts.wall);
  BuildSlot(room, place, ItemType::DecorTable, {{-900, -400}, {900, 0}}, parts.table);
  BuildSlot(room, place, ItemType::Skin, {{-290, -20}, {290, 860}});
  BuildSlot(room, place, ItemType::DecorFood, {{-525, -135}, {-225, 125}}, parts.ornament);
  BuildSlot(room, place, ItemType::Pet, {{245, -70}, {525, 260}});
}

// Makes one tab for each row of the decor table, in the table's order. The row's DecoID, not its
// position, gives the tab its name and ID.
void BuildTabs(CollectionRoom& room, Node drawer) {
  const Node row = drawer.Group("Tabs", {1000, 170}).Pin(Align::kTop, 0, 71).Row(4);
  for (const auto& category : ReadDecor(TableEntry("decor"))) {
    const Node button =
        kit::PictureButton(row, std::string(kCategoryNames[category->DecoID]) + "Tab", "rewards/tab_off", {184, 170});
    button.Face().Image("Icon", category->AvatarOn).Fit(112, 112).At(0, -1);
    const auto tab = room.decorTabs.emplace_back(button.Add<CollectionDecorTabButton>());
    tab->ID = category->DecoID;
    tab->icon = button.Face();
    tab->iconOn = Assets::Sprite("rewards/tab_on");
    // Taken from the face while it still has the picture it was built with, so tab_off is named
    // only once.
    tab->iconOff = tab->icon->sprite;
    tab->notice = kit::NoticeDot(button.Face()).At(-24, -28);
    button.OnPress(tab, &CollectionDecorTabButton::OnSelect);
  }
}

void BuildDrawer(CollectionRoom& room, Node screen) {
  const Node drawer = screen.Image("Drawer", "rewards/drawer").Fill(-14, -4, -14, kDrawerDrop).CatchPresses();
  // Moves only the top anchor; the inset of 480 then counts from the dividing line. On a screen
  // 2000 high the line is at 1200, the table's edge at 1000 and the drawer's top at 720.
  drawer->anchorMax.y = kDividingLine;
  const kit::List list = kit::GridList(drawer, "Items", 0, kCell, {20, 20});
  // The side insets of 14 undo the drawer's overhang, so the list ends at the screen's edges.
  room.scrollRect = list.view.Fill(14, 0, 14, 34);
  room.collectionDecorItemGrid = list.content;
  room.decorItemPrefab = BuildItem;
  BuildTabs(room, drawer);
}

}  // namespace

void BuildDecorRoom(GameScene& scene) {
  // Kept apart from the drawer's screen so as not to share its fade, and made first so as to lie
  // under it.
  const Node scenery = scene.screens.Group("DecorScenery").Fill();
  const Node screen = scene.screens.Group("DecorRoom").Fill().Hidden();
  const auto room = scene.hub->decorUI = screen.Add<CollectionRoom>();
  // Set before the picture is built, because the condition that shows the scenery reads this
  // group. It tests blocksRaycasts, which is either on or off, so the room comes and goes at once
  // while the drawer fades.
  room->canvasGroup = screen;
  room->uiToToggles = scene.homeControls;
  // Only the drawer fades. Her room is larger on Home, and one fading into the other would be seen double.
  BuildPicture(room, kit::ShownWhile(scenery, [room] { return room->canvasGroup->blocksRaycasts; }));
  BuildDrawer(*room, screen);
  kit::ScreenCloseButton(screen).OnPress(room, &CollectionRoom::Hide);
}

}  // namespace korva
