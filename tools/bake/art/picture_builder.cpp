/*
 * Turns one symbol of an SVG file into a Picture whose document stands on its own. BuildPicture
 * reads and checks the symbol's attributes, then copies the symbol into a new document. Linker
 * brings in the styles and the pieces it refers to, following references from piece to piece, and
 * SplitIntoLayers then groups the content for separate biting. A fault is thrown as an exception,
 * so a picture is returned whole or not at all.
 */
#include "bake/art/picture_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/art/ink.h"
#include "bake/files.h"
#include "bake/words.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr int kMaxPictureSide = 4000;

// Copies what a picture refers to into its <defs>, under ids that cannot clash between files.
class Linker {
 public:
  Linker(pugi::xml_node defs, const SvgFiles& files) : defs_(defs), files_(files) {}

  void LinkPicture(pugi::xml_node content, const SvgFile& file) {
    // The ids are gathered before linking, so that a reference to an element further on is also
    // known as the picture's own.
    VisitTree(content, [&](pugi::xml_node node) {
      if (const auto id = node.attribute("id")) ownIds_.insert(id.value());
    });
    Link(content, file, true);
  }

 private:
  void Link(pugi::xml_node tree, const SvgFile& file, bool isPicture) {
    // A file's styles are copied once, however many pieces come from it.
    if (styled_.insert(&file).second) {
      for (pugi::xml_node style : file.Styles()) defs_.append_copy(style);
    }
    VisitTree(tree, [&](pugi::xml_node node) {
      for (auto attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "href" || name == "xlink:href") {
          attribute.set_value(Resolve(value, file, isPicture).c_str());
          continue;
        }
        // One value may hold several references. For "url(#a)" the search moves to 4, the text of
        // length 2 is resolved, and the value becomes, say, "url(#piece.0)". The next search
        // starts at the new text, which holds no "url(".
        for (size_t at = 0; (at = value.find("url(", at)) != value.npos;) {
          at += 4;
          const size_t length = value.find(')', at) - at;
          value.replace(at, length, Resolve(value.substr(at, length), file, isPicture));
          attribute.set_value(value.c_str());
        }
      }
    });
  }

  // "#id" or "other.svg#id", as seen from `from`, to the reference that reaches it in the picture's document.
  std::string Resolve(std::string reference, const SvgFile& from, bool isPicture) {
    std::erase_if(reference, [](char c) { return c == '\'' || c == '"'; });
    const size_t hash = reference.find('#');
    if (hash == reference.npos) throw std::runtime_error(fmt::format("\"{}\" names no piece", reference));
    const std::string id = reference.substr(hash + 1);
    // Holds for the picture's own content alone. In a copied piece the same id may mean another
    // element, so it is looked up in the piece's file.
    if (hash == 0 && isPicture && ownIds_.contains(id)) return reference;

    // A bare "#id" stays in the same file, and other paths start from that file's folder:
    // "../fx/glow.svg#rim" in art/ui/icons.svg leads to art/fx/glow.svg. Normalising gives the
    // form in which the files are keyed.
    const fs::path path =
        hash == 0 ? fs::path(from.Path()) : fs::path(from.Path()).parent_path() / reference.substr(0, hash);
    const auto file = files_.find(path.lexically_normal().string());
    const pugi::xml_node piece = file == files_.end() ? pugi::xml_node() : file->second->Find(id);
    if (!piece) throw std::runtime_error(fmt::format("\"{}\" leads nowhere", reference));

    // Must come before the lookup below: a piece still being linked is already in copied_, so a
    // circle would pass for a finished copy.
    if (open_.contains(piece)) throw std::runtime_error(fmt::format("\"{}\" is made of itself", reference));
    // The name is made before the insertion, so the first piece is "piece.0". A piece met again
    // keeps its first name and is not copied twice.
    const auto [entry, isNew] = copied_.emplace(piece, fmt::format("piece.{}", copied_.size()));
    if (isNew) {
      pugi::xml_node copy = defs_.append_copy(piece);
      // A picture used as a piece is drawn about its own origin, like any other piece.
      if (copy.name() == std::string_view("symbol")) copy.set_name("g");
      // Inner ids go before linking, so that copies cannot clash. A reference to one of them
      // brings in that element as a piece of its own.
      VisitTree(copy, [](pugi::xml_node node) { node.remove_attribute("id"); });
      copy.append_attribute("id") = entry->second.c_str();
      open_.insert(piece);
      Link(copy, *file->second, false);
      open_.erase(piece);
    }
    return "#" + entry->second;
  }

  pugi::xml_node defs_;
  const SvgFiles& files_;
  std::set<std::string> ownIds_;
  std::set<const SvgFile*> styled_;
  std::set<pugi::xml_node> open_;
  std::map<pugi::xml_node, std::string> copied_;
};

