/*
 * Parses an SVG source and readies it for lookup by id. The order matters: tables are read first,
 * because expanding a symbol looks its rows up in them, and the index is built last, because it
 * keeps node handles and expansion removes and adds nodes. Faults in one table or symbol go to
 * `problems` under its id, while malformed XML throws.
 */
#include "bake/art/svg_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/words.h"

namespace korva {
namespace {

// A cell may name a column of the other table; the limit ends a cell that names itself.
constexpr int kMaxCellDepth = 4;

// Replaces each {column} with its cell, itself filled in first: with x = "{y}" and y = "c",
// "a{x}b" becomes "acb". A brace that is never closed stays as it is, with the text after it.
std::string FillIn(std::string_view text, const std::map<std::string, std::string>& row, int depth = 0) {
  std::string filled;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) break;
    const std::string column(text.substr(open + 1, close - open - 1));
    const auto cell = row.find(column);
    if (cell == row.end()) throw std::runtime_error(fmt::format("its tables have no column {{{}}}", column));
    // The text passed in has depth 0, so a chain of four cells resolves, and a placeholder within
    // the fourth throws.
    if (depth == kMaxCellDepth) throw std::runtime_error(fmt::format("column {{{}}} names itself", column));
    filled.append(text.substr(0, open)).append(FillIn(cell->second, row, depth + 1));
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace

SvgFile::SvgFile(std::string path, const std::string& text, Problems& problems) : path_(std::move(path)) {
  if (const auto result = document_.load_buffer(text.data(), text.size()); !result) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  const auto where = [&](pugi::xml_node node) { return path_ + ": " + node.attribute("id").value(); };
  for (const auto& table : Root().select_nodes(".//metadata[@id]")) {
    problems.Guard(where(table.node()), [&] { ReadTable(table.node()); });
  }
  // The set is gathered before the loop, so adding variants and removing the template does not
  // disturb it.
  for (const auto& symbol : Root().select_nodes("symbol[@data-each]")) {
    problems.Guard(where(symbol.node()), [&] { Expand(symbol.node()); });
    Root().remove_child(symbol.node());
  }
  // Pieces come before pictures, so that the picture "coin" can be made of the piece "coin".
  for (const bool pictures : {false, true}) {
    for (pugi::xml_node top : Root().children()) {
      const std::string_view kind = top.name();
      if (kind == "metadata" || (kind == "symbol") != pictures) continue;
      VisitTree(top, [&](pugi::xml_node node) {
        if (node.name() == std::string_view("style")) styles_.push_back(node);
        const auto id = node.attribute("id");
        // emplace keeps the first node of an id, so Find prefers a piece to a picture of the same
        // name.
        if (id && !elements_.emplace(id.value(), node).second && !pictures) {
          problems.Add(where(node), "two pieces have this id");
        }
      });
    }
  }
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  const auto found = elements_.find(id);
  return found == elements_.end() ? pugi::xml_node() : found->second;
}

void SvgFile::ReadTable(pugi::xml_node metadata) {
  std::string text;
  // The newline keeps the last row of one part from running into the first of the next.
  for (pugi::xml_node part : metadata.children()) text.append(part.value()).push_back('\n');
  std::vector<std::string> columns;
  auto& rows = tables_[metadata.attribute("id").value()];
  for (const auto& line : Split(text, '\n')) {
    const auto cells = Words(line);
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    if (cells.size() != columns.size()) {
      throw std::runtime_error(
          fmt::format("row \"{}\" has {} cells for {} columns", fmt::join(cells, " "), cells.size(), columns.size()));
    }
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
  }
}

void SvgFile::Expand(pugi::xml_node symbol) {
  // One empty row to start from: the first table then gives just its own rows, and no tables at
  // all give one copy.
  std::vector<Row> variants(1);
  for (const auto& name : Words(symbol.attribute("data-each").value())) {
    if (!tables_.contains(name)) throw std::runtime_error(fmt::format("there is no table \"{}\"", name));
    std::vector<Row> combined;
    for (const Row& variant : variants) {
      // Pairs every variant so far with every row, so tables of 2 and 3 rows make 6 variants.
      // insert leaves existing keys alone: a column in both tables keeps the earlier table's cell.
      for (const Row& row : tables_[name]) combined.emplace_back(variant).insert(row.begin(), row.end());
    }
    variants = std::move(combined);
  }
  for (const Row& variant : variants) {
    // Filled in within a document of its own, so that a variant that throws is never inserted half
    // done.
    pugi::xml_document copy;
    VisitTree(copy.append_copy(symbol), [&](pugi::xml_node node) {
      if (node.type() == pugi::node_pcdata) node.set_value(FillIn(node.value(), variant).c_str());
      for (auto attribute : node.attributes()) attribute.set_value(FillIn(attribute.value(), variant).c_str());
    });
    // Inserting each before the template keeps the variants in row order.
    Root().insert_copy_before(copy.first_child(), symbol);
  }
}

}  // namespace korva
