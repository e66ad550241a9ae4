/*
 * Writes a seen object as JSON with its keys in a fixed order, leaving out those for which it has
 * no value.
 */
#include "engine/scene/sight_json.h"

#include <nlohmann/json.hpp>

namespace korva::Sight {

nlohmann::ordered_json ToJson(const SeenObject& seen) {
  // Rounds both corners before subtracting, so that x + w is the rounded right edge: 10.4 to 20.6
  // gives x 10 and w 11.
  const Vec2i corner = glm::round(seen.rect.min), size = Vec2i(glm::round(seen.rect.max)) - corner;
  nlohmann::ordered_json json{
      {"path", seen.path}, {"types", seen.types}, {"rect", {corner.x, corner.y, size.x, size.y}}};
  if (seen.text) json["text"] = *seen.text;
  if (seen.sprite) json["sprite"] = *seen.sprite;
  if (seen.animation) json["animation"] = *seen.animation;
  if (seen.fill) json["fill"] = *seen.fill;
  if (seen.press) json["press"] = {std::lround(seen.press->x), std::lround(seen.press->y)};
  return json;
}

}  // namespace korva::Sight
