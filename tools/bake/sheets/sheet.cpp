/*
 * Places labelled cells in rows from left to right, and rows on pages, then draws each page to a
 * PNG. Add only computes positions and keeps the drawing function; Write calls it later, so
 * whatever it refers to must live until then. The current row's start and height are tracked
 * because a row may still move as a whole.
 */
#include "bake/sheets/sheet.h"

#include <fmt/format.h>

#include "bake/art/ink.h"

namespace korva {
namespace {

constexpr uint32_t kCream = 0xFFF3E0;
constexpr int kLabelHeight = 22;
constexpr int kLabelSize = 15;
constexpr int kLetterWidth = 8;  // A generous average, to keep labels apart.

int RoomFor(const std::string& label, int width) {
  // A label of 20 bytes takes 160 pixels even under a narrower picture.
  return std::max(width, static_cast<int>(label.size()) * kLetterWidth) + Sheet::kGap;
}

}  // namespace

void Sheet::Add(std::string label, int width, int height, std::function<void(cairo_t*)> draw) {
  const int room = RoomFor(label, width);
  if (x_ + room > kSide) EndRow();
  cells_.push_back({std::move(label), page_, x_, y_, width, height, std::move(draw)});
  x_ += room;
  rowHeight_ = std::max(rowHeight_, height + kLabelHeight + kGap);
  // A row that outgrows the page moves to the next one with the cells it already has. A row at the
  // top stays, since a new page would give it no more room; its page just gets taller.
  if (y_ + rowHeight_ <= kSide || y_ == kGap) return;
  ++page_;
  y_ = kGap;
  for (size_t i = rowStart_; i < cells_.size(); ++i) {
    cells_[i].page = page_;
    cells_[i].y = y_;
  }
}

// On an empty row this changes nothing, so callers may end a row before the first cell.
void Sheet::EndRow() {
  y_ += rowHeight_;
  x_ = kGap;
  rowHeight_ = 0;
  rowStart_ = cells_.size();
}

void Sheet::Write(const fs::path& stem) const {
  // The first page is STEM.png, the second STEM-2.png.
  const auto pathOf = [&](int page) { return stem.string() + (page ? fmt::format("-{}.png", page + 1) : ".png"); };
  for (int page = 0; page < Pages(); ++page) {
    // The page is cut to its cells, and grows past the usual side for a cell that is larger.
    int width = 0, height = 0;
    for (const Cell& cell : cells_) {
      if (cell.page != page) continue;
      width = std::max(width, cell.x + RoomFor(cell.label, cell.width));
      height = std::max(height, cell.y + cell.height + kLabelHeight + kGap);
    }
    Raster raster(width, height);
    const CairoContext context = DrawOn(raster);
    cairo_t* cr = context.get();
    SetSourceColor(cr, kCream);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kLabelSize);
    for (const Cell& cell : cells_) {
      if (cell.page != page) continue;
      // Each cell draws from its own corner, and the restore undoes any scaling it did.
      cairo_save(cr);
      cairo_translate(cr, cell.x, cell.y);
      SetSourceColor(cr, kInkColor);
      // The text's baseline lies 17 pixels below the cell, within the 22 kept for the label.
      cairo_move_to(cr, 0, cell.height + kLabelSize + 2);
      cairo_show_text(cr, cell.label.c_str());
      SetSourceColor(cr, kInkColor, 0.06);
      cairo_rectangle(cr, 0, 0, cell.width, cell.height);
      cairo_fill(cr);
      cell.draw(cr);
      cairo_restore(cr);
    }
    if (cairo_surface_write_to_png(cairo_get_target(cr), pathOf(page).c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + pathOf(page));
    }
    fmt::print("{}\n", pathOf(page));
  }
  // Pages left from a longer run would pass for current ones.
  for (int page = Pages(); fs::remove(pathOf(page));) ++page;
}

}  // namespace korva
