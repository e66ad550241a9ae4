/*
 * Lays out one cell for each picture, trying ever smaller size limits until all fit on one page.
 * Only the layout is done while trying: the sheet keeps a function for each cell, which rasterizes
 * the picture and draws its guides when the sheet is written.
 */
#include "bake/sheets/picture_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/art/rasterize.h"

namespace korva {
namespace {

constexpr uint32_t kGuideColor = 0x0077FF;
constexpr double kCrossArm = 5;
// Limits on a cell's longer side. The first with which the file fits on one page is taken, or else the last.
constexpr int kCellLimits[] = {1500, 780, 516, 384, 304};

void DrawGuides(cairo_t* cr, const Picture& picture, double scale) {
  const auto line = [&](double x, double y, double dx, double dy) {
    cairo_move_to(cr, x, y);
    cairo_rel_line_to(cr, dx, dy);
  };
  const double width = picture.width * scale, height = picture.height * scale;
  const auto [left, top, right, bottom] = picture.slice;
  if (left > 0) line(left * scale, 0, 0, height);
  if (right > 0) line(width - right * scale, 0, 0, height);
  if (top > 0) line(0, top * scale, width, 0);
  if (bottom > 0) line(0, height - bottom * scale, width, 0);
  const double x = picture.pivotX * scale, y = picture.pivotY * scale;
  // A pivot may lie outside the picture, where its cross would run into other cells.
  if (x >= 0 && x <= width && y >= 0 && y <= height) {
    line(x - kCrossArm, y, 2 * kCrossArm, 0);
    line(x, y - kCrossArm, 0, 2 * kCrossArm);
  }
  SetSourceColor(cr, kGuideColor, 0.6);
  cairo_set_line_width(cr, 1);
  // One stroke for all lines, so that the translucent colour does not darken where they cross.
  cairo_stroke(cr);
}

void AddPicture(Sheet& sheet, const Picture& picture, int limit, Problems& problems) {
  // Never enlarges. A picture of 2000 by 1000 under a limit of 780 gets the scale 0.39, a cell of
  // 780 by 390 and "39%" in its label.
  const double scale = std::min(1.0, static_cast<double>(limit) / std::max(picture.width, picture.height));
  // A thin picture may round to 0, which is no size for a raster.
  const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  std::string label = picture.name.substr(picture.name.find('/') + 1);
  if (scale < 1) label += fmt::format(" {:.0f}%", scale * 100);
  // `picture` and `problems` are held by reference and must outlive the sheet. A picture that
  // fails to draw is reported and the other cells still appear.
  sheet.Add(label, width, height, [=, &picture, &problems](cairo_t* cr) {
    problems.Guard(picture.Where(), [&] {
      Raster raster = Rasterize(picture, width, height);
      cairo_set_source_surface(cr, SurfaceOf(raster).get(), 0, 0);
      cairo_paint(cr);
      DrawGuides(cr, picture, scale);
    });
  });
}

}  // namespace

Sheet PictureSheet(const std::vector<const Picture*>& pictures, Problems& problems) {
  Sheet sheet;
  for (const int limit : kCellLimits) {
    sheet = {};
    for (const Picture* picture : pictures) AddPicture(sheet, *picture, limit, problems);
    if (sheet.Pages() == 1) break;
  }
  return sheet;
}

}  // namespace korva
