/*
 * Poses a rig once for each skin and at several times of each animation, and writes the results as
 * contact sheets. PoseSheet first collects all frames, growing one common rectangle around their
 * visible pixels, and only then draws, since the scale and origin depend on every frame. So all
 * calls of Add must come before Write. Skins and animations use separate sheets, so wide movements
 * do not shrink the skins.
 */
#include "bake/sheets/rig_sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/art/rasterize.h"
#include "bake/sheets/sheet.h"
#include "engine/skeleton/rig_pose.h"

namespace korva {
namespace {

constexpr int kFrames = 6;
constexpr int kSkinsInRow = 4;
constexpr int kTallestCell = 490;
constexpr float kBoundsMargin = 4;

// Pixels are premultiplied, so colour channels are scaled by the tint's alpha too. Opaque white
// tinted with (1, 0, 0, 0.5) becomes 0x7F7F0000. Factors above 1 could spill into the next
// channel. The raster is a copy, which leaves the cached one untinted.
Raster Tinted(Raster raster, const Color& color) {
  for (uint32_t& pixel : raster.pixels) {
    const auto scaled = [&](int shift, float by) {
      return static_cast<uint32_t>((pixel >> shift & 255) * by) << shift;
    };
    pixel = scaled(24, color.a) | scaled(16, color.r * color.a) | scaled(8, color.g * color.a) |
            scaled(0, color.b * color.a);
  }
  return raster;
}

// Collects poses, and lays them out all at one scale and about one origin.
class PoseSheet {
 public:
  PoseSheet(const Rig& rig, const ArtLibrary& art) : rig_(rig), art_(art) {}

  void Add(std::string label, const Rig::Skin& skin, const Rig::Animation* animation, float time) {
    RigPose pose;
    pose.Reset(rig_);
    if (animation) pose.Apply(rig_, *animation, time);
    pose.UpdateWorld(rig_);
    Frame& frame = frames_.emplace_back(Frame{std::move(label), {}});
    for (size_t i = 0; i < pose.slots.size(); ++i) {
      const int attachment = pose.slots[i].attachment;
      const Picture* picture = attachment == Rig::kNone ? nullptr : art_.Find(skin.pictures[attachment]);
      // Unseen slots are left out here so that they do not widen the bounds.
      if (!picture || pose.slots[i].color.a <= 0) continue;
      // Raster y runs down and rig y up, so this flips y and puts the pivot at the slot's origin.
      // With a pivot of (20, 30), pixel (20, 30) goes to (0, 0) and pixel (20, 0) to (0, 30).
      const Affine toRig = pose.SlotToRig(rig_, i) * Affine{{1, 0}, {0, -1}, {-picture->pivotX, picture->pivotY}};
      frame.pieces.push_back({picture, toRig, pose.slots[i].color});
      Enclose(frame.pieces.back());
    }
  }

  void Write(const fs::path& stem, int cellsInRow) {
    const Vec2 size = bounds_.Size();
    // Still inside out when no frame showed a pixel; then no file is written.
    if (!(size.x > 0 && size.y > 0)) return;
    // A gap stands before the first cell and after each one. Were the side 1000 and the gap 10,
    // four cells would get 990 / 4 - 10 = 237 each.
    const int widest = (Sheet::kSide - Sheet::kGap) / cellsInRow - Sheet::kGap;
    const float scale = std::min({1.0f, widest / size.x, kTallestCell / size.y});
    Sheet sheet;
    for (size_t i = 0; i < frames_.size(); ++i) {
      if (i % cellsInRow == 0) sheet.EndRow();
      sheet.Add(frames_[i].label, static_cast<int>(size.x * scale), static_cast<int>(size.y * scale),
                [=, this](cairo_t* cr) {
                  cairo_scale(cr, scale, -scale);
                  // Brings the top left of the bounds to the cell's corner; the negative scale
                  // turns y downward. With a top of 100 and a scale of 0.5, a point at y 60 lands
                  // 20 pixels down.
                  cairo_translate(cr, -bounds_.min.x, -bounds_.max.y);
                  for (const Piece& piece : frames_[i].pieces) Draw(cr, piece);
                });
    }
    sheet.Write(stem);
  }

 private:
  struct Piece {
    const Picture* picture;
    Affine toRig;  // From the raster's pixels.
    Color color;
  };
  struct Frame {
    std::string label;
    std::vector<Piece> pieces;
  };

  const Raster& RasterOf(const Picture* picture) {
    // Each picture is rasterized once at full size, for both measuring and drawing, however many
    // frames show it.
    const auto [entry, isNew] = rasters_.try_emplace(picture);
    if (isNew) entry->second = Rasterize(*picture, picture->width, picture->height);
    return entry->second;
  }

  // Goes by the pixels and not by the rectangle, which may have wide empty margins.
  void Enclose(const Piece& piece) {
    const Raster& raster = RasterOf(piece.picture);
    const int stride = static_cast<int>(kBoundsMargin);
    // Looks at every fourth pixel each way, for speed; the margin around each hit allows for edges
    // between samples.
    for (int y = 0; y < raster.height; y += stride) {
      for (int x = 0; x < raster.width; x += stride) {
        if (!raster.At(x, y)) continue;
        const Vec2 point = piece.toRig * Vec2(x, y);
        bounds_ = bounds_.Union({point - kBoundsMargin, point + kBoundsMargin});
      }
    }
  }

  void Draw(cairo_t* cr, const Piece& piece) {
    const auto& [across, down, origin] = piece.toRig;
    // A matrix without an inverse would leave the context unusable.
    if (std::abs(piece.toRig.Determinant()) < 1e-3f) return;
    // Cairo takes the matrix column by column: the x axis, the y axis, then the origin.
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
    Raster raster = Tinted(RasterOf(piece.picture), piece.color);
    cairo_save(cr);
    cairo_transform(cr, &matrix);
    cairo_set_source_surface(cr, SurfaceOf(raster).get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }

  const Rig& rig_;
  const ArtLibrary& art_;
  std::vector<Frame> frames_;
  std::map<const Picture*, Raster> rasters_;
  // Inside out, so that the first union yields just the rectangle added.
  Rect bounds_{Vec2(INFINITY), Vec2(-INFINITY)};
};

}  // namespace

void WriteRigSheets(const Rig& rig, const ArtLibrary& art, const fs::path& stem) {
  PoseSheet skins(rig, art);
  for (const auto& skin : rig.skins) skins.Add(skin.name, skin, nullptr, 0);
  skins.Write(stem.string() + "-skins", kSkinsInRow);

  PoseSheet strips(rig, art);
  for (const auto& animation : rig.animations) {
    for (int frame = 0; frame < kFrames; ++frame) {
      // The middle of each of six equal parts: a duration of 1.2 gives 0.1, 0.3 and so on to 1.1.
      // A looping animation thus does not show its shared first and last pose twice.
      const float time = animation.duration * (static_cast<float>(frame) + 0.5f) / kFrames;
      strips.Add(fmt::format("{} {:.2f}", frame ? "" : animation.name, time), rig.skins.front(), &animation, time);
    }
  }
  strips.Write(stem.string() + "-animations", kFrames);
}

}  // namespace korva
