/*
 * Lays out texts and checks which letters end up on which line, at what size and from which face,
 * then follows the glyphs into their images and the cache. LaidOut sets a text and fits it to a
 * box, Shown turns the lines back into a string, and the glyph ids found in a layout feed
 * Typeface::Rasterize and GlyphCache::Get. Frames are stepped between cache requests, since what
 * the cache keeps depends on how lately it was asked for.
 */
#include "engine/text/text_layout.h"

#include <set>
#include "engine/core/toolchain.h"

#include "engine/core/random.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"
#include "support/app_test.h"

namespace korva {
namespace {

using TextLayoutTest = AppTest;

// A box side of 0 sets no limit that way, so {0, 0} keeps the text at its full size of 40;
// otherwise it may shrink as far as 20.
TextLayout LaidOut(std::string_view text, Vec2 box, bool wraps, TextOverflow overflow = TextOverflow::Shrink) {
  TextLayout layout;
  layout.SetText(text, true, false);
  layout.Fit({.box = box, .size = 40, .minSize = 20, .wraps = wraps, .overflow = overflow});
  return layout;
}

// The lines, with a bar between them.
std::string Shown(const TextLayout& layout) {
  std::string shown;
  for (const auto& line : layout.lines()) {
    // The address tells the first line from the others, so that an empty line still gets its bar.
    if (&line != layout.lines().data()) shown += '|';
    for (const Glyph& glyph : layout.GlyphsOf(line)) Utf8::Append(shown, glyph.letter.code);
  }
  return shown;
}

TEST_F(TextLayoutTest, TagsStyleLettersAndAnythingElseShowsAsWritten) {
  std::vector<Letter> letters;
  // Colours nest: closing the green one brings back red for c. The two closing tags at the end
  // have nothing to close and vanish, which leaves a, b, c, d and the sprite.
  Markup::Parse("<b><color=#FF0000>a<color=#00ff00>b</color>c</color></b>d<sprite=12></b></color>", true, letters);
  ASSERT_EQ(letters.size(), 5);
  EXPECT_EQ(letters[1].color, Color::Hex(0x00FF00));
  EXPECT_EQ(letters[2].color, Color::Hex(0xFF0000));
  EXPECT_TRUE(letters[2].isBold);
  EXPECT_FALSE(letters[3].isBold || letters[3].color);
  EXPECT_EQ(letters[4].sprite, 12);

  // Too few digits, a negative number, one too large for an int and a tag without an end all stay
  // plain text.
  for (const char* literal : {"I <3 R&B", "<color=#12>", "<sprite=-1>", "<sprite=99999999999>", "<color=#"}) {
    EXPECT_EQ(Shown(LaidOut(literal, {0, 0}, false)), literal);
  }
  // Unescaped, the tags in here would be taken as markup and the letters would not come back as
  // typed.
  const std::string typed = "</color><b>&lt;<sprite=0> Привет";
  EXPECT_EQ(Shown(LaidOut(Markup::Escape(typed), {0, 0}, false)), typed);
  // The control character and the carriage return vanish and the tab becomes a space. An overlong
  // form, a surrogate and a sequence cut short are three bad sequences, and three replacement
  // marks appear.
  EXPECT_EQ(Shown(LaidOut("a\x01\r\tb\xC0\xAF\xED\xA0\x80\xE2\x82", {0, 0}, false)), "a b���");
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenCuts) {
  // A box 50 high holds one line at 40, so the second case shrinks where the first wraps. A word
  // slightly too wide shrinks the text, while the long run of m is broken at full size. Hebrew is
  // listed as drawn, left to right, and so appears reversed.
  const struct {
    const char* text;
    Vec2 box;
    bool wraps;
    const char* shown;
    bool isShrunk;
  } cases[] = {
      {"salmon and rice\n\nyum", {250, 0}, true, "salmon and|rice||yum", false},
      {"salmon and rice", {250, 50}, true, "salmon and rice", true},
      {"salmon and rice", {250, 0}, false, "salmon and rice", true},
      {"a watermelon", {180, 200}, true, "a|watermelon", true},
      {"mmmmmmmmmmmm", {160, 200}, true, "mmmm|mmmm|mmmm", false},
      {"salmon and rice", {100, 50}, false, "salmon…", true},
      {"one\ntwo\nthree", {200, 50}, false, "one|two…", true},
      {"say שלום לך now", {0, 0}, false, "say ךל םולש now", false},
  };
  for (const auto& each : cases) {
    const TextLayout layout = LaidOut(each.text, each.box, each.wraps);
    EXPECT_EQ(Shown(layout), each.shown);
    EXPECT_EQ(layout.fontSize() < 40, each.isShrunk) << each.text;
  }
  // KeepEnd drops letters from the front and adds no ellipsis.
  EXPECT_EQ(Shown(LaidOut("salmon and rice", {80, 50}, false, TextOverflow::KeepEnd)), "rice");
}

TEST_F(TextLayoutTest, AnyBytesStayInsideTheBox) {
  RandomStream random(1);
  for (int round = 0; round < 200; ++round) {
    // The first two rounds take a million letters, once without wrapping and once with; the others
    // take up to 200 random bytes, most of which are not valid UTF-8.
    std::string text(round < 2 ? 1'000'000 : random.Range(0, 200), 'W');
    if (round >= 2) ranges::generate(text, [&] { return random.Range(0, 256); });
    const Vec2 box{random.Range(60.f, 600.f), random.Range(20.f, 300.f)};
    const TextLayout layout = LaidOut(text, box, round % 2);
    EXPECT_LE(layout.Extent().x, box.x + 0.1f);
    // The spacing that one line adds beyond its font size may reach past the box, so it is taken
    // off the height first.
    EXPECT_LE(layout.Extent().y - (Typeface::kLineHeight - 1) * layout.fontSize(), box.y + 0.1f);
  }
}

TEST_F(TextLayoutTest, GrowingAGlyphFillsItsHoleAndGlyphPagesAreBounded) {
  const TextLayout layout = LaidOut("o", {0, 0}, false);
  const GlyphId o = layout.GlyphsOf(layout.lines()[0])[0].id;
  const auto middle = [](const GlyphImage& image) {
    return image.coverage[image.size.y / 2 * image.size.x + image.size.x / 2];
  };
  // A growth of 0.5 leaves the hole of the o open, and one of 12 closes it from all sides.
  EXPECT_EQ(middle(Typeface::Rasterize(o, 40, 0, 0.5f)), 0);
  EXPECT_EQ(middle(Typeface::Rasterize(o, 40, 0, 12)), 255);

  int mostPages = 0;
  for (int i = 0; i < 300; ++i) {
    Step();
    // Each pass asks for a new size, from 256 down to 218.625, so no picture can be reused. Fewer
    // than 300 pictures at the end on a single page means that old ones were dropped.
    ASSERT_TRUE(GlyphCache::Get({o, 256 - i / 8.f, 0, 1}).page);
    mostPages = std::max(mostPages, GlyphCache::PageCount());
  }
  EXPECT_LT(GlyphCache::PictureCount(), 300);
  EXPECT_EQ(mostPages, 1);
}

// Growing is even all round, at sharp corners too: whatever lies within the growth of the glyph's ink is covered.
TEST_F(TextLayoutTest, AGrownGlyphCoversAllWithinItsGrowth) {
  const TextLayout layout = LaidOut("W4@k", {0, 0}, false);
  for (const Glyph& glyph : layout.GlyphsOf(layout.lines()[0])) {
    for (const float growth : {2.f, 9.f, 24.f}) {
      SCOPED_TRACE(fmt::format("{} grown by {}", static_cast<char>(glyph.letter.code), growth));
      const GlyphImage ink = Typeface::Rasterize(glyph.id, 90, 0, 0),
                       grown = Typeface::Rasterize(glyph.id, 90, 0, growth);
      const auto at = [](const GlyphImage& image, Vec2i pixel) {  // From the pen, y up.
        // Both images have their own corner, so a pixel counted from the pen names the same spot
        // in each. Rows are stored from the top, hence the flip below, and outside the image
        // nothing is covered.
        const Vec2i in = pixel - image.corner;
        const bool isInside = in.x >= 0 && in.y >= 0 && in.x < image.size.x && in.y < image.size.y;
        return isInside ? image.coverage[(image.size.y - 1 - in.y) * image.size.x + in.x] : 0;
      };
      // The 1.5 pixels taken off leave room for the soft edge. Growths of 2, 9 and 24 give a reach
      // of 0, 7 and 22, so the smallest checks just the ink itself.
      const int reach = static_cast<int>(growth - 1.5f);
      int uncovered = 0;
      for (int y = 0; y < ink.size.y; ++y) {
        for (int x = 0; x < ink.size.x; ++x) {
          const Vec2i inked = ink.corner + Vec2i(x, y);
          // Partly covered edge pixels are no sure ink, so discs are drawn around full ones alone.
          if (at(ink, inked) < 255) continue;
          for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
              if (dx * dx + dy * dy <= reach * reach && at(grown, inked + Vec2i(dx, dy)) < 255) ++uncovered;
            }
          }
        }
      }
      EXPECT_EQ(uncovered, 0);
    }
  }
}

