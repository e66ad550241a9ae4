// One font file, open for both text libraries: HarfBuzz places its glyphs and FreeType draws them. A file whose name
// ends in ".zst" is kept compressed, where the download counts, and is unpacked into memory that both then read.
#pragma once

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace korva {

class FontFace {
 public:
  // Throws, naming the file, when it is missing, damaged or no font.
  FontFace(FT_LibraryRec_* library, const std::string& path);
  FontFace(const FontFace&) = delete;  // The libraries hold on to its memory.

  bool Has(char32_t code) const;
  FT_FaceRec_* outlines() const { return outlines_.get(); }
  hb_font_t* shaper() const { return shaper_.get(); }

 private:
  struct Release {
    void operator()(FT_FaceRec_* face) const;
    void operator()(hb_font_t* font) const;
  };

  std::string unpacked_;  // What both read from, for a compressed file; it outlives them.
  std::unique_ptr<FT_FaceRec_, Release> outlines_;
  std::unique_ptr<hb_font_t, Release> shaper_;
};

}  // namespace korva
