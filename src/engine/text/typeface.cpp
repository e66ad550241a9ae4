#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/core/per_run.h"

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
constexpr std::uint8_t kCjkFace = 3;

// The Chinese, Japanese and Korean blocks, which only the last face covers: a letter of theirs waits for that face
// first, rather than for each one before it.
bool IsCjk(char32_t code) {
  return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0x9FFF) ||
         (code >= 0xAC00 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000;
}

struct Downloads {
  FontDownloads platform;
  std::set<std::uint8_t> asked;
};
PerRun<Downloads> downloads;
int arrivals = 0;

class Faces {
 public:
  static constexpr std::uint8_t kNone = 0;

  // A letter that no face has is drawn from the main one, as its box for a missing letter. One that only a face on
  // its way may have waits for it: kAwaitedFace.
  std::uint8_t For(char32_t code) {
    std::optional<std::uint8_t> awaited;
    for (std::uint8_t face = 0; face < kFaceCount; ++face) {
      if (face > 0 && !IsThere(face)) {
        if (!awaited || (face == kCjkFace && IsCjk(code))) awaited = face;
        continue;
      }
      if (Get(face).Has(code)) return face;
    }
    if (!awaited || !downloads->platform.want) return kNone;
    if (downloads->asked.insert(*awaited).second) downloads->platform.want(kFontFiles[*awaited]);
    return kAwaitedFace;
  }

  bool IsThere(std::uint8_t face) const {
    const auto& isThere = downloads->platform.isThere;
    return isThere ? isThere(kFontFiles[face]) : faces_[face] || std::filesystem::exists(kFontFiles[face]);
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

bool Shape(std::span<const Letter> letters, std::vector<Glyph>& glyphs) {
  Faces& faces = TheFaces();
  bool isAwaiting = false;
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
    if (face == kAwaitedFace) {
      // Room for the boxes of the main face, which the letters take once their own face is there.
      const std::size_t first = glyphs.size();
      ShapeRun({begin, end}, Faces::kNone, glyphs);
      for (std::size_t i = first; i < glyphs.size(); ++i) glyphs[i].id.face = kAwaitedFace;
      isAwaiting = true;
    } else {
      ShapeRun({begin, end}, face, glyphs);
    }
    begin = end;
  }
  return isAwaiting;
}

void DownloadOnDemand(FontDownloads platform) { downloads->platform = std::move(platform); }

std::span<const char* const> Files() { return kFontFiles; }

void FontArrived() { ++arrivals; }

int Arrivals() { return arrivals; }

std::vector<std::string> Awaited() {
  std::vector<std::string> files;
  for (const std::uint8_t face : downloads->asked) {
    if (!TheFaces().IsThere(face)) files.emplace_back(kFontFiles[face]);
  }
  return files;
}

GlyphImage Rasterize(GlyphId id, float size, float shift, float growth) {
  if (id.face == kAwaitedFace) return {};
  const FT_Face face = TheFaces().Get(id.face).outlines();
  if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0) return {};
  return RasterizeOutline(*face->glyph, size / face->units_per_EM, shift, growth);
}

}  // namespace korva::Typeface