std::vector<Bite> ReadBites(pugi::xml_node node, float left, float top) {
  std::vector<Bite> bites;
  for (const auto& text : Split(node.attribute("data-bites").value(), ';')) {
    // Each bite is x, y and radius in the symbol's coordinates, moved to count from the top left
    // corner: with a left of 10, an x of 50 becomes 40. A radius of zero or less is dropped.
    const auto bite = Numbers(text, 3);
    if (bite[2] > 0) bites.push_back({bite[0] - left, bite[1] - top, bite[2]});
  }
  return bites;
}

// Moves the children of `content` into layers: one for each bitten child, one for each run of the others.
void SplitIntoLayers(pugi::xml_node content, float left, float top, Picture& picture) {
  // A snapshot, because the loop appends layers to the same parent and moves the children into
  // them.
  const std::vector<pugi::xml_node> children(content.begin(), content.end());
  pugi::xml_node layer;
  for (pugi::xml_node child : children) {
    const auto bites = ReadBites(child, left, top);
    // A layer starts at the first child, at a bitten child, and after a bitten one. With only c
    // bitten, children a, b, c, d, e give the layers a b, c and d e.
    if (!layer || !bites.empty() || !picture.layerBites.back().empty()) {
      layer = content.append_child("g");
      layer.append_attribute("id") = fmt::format("layer{}", picture.layerBites.size()).c_str();
      picture.layerBites.push_back(bites);
    }
    layer.append_move(child);
  }
  // The children now sit one level down in their layers, so the path skips layer and child and
  // finds bites on anything deeper, which would otherwise be ignored.
  if (content.select_node("*/*//*[@data-bites]")) {
    throw std::runtime_error("data-bites works only on the symbol and on its direct children");
  }
}

void CheckName(std::string_view what, std::string_view name) {
  if (!IsSnakeCase(name)) {
    throw std::runtime_error(fmt::format("the {} \"{}\" is not snake_case", what, name));
  }
}

}  // namespace

Picture BuildPicture(pugi::xml_node symbol, const SvgFile& file, const SvgFiles& files) {
  const std::string folder = fs::path(file.Path()).parent_path().filename().string();
  Picture picture;
  picture.name = folder + "/" + symbol.attribute("id").value();
  picture.file = file.Path();
  // The symbol's own atlas wins, then the one on the file's root, then the folder's name.
  picture.atlas =
      symbol.attribute("data-atlas").as_string(file.Root().attribute("data-atlas").as_string(folder.c_str()));
  CheckName("folder", folder);
  CheckName("id", symbol.attribute("id").value());
  CheckName("atlas", picture.atlas);

  if (!symbol.attribute("viewBox")) throw std::runtime_error("it has no viewBox");
  const auto box = Numbers(symbol.attribute("viewBox").value(), 4);
  if (std::min(box[2], box[3]) < 1 || std::max(box[2], box[3]) > kMaxPictureSide) {
    throw std::runtime_error(fmt::format("its sides must be 1 to {} px", kMaxPictureSide));
  }
  const float left = box[0], top = box[1];
  // Rounded up, so that a fractional side loses nothing: 30.5 becomes 31, also in the new viewBox.
  picture.width = static_cast<int>(std::ceil(box[2]));
  picture.height = static_cast<int>(std::ceil(box[3]));
  const auto pivot = Numbers(symbol.attribute("data-pivot").as_string("0 0"), 2);
  // Given in the symbol's coordinates: in a viewBox of "10 20 64 64" a pivot of "42 52" is stored
  // as 32, 32.
  picture.pivotX = pivot[0] - left;
  picture.pivotY = pivot[1] - top;
  const auto slice = Numbers(symbol.attribute("data-slice").as_string("0 0 0 0"), 4);
  // Opposite borders may meet but not overlap, as the stretched middle lies between them.
  if (ranges::min(slice) < 0 || slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3]) {
    throw std::runtime_error("its slice borders do not fit in it");
  }
  ranges::copy(slice, picture.slice.begin());
  // The presence of the attribute decides here and for data-enlarged below, so even a value of "0"
  // turns them on.
  picture.tiled = !symbol.attribute("data-tile").empty();
  picture.detail = symbol.attribute("data-enlarged") ? 2 : 1;
  picture.bites = ReadBites(symbol, left, top);

  // The ink stands on a group and not on the root, so that masks and patterns do not inherit it.
  pugi::xml_document document;
  document.load_string(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
      viewBox="{} {} {} {}" stroke-linejoin="round" stroke-linecap="round">
      <defs/><g stroke="#{:06X}" stroke-width="{}"/></svg>)",
                                   left, top, picture.width, picture.height, kInkColor, kInkWidth)
                           .c_str());
  // Works on a copy, as the source symbol may still serve other pictures as a piece. It becomes a
  // group because a symbol is not drawn where it stands.
  pugi::xml_node content = document.first_child().child("g").append_copy(symbol);
  content.set_name("g");
  content.remove_attribute("id");
  // Linking comes before the split, while the ids in the content are still just the source's,
  // without those of the layers.
  Linker(document.first_child().child("defs"), files).LinkPicture(content, file);
  SplitIntoLayers(content, left, top, picture);

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  picture.svg = std::move(text).str();
  return picture;
}

}  // namespace korva
