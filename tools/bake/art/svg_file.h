// One parsed art source, with its `data-each` symbols expanded into their variants.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/problems.h"

namespace korva {

// Calls `visit` for `node` and for everything below it.
template <class Visit>
void VisitTree(pugi::xml_node node, Visit&& visit) {
  visit(node);
  for (pugi::xml_node child : node.children()) VisitTree(child, visit);
}

class SvgFile {
 public:
  // Throws when `text` is not XML. A faulty table or symbol is reported and left out.
  SvgFile(std::string path, const std::string& text, Problems& problems);

  const std::string& Path() const { return path_; }
  pugi::xml_node Root() const { return document_.document_element(); }
  const std::vector<pugi::xml_node>& Styles() const { return styles_; }

  // Empty when the file has no such element.
  pugi::xml_node Find(const std::string& id) const;

 private:
  using Row = std::map<std::string, std::string>;

  void ReadTable(pugi::xml_node metadata);
  void Expand(pugi::xml_node symbol);

  std::string path_;
  pugi::xml_document document_;
  std::map<std::string, std::vector<Row>> tables_;
  std::map<std::string, pugi::xml_node> elements_;
  std::vector<pugi::xml_node> styles_;
};

}  // namespace korva
