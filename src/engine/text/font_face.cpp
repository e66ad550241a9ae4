#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <stdexcept>

#include "engine/core/compression.h"
#include "engine/core/whole_file.h"

namespace korva {
namespace {

// Beyond this, a compressed font is taken for a damaged one: the largest that the game uses is a tenth of it.
constexpr std::size_t kLargestUnpacked = 64 << 20;

std::runtime_error Unreadable(const std::string& path, std::string_view why = "cannot be read") {
  return std::runtime_error(fmt::format("the font {} {}; run ./play to install it", path, why));
}

std::string Unpack(const std::string& path) {
  std::string packed;
  try {
    packed = ReadWholeFile(path);
  } catch (const std::runtime_error&) {
    throw Unreadable(path);
  }
  try {
    return Decompress(packed, kLargestUnpacked);
  } catch (const std::runtime_error& error) {
    throw Unreadable(path, fmt::format("is damaged ({})", error.what()));
  }
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path) {
  FT_Face face = nullptr;
  hb_blob_t* file = nullptr;
  if (path.ends_with(".zst")) {
    unpacked_ = Unpack(path);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(unpacked_.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(unpacked_.size()), 0, &face))
      throw Unreadable(path, "is damaged");
    file = hb_blob_create(unpacked_.data(), unpacked_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  } else {
    if (FT_New_Face(library, path.c_str(), 0, &face)) throw Unreadable(path);
    file = hb_blob_create_from_file(path.c_str());
  }
  outlines_.reset(face);
  hb_face_t* const shaped = hb_face_create(file, 0);
  shaper_.reset(hb_font_create(shaped));
  hb_face_destroy(shaped);
  hb_blob_destroy(file);
}

bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(outlines_.get(), code) != 0; }

void FontFace::Release::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
void FontFace::Release::operator()(hb_font_t* font) const { hb_font_destroy(font); }

}  // namespace korva
