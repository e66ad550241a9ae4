// For the browser test, in ?testing mode: what the playtest tool's look tells, so that the test presses real things.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sight_json.h"
#include "engine/text/typeface.h"

namespace {

// The pictures and sounds that the screen waits for, and the fonts that its lines wait for.
std::vector<std::string> Awaited() {
  std::vector<std::string> files = korva::Assets::Awaited();
  for (std::string& font : korva::Typeface::Awaited()) files.push_back(std::move(font));
  return files;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* korva_look() {
  using namespace korva;
  static std::string text;
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (const SeenObject& seen : Sight::Look()) objects.push_back(Sight::ToJson(seen));
  // `covered`: the waiting sign hides the screen, and nothing on it can be pressed; `awaited` says for what. A text cut
  // inside a letter must not end the look, as it does not end the playtest tool's.
  text = nlohmann::ordered_json{{"scene", Scenes::ActiveName()},
                                {"covered", Graphics::IsCovered()},
                                {"awaited", Awaited()},
                                {"objects", std::move(objects)}}
             .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return text.c_str();
}