// A page started afresh fills again from the images already made, and only so many of those are kept: the ones asked
// for least lately go first.
TEST_F(TextLayoutTest, AGlyphIsRasterisedOnceUntilItIsForgotten) {
  const TextLayout layout = LaidOut("o", {0, 0}, false);
  const GlyphId o = layout.GlyphsOf(layout.lines()[0])[0].id;
  const GlyphCache::Picture first = GlyphCache::Get({o, 40, 0, 1});
  const int rasterized = GlyphCache::RasterizedCount();
  int pictures = GlyphCache::PictureCount();
  // The count of pictures grows until the page is started afresh, and its fall ends the loop. The
  // limit of 300 keeps the loop from running for ever if that does not happen.
  for (int i = 0; GlyphCache::PictureCount() >= pictures; ++i) {
    ASSERT_LT(i, 300) << "the page was never started afresh";
    pictures = GlyphCache::PictureCount();
    Step();
    GlyphCache::Get({o, 250 - i / 4.f, 0, 8});
  }
  const int afterFilling = GlyphCache::RasterizedCount();
  EXPECT_EQ(GlyphCache::Get({o, 40, 0, 1}).area, first.area);
  // The picture of o went with the old page, yet the count stands still, so its image was kept.
  EXPECT_EQ(GlyphCache::RasterizedCount(), afterFilling) << "rasterised again";
  // Shows that the count does move when new sizes are made, without which the check above would
  // prove nothing.
  EXPECT_GT(afterFilling, rasterized);

  // Each of these is over 100 kB, so that a hundred of them are more than the cache keeps.
  const TextLayout wide = LaidOut("W", {0, 0}, false);
  const GlyphId w = wide.GlyphsOf(wide.lines()[0])[0].id;
  // Sizes differ by a quarter, so each i is a request of its own.
  const auto large = [&](int i) { return GlyphCache::Request{w, 250 - i / 4.f, 0, 64}; };
  ASSERT_GT(Typeface::Rasterize(w, 240, 0, 64).coverage.size(), 100'000u);
  for (int i = 0; i < 100; ++i) {
    Step();
    GlyphCache::Get(large(i));
  }
  Step();
  const int made = GlyphCache::RasterizedCount();
  // Number 99 was asked for last and is still kept; number 0 was asked for longest ago and has to
  // be made again, which adds exactly one.
  GlyphCache::Get(large(99));
  EXPECT_EQ(GlyphCache::RasterizedCount(), made);
  GlyphCache::Get(large(0));
  EXPECT_EQ(GlyphCache::RasterizedCount(), made + 1);
}

// What a player may type: another script, an emoji, a symbol. Each letter is drawn from a face that has it, and the
// faces' glyphs are kept apart in the cache.
TEST_F(TextLayoutTest, ALetterThatTheMainFaceLacksIsDrawnFromOneThatHasIt) {
  const TextLayout layout = LaidOut("aЖ寿すし한😀♥", {0, 0}, false);
  std::vector<GlyphId> seen;
  for (const Glyph& glyph : layout.GlyphsOf(layout.lines()[0])) {
    SCOPED_TRACE(static_cast<std::uint32_t>(glyph.letter.code));
    // Index 0 is the glyph that a font shows for letters it lacks.
    EXPECT_NE(glyph.id.index, 0) << "drawn as a missing letter";
    EXPECT_EQ(glyph.id.face == 0, glyph.letter.code == 'a');
    EXPECT_FALSE(Typeface::Rasterize(glyph.id, 40, 0, 0.5f).coverage.empty());
    const auto sameInCache = [&](GlyphId other) {
      // The same uv would mean the same place in the cache. Two faces can use one index for
      // different glyphs, so the index alone must not decide the place.
      return GlyphCache::Get({other, 40, 0, 1}).uv == GlyphCache::Get({glyph.id, 40, 0, 1}).uv;
    };
    for (const GlyphId& other : seen) EXPECT_FALSE(sameInCache(other));
    seen.push_back(glyph.id);
  }
  EXPECT_EQ(seen.size(), 8u);
}

// Where the fonts other than the main one are downloaded as they are needed: a line of letters that only a face on its
// way has asks for that face once, keeps their places unseen rather than as boxes, and is shaped again when it comes.
TEST_F(TextLayoutTest, ALetterWaitsUnseenForAFaceOnItsWayAndShowsOnceItComes) {
  const auto files = Typeface::Files();
  const std::string fallback = files[1], symbols = files[2], cjk = files[3];
  // Only the fallback face is there from the start; symbols and cjk must be asked for.
  std::set<std::string> there{fallback};
  std::vector<std::string> asked;
  Typeface::DownloadOnDemand({.want = [&](std::string_view file) { asked.emplace_back(file); },
                              .isThere = [&](std::string_view file) { return there.contains(std::string(file)); }});
  // Sets the text anew and gives one character per glyph: the number of its face, which is its
  // place in Files, or a question mark while it waits.
  const auto faces = [](TextLayout& layout, std::string_view text) {
    layout.SetText(text, false, false);
    layout.Fit({.size = 40});
    std::string shown;
    for (const Glyph& glyph : layout.GlyphsOf(layout.lines()[0])) {
      shown += glyph.id.face == kAwaitedFace ? '?' : static_cast<char>('0' + glyph.id.face);
    }
    return shown;
  };

  TextLayout typed, fan;
  EXPECT_EQ(faces(typed, "hi こんにちは"), "000?????");
  EXPECT_EQ(faces(fan, "Ж🍣"), "1?");
  // Five letters waited for cjk, but it is asked for once.
  EXPECT_EQ(asked, (std::vector<std::string>{cjk, symbols})) << "a face was asked for twice";
  // An awaited letter has an image without coverage, so nothing is drawn in its place.
  EXPECT_TRUE(Typeface::Rasterize(typed.GlyphsOf(typed.lines()[0]).back().id, 40, 0, 0).coverage.empty());
  TextLayout greeting;
  faces(greeting, "hi ");
  EXPECT_GT(typed.Extent().x, greeting.Extent().x + 100) << "the waiting letters kept no room";

  EXPECT_THAT(Typeface::Awaited(), testing::UnorderedElementsAreArray(asked));
  there.insert(cjk);
  // The file has to be there before the arrival is announced. The same texts are then set again,
  // and only letters of the face that came stop waiting.
  Typeface::FontArrived();
  EXPECT_EQ(faces(typed, "hi こんにちは"), "00033333");
  EXPECT_EQ(faces(fan, "Ж🍣"), "1?") << "still waits for its own face";
  there.insert(symbols);
  Typeface::FontArrived();
  EXPECT_EQ(faces(fan, "Ж🍣"), "12");
  EXPECT_TRUE(Typeface::Awaited().empty());

  // A letter that no face has, once none is to come, is the main face's box, as it always was.
  EXPECT_EQ(faces(fan, "\U0010FFFD"), "0");
  // The letter that no face has led to no further request.
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace korva
