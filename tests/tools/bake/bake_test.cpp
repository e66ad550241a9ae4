#include "bake/bake.h"
#include "engine/core/toolchain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include "support/folders.h"

namespace korva {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kInk = 0x5B3A3AFF;

class BakeTest : public testing::Test {
 protected:
  void Source(const std::string& path, const std::string& text) { WriteBytes(folder / "assets" / path, text); }
  void Art(const std::string& path, const std::string& body) { Source("art/" + path, "<svg>" + body + "</svg>"); }

  std::set<std::string> Run() {
    Problems problems;
    Bake(folder / "assets", folder / "out", Cache(folder / "cache"), problems);
    index = AssetIndex::Read(ReadBytes(folder / "out" / AssetIndex::kFile));
    return problems.Lines();
  }

  const AssetIndex::Picture& Entry(const std::string& name) {
    return index.pictures.at(ranges::find(index.pictures, name, &AssetIndex::Picture::name) - index.pictures.begin());
  }

  // What a renderer would sample at a point measured from the pivot, y up, as 0xRRGGBBAA.
  uint32_t Sample(const std::string& name, Vec2 point, bool half = false) {
    const auto& picture = Entry(name);
    const auto& page = index.pages[picture.page];
    const Vec2i size = half ? page.size / 2 : page.size;
    const std::string packed = ReadBytes(folder / "out" / page.File(half));
    std::vector<uint32_t> pixels(size.x * size.y);
    EXPECT_EQ(ZSTD_decompress(pixels.data(), pixels.size() * 4, packed.data(), packed.size()), pixels.size() * 4);
    const Vec2i texel =
        picture.uv.At((point + picture.pivot - picture.opaque.min) / picture.opaque.Size()) * Vec2(size);
    return __builtin_bswap32(pixels.at(texel.y * size.x + texel.x));
  }

  TempFolder folder;
  AssetIndex index;
};

TEST_F(BakeTest, PicturesKeepTheirPlaceAboutThePivotAtBothResolutions) {
  Art("ui/a.svg", R"(
    <symbol id="flag" viewBox="-100 -100 200 200" data-pivot="0 40" stroke="none">
      <rect y="-20" width="40" height="30" fill="red"/><rect y="10" width="40" height="30" fill="blue" opacity=".2"/>
    </symbol>
    <symbol id="panel" viewBox="0 0 40 40" data-slice="1 2 3 4"><rect width="20" height="40" fill="lime" stroke="none"/></symbol>)");
  ASSERT_THAT(Run(), IsEmpty());

  EXPECT_EQ(Entry("ui/flag").opaque, (Rect{{98, 58}, {142, 122}}));
  EXPECT_EQ(Entry("ui/panel").opaque, (Rect{{0, 0}, {40, 40}})) << "a sliced picture is not trimmed";
  EXPECT_EQ(Entry("ui/panel").border, Vec4(1, 4, 3, 2));
  for (const bool half : {false, true}) {
    EXPECT_EQ(Sample("ui/flag", {39, 59}, half), kRed);
    EXPECT_EQ(Sample("ui/flag", {1, 1}, half), 0x00003333u) << "premultiplied";
    EXPECT_EQ(Sample("ui/flag", {-1, 1}, half), 0u);
    EXPECT_EQ(Sample("ui/panel", {-1, 1}, half), kGreen) << "the gutter repeats the edge";
  }
}

TEST_F(BakeTest, VariantsAreMadeOfSharedPiecesAndBittenOnlyWhereAsked) {
  Art("food/kit.svg", R"(<defs><rect id="slab" width="200" height="100" fill="currentColor" stroke="none"/></defs>)");
  Art("food/bar.svg", R"(
    <metadata id="flavours">id color
                            berry red
                            mint lime</metadata>
    <metadata id="steps">step bites
                         0 ""
                         1 "100 100 50"</metadata>
    <symbol id="{id}_{step}" data-each="flavours steps" viewBox="0 0 200 200">
      <g data-bites="{bites}"><use href="kit.svg#slab" color="{color}"/></g>
      <use href="kit.svg#slab" y="100" color="blue"/>
    </symbol>)");
  ASSERT_THAT(Run(), IsEmpty());

  EXPECT_EQ(Sample("food/berry_0", {100, -90}), kRed);
  EXPECT_EQ(Sample("food/mint_0", {100, -90}), kGreen);
  EXPECT_EQ(Sample("food/mint_1", {100, -90}), 0u);
  EXPECT_EQ(Sample("food/mint_1", {100, -54}), kInk);
  EXPECT_EQ(Sample("food/mint_1", {100, -110}), kBlue);
}

TEST_F(BakeTest, FollowsChangedPiecesAndRemovedFilesAndSurvivesADamagedCache) {
  const auto kit = [&](const std::string& fill) {
    Art("ui/kit.svg", R"(<circle id="dot" r="20" fill=")" + fill + R"("/>)");
  };
  kit("red");
  Art("ui/a.svg", R"(<symbol id="dot" viewBox="-30 -30 60 60"><use href="kit.svg#dot"/></symbol>)");
  Source("tables/old.json", "[]");
  Run();
  ASSERT_TRUE(fs::exists(folder / "out/tables/old.json"));

  kit("blue");
  fs::remove(folder / "assets/tables/old.json");
  Run();
  EXPECT_EQ(Sample("ui/dot", {0, 0}), kBlue);
  EXPECT_FALSE(fs::exists(folder / "out/tables/old.json"));

  for (const auto& entry : fs::directory_iterator(folder / "cache")) fs::resize_file(entry, entry.file_size() - 9);
  EXPECT_THAT(Run(), IsEmpty());
  EXPECT_EQ(Sample("ui/dot", {0, 0}), kBlue);
}

TEST_F(BakeTest, ReportsEveryFaultByFileAndEntryAndBakesTheRest) {
  Art("ui/a.svg", R"(<g id="loop"><use href="#loop"/></g>
    <symbol id="good" viewBox="0 0 8 8"/>
    <symbol id="good" viewBox="0 0 8 8"/>
    <symbol id="lost" viewBox="0 0 8 8"><use href="#nothing"/></symbol>
    <symbol id="circular" viewBox="0 0 8 8"><use href="#loop"/></symbol>
    <symbol id="odd" viewBox="0 0 8 8" data-each="absent"/>)");
  Art("ui/b.svg", "\n<g>");
  Source("rigs/cat.json",
         R"({"folder": "ui", "bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "tail"}]})");
  Source("tables/foods.json", R"([{"Avatar": "ui/good"}, {"Avatar": "ui/gone"}])");
  Source("tables/torn.json", "[{");
  Source("audio/effects/beep.sfx", "# A beep.\ntone for=0.1 pitch=440 decy=1");

  const auto problems = Run();
  const std::pair<const char*, const char*> expected[] = {
      {"art/ui/a.svg: good", "taken"},      {"art/ui/a.svg: lost", "#nothing"},  {"art/ui/a.svg: circular", "itself"},
      {"art/ui/a.svg: odd", "absent"},      {"art/ui/b.svg", "line 2"},          {"rigs/cat.json", "ui/tail"},
      {"tables/foods.json: /1", "ui/gone"}, {"tables/torn.json", "parse error"}, {"beep.sfx: line 2", "decy"}};
  for (const auto& [where, what] : expected) EXPECT_THAT(problems, Contains(AllOf(HasSubstr(where), HasSubstr(what))));
  EXPECT_EQ(problems.size(), std::size(expected));
  EXPECT_EQ(Entry("ui/good").size, Vec2(8));
}

}  // namespace
}  // namespace korva
