/*
 * Watches the chat of the home page and of a live show: when lines come and go, what becomes of
 * typed text, and where the bubbles lie. The tests type or wait in a running show and then read
 * the newest line, so each check depends on the chat having had time to add it. Typed text is
 * compared with its plain form, which shows whether any markup was taken as such. Wording with a
 * player's name is checked directly on the feed.
 */
#include "engine/core/toolchain.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/task_controller.h"
#include "game/live/ui_chat_item.h"
#include "game/live/ui_live_stream.h"
#include "show.h"

namespace korva {
namespace {

// Gathered anew at each call, because the feed adds and destroys lines as time passes. The last
// entry is read as the newest line.
std::vector<Ref<UIChatItem>> Lines(Show& game, std::string_view chat) {
  return game.Find(chat)->FindAllInChildren<UIChatItem>();
}

TEST(FanPage, GreetsFirstAndBringsTheRequestWithTheEighthLine) {
  Show game({.day = 3});
  const auto feed = game.Find<UILiveStream>("Home/Stream");
  game.Tap("GoLive");
  game.Wait(1.1f);
  const auto first = Lines(game, "Home/Stream/Chat");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(ranges::count(feed->liveStartGreetings, first[0]->txtChat->PlainText()), 1);

  // 11.3 seconds after the tap the feed is full, its first line has been destroyed and the request
  // is still held back. One second more brings it.
  game.Wait(10.2f);
  EXPECT_EQ(std::ssize(Lines(game, "Home/Stream/Chat")), feed->maxChatFieldCount);
  EXPECT_FALSE(first[0]);
  EXPECT_FALSE(game.IsVisible("Home/Request") || game.CanTap("Start"));
  game.Wait(1);
  const LivestreamTask& request = TaskController::Instance()->CurrentLiveStreamTask();
  EXPECT_TRUE(game.Shows(request.OrdererName + "'s Mission") && game.Shows(request.OrderText));

  game.Tap("Start");
  game.Wait(2);
  EXPECT_TRUE(Lines(game, "Home/Stream/Chat").empty());
}

TEST(Chat, WhatThePlayerTypesShowsLiterallyAndStaysInItsBubble) {
  Show game({.day = 3});
  game.Start(Slices(6), TaskType::LiveSushiMaking);
  const std::string words = "as many words as the field takes, which wrap onto a 2nd line";
  // The first text looks like markup, whole and cut off. The sixty wide letters offer no space to
  // break at, and the sentence wraps between its words.
  for (const std::string& typed : {std::string("<b>hi</b> <sprite=3> &lt; <color="), std::string(60, 'W'), words}) {
    game.Tap("Live/Stream/ChatField/Input");
    game.Type(typed);
    game.Wait(1.5f);
    Text& text = *Lines(game, "Live/Stream/Chat").back()->txtChat;
    EXPECT_EQ(text.PlainText(), typed);
    // The laid-out text is measured against its own box, so a line that runs out of the bubble
    // fails in either direction.
    EXPECT_LE(text.ShownLayout().Extent().x, text.object()->Size().x);
    EXPECT_LE(text.ShownLayout().Extent().y, text.object()->Size().y);
  }
}

TEST(Chat, ALineWithNothingVisibleIsDropped) {
  Show game({.day = 3});
  game.Start(Slices(6), TaskType::LiveSushiMaking);
  const SpriteRef player = game.Find<UILiveStream>("Live/Stream")->playerAvatarSprite;
  // The lines to be dropped come first, while the chat holds no player line that could be taken
  // for one of them.
  const struct {
    const char* typed;
    bool isShown;
  } cases[]{
      {" ", false},
      {"\u200B\u200B\u200B", false},        // Zero-width spaces.
      {"\u2060\uFEFF\u200D\u200C", false},  // Joiners and word joiners.
      {"\u202E\u2066\u200F\u00AD", false},  // Direction marks, and a soft hyphen.
      {"\u00A0\u3000\u2003\u205F", false},  // Spaces of other widths.
      {"\U000E0041\uFE0F\u034F", false},    // A tag, a variation selector, a grapheme joiner.
      {"\u3164\u2800", false},              // A Hangul filler and a blank braille cell.
      {"\u200Bok\u200B", true},
      {"\u00A0\u00E9", true},
      {"\U0001F44D", true},
  };
  for (const auto& [typed, isShown] : cases) {
    game.Tap("Live/Stream/ChatField/Input");
    game.Type(typed);
    game.Wait(1.5f);
    const UIChatItem& line = *Lines(game, "Live/Stream/Chat").back();
    // When the typed line is dropped, the newest one is still a fan's, with another avatar and
    // other words.
    EXPECT_EQ(line.avatar->sprite == player, isShown) << testing::PrintToString(typed);
    EXPECT_EQ(line.txtChat->PlainText() == typed, isShown) << testing::PrintToString(typed);
  }
}

TEST(Chat, AFanLineTakesAnyPlayerNameLiterallyAndHalfTheTimeAnEmoji) {
  Show game({});
  const auto feed = game.Find<UILiveStream>("Home/Stream");
  // The name holds a closing tag and the placeholder itself. Its bracket must be escaped, and the
  // inserted placeholder must not be replaced a second time.
  SavedGame().PlayerName = "</b>[character]";
  const std::string name = "<b><color=#FFC642>&lt;/b>[character]</color></b>";
  int emoji = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string line = feed->RefineChatString("[character] & [character]");
    ASSERT_TRUE(line.starts_with(name + " & " + name)) << line;
    emoji += line.find(" <sprite=") != std::string::npos;
  }
  // With about even chances the count strays by some 16 in 1000 draws, so 50 is roughly three
  // times that.
  EXPECT_NEAR(emoji, 490, 50);
}

TEST(Chat, NeverHidesHerMouthOrTheFoodAtAnyShape) {
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(720, 960)}) {
    for (const bool isOnPlate : {true, false}) {
      Show game({.day = 3, .size = size});
      isOnPlate
          ? game.Start(Slices(6), TaskType::LiveSushiMaking)
          : game.Start(std::vector(4, FirstFood(FoodOrigin::Ship, FoodInteraction::Drink)), TaskType::FoodShipping);
      // Measured once, before the frames run, as the foods are not touched during this test.
      std::vector<Rect> uncovered{game.Find("Mouth")->WorldRect()};
      for (const auto& food : game.foods) uncovered.push_back(food->avatar->object()->WorldRect());
      // The step stands in the loop's last clause, so the bubbles are checked in the starting
      // frame and then after each step.
      for (int frame = 0; frame < 600; ++frame, game.Step()) {
        for (const auto& line : Lines(game, "Live/Stream/Chat")) {
          // The text's parent is the bubble, which is larger than the words and is what would
          // cover something.
          const Rect bubble = ObjectRef(line->txtChat)->parent()->WorldRect();
          ASSERT_TRUE(ranges::none_of(uncovered, [&](const Rect& each) { return bubble.Overlaps(each); }))
              << size.x << " x " << size.y << (isOnPlate ? ", on the plate" : ", on the table");
        }
      }
    }
  }
}

}  // namespace
}  // namespace korva
