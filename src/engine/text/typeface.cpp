#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/text/font_face.h"
#include "engine/text/outline_raster.h"

namespace korva::Typeface {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

FT_Library OpenLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType cannot start");
  return library;
}

// In the order in which they are asked for a letter.
constexpr const char* kFontFiles[] = {KORVA_MAIN_FONT, KORVA_FALLBACK_FONT, KORVA_SYMBOL_FONT, KORVA_CJK_FONT};
constexpr int kFaceCount = std::size(kFontFiles);

class Faces {
 public:
  // A letter that no face has is drawn from the main one, as its box for a missing letter.
  // A face whose file is not there yet is passed over: where the download counts, some follow in the background.
  std::uint8_t For(char32_t code) {
    for (std::uint8_t face = 0; face < kFaceCount; ++face) {
      if ((face == 0 || faces_[face] || std::filesystem::exists(kFontFiles[face])) && Get(face).Has(code)) return face;
    }
    return 0;
  }

  const FontFace& Get(std::uint8_t face) {
    if (!faces_[face]) faces_[face].emplace(library_.get(), kFontFiles[face]);
    return *faces_[face];
  }

  hb_buffer_t* buffer() const { return buffer_.get(); }

 private:
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_{OpenLibrary()};
  std::optional<FontFace> faces_[kFaceCount];  // Closed before the library is.
  Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
};

// Nothing in them changes with use, so they outlast a run of the app.
Faces& TheFaces() {
  static Faces faces;
  return faces;
}

bool StandsAlone(const Letter& letter) { return letter.code == '\n' || letter.sprite >= 0; }

void ShapeRun(std::span<const Letter> letters, std::uint8_t faceNumber, std::vector<Glyph>& glyphs) {
  const FontFace& face = TheFaces().Get(faceNumber);
  hb_buffer_t* const buffer = TheFaces().buffer();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (std::size_t i = 0; i < letters.size(); ++i) hb_buffer_add(buffer, letters[i].code, i);
  hb_buffer_set_language(buffer, hb_language_from_string("en", -1));  // Or the machine's locale would decide.
  hb_buffer_guess_segment_properties(buffer);
  // Joined pairs such as "fi" would run together once they are grown.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(face.shaper(), buffer, &noLigatures, 1);
  const bool isRightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
  if (isRightToLeft) hb_buffer_reverse(buffer);

  unsigned count = 0;
  const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = face.outlines()->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    const Letter& letter = letters[infos[i].cluster];
    const float room = places[i].x_advance == 0 || isRightToLeft ? 0 : Weight(letter.isBold);
    glyphs.push_back({.letter = letter,
                      .id = {static_cast<std::uint16_t>(infos[i].codepoint), faceNumber},
                      .advance = places[i].x_advance / em + room,
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) / em + Vec2(room / 2, 0),
                      .isRightToLeft = isRightToLeft});
  }
}

}  // namespace

void Shape(std::span<const Letter> letters, std::vector<Glyph>& glyphs) {
  Faces& faces = TheFaces();
  for (auto begin = letters.begin(); begin != letters.end();) {
    if (StandsAlone(*begin)) {
      glyphs.push_back({.letter = *begin, .advance = begin->sprite >= 0 ? kSpriteSize : 0});
      ++begin;
      continue;
    }
    // Spaces stay in their run, which keeps the words of a right-to-left phrase in order.
    const std::uint8_t face = faces.For(begin->code);
    const auto end = std::find_if(begin, letters.end(), [&](const Letter& letter) {
      return StandsAlone(letter) || (letter.code != ' ' && faces.For(letter.code) != face);
    });
    ShapeRun({begin, end}, face, glyphs);
    begin = end;
  }
}

GlyphImage Rasterize(GlyphId id, float size, float shift, float growth) {
  const FT_Face face = TheFaces().Get(id.face).outlines();
  if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0) return {};
  return RasterizeOutline(*face->glyph, size / face->units_per_EM, shift, growth);
}

}  // namespace korva::Typeface
