/*
 * Opens the main font both as it is and packed with zstd, checks that the two give the same
 * glyphs, and checks that an error names the file it concerns. Packed compresses in memory, Write
 * puts the bytes in a temporary folder, and Shaped turns a text into numbers to compare, with
 * glyphs from HarfBuzz and outlines from FreeType.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <zstd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>

#include "support/folders.h"

namespace korva {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a face opens the file.
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// As a stream packs it, with no size in the header, or in one piece, with it.
std::string Packed(std::string_view bytes, bool tellsItsSize) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  // Ending the frame in the first call lets zstd know the whole size, which it then writes to the
  // header unless this flag is off.
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, tellsItsSize);
  ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
  ZSTD_outBuffer out{packed.data(), packed.size(), 0};
  // The result is how much is still to be flushed; 0 means that the frame is complete.
  while (ZSTD_compressStream2(context.get(), &out, &in, ZSTD_e_end) != 0) {
  }
  packed.resize(out.pos);
  return packed;
}

// What the font makes of a text: its glyphs, with their advances, and the outline of each.
std::vector<int> Shaped(const FontFace& face, std::string_view text) {
  hb_buffer_t* const buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  // hb_shape needs a direction, which is guessed here from the letters.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaper(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<int> shaped;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index and no longer a character. Loading without
    // scale needs no size set on the face. Each load overwrites the face's one glyph slot, so its
    // points are read before the next.
    EXPECT_EQ(FT_Load_Glyph(face.outlines(), infos[i].codepoint, FT_LOAD_NO_SCALE), 0);
    shaped.insert(shaped.end(), {static_cast<int>(infos[i].codepoint), places[i].x_advance,
                                 face.outlines()->glyph->outline.n_points});
  }
  hb_buffer_destroy(buffer);
  return shaped;
}

class FontFaceTest : public testing::Test {
 protected:
  static FT_Library Open() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
  }

  // Faces are locals of the test bodies and so are gone before the fixture closes the library they
  // were opened with.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{Open(), FT_Done_FreeType};
  const TempFolder folder;
  const std::string font = ReadAll(MainFontFile());
};

TEST_F(FontFaceTest, ACompressedCopyReadsAsTheFileItself) {
  const FontFace plain(library.get(), MainFontFile());
  ASSERT_TRUE(plain.Has('K'));
  // A reader that relies on the size in the header would fail in the second round.
  for (const bool tellsItsSize : {true, false}) {
    SCOPED_TRACE(tellsItsSize);
    const auto copy = folder / "main.ttf.zst";
    Write(copy, Packed(font, tellsItsSize));
    const FontFace packed(library.get(), copy);
    EXPECT_EQ(packed.outlines()->num_glyphs, plain.outlines()->num_glyphs);
    EXPECT_TRUE(packed.Has('K'));
    EXPECT_FALSE(packed.Has(U'\u4E2D'));
    EXPECT_EQ(Shaped(packed, "Korva Nest, 1/2"), Shaped(plain, "Korva Nest, 1/2"));
  }
}

TEST_F(FontFaceTest, AMissingOrDamagedFileIsNamed) {
  const std::string packed = Packed(font, true);
  // Besides files that are not there: half a frame, font bytes that are not packed despite their
  // name, a whole frame with no font in it, and a file of no bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"absent.ttf", ""},
      {"absent.ttf.zst", ""},
      {"cut.ttf.zst", packed.substr(0, packed.size() / 2)},
      {"plain.ttf.zst", font},
      {"no_font.ttf.zst", Packed(std::string(50'000, 'x'), true)},
      {"empty.ttf", ""},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    if (!name.starts_with("absent")) Write(folder / name, bytes);
    const auto open = [&] { FontFace(library.get(), folder / name); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr((folder / name).string())));
  }
}

}  // namespace
}  // namespace korva
