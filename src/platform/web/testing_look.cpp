// For the browser test, in ?testing mode: what the playtest tool's look tells, so that the test presses real things.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/scene/sight.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* korva_look() {
  using namespace korva;
  static std::string text;
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const SeenObject& seen : Sight::Look()) {
    const Vec2i corner = glm::round(seen.rect.min), size = Vec2i(glm::round(seen.rect.max)) - corner;
    auto& object = objects.emplace_back(nlohmann::ordered_json{
        {"path", seen.path}, {"types", seen.types}, {"rect", {corner.x, corner.y, size.x, size.y}}});
    if (seen.text) object["text"] = *seen.text;
    if (seen.press) object["press"] = {std::lround(seen.press->x), std::lround(seen.press->y)};
  }
  text = nlohmann::ordered_json{{"scene", Scenes::ActiveName()}, {"objects", std::move(objects)}}.dump();
  return text.c_str();
}
