#include "platform/web/text_entry.h"

#include <emscripten.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/sight.h"

namespace korva::TextEntry {
namespace {

std::optional<Rect> shown;

}  // namespace

void Follow(Ref<Component> focus) {
  const std::optional<Rect> area = focus ? Sight::VisibleRect(*focus->object()) : std::nullopt;
  if (area == shown) return;
  shown = area;
  if (!area) return EM_ASM(korvaPage.hideField());
  EM_ASM(korvaPage.showField($0, $1, $2, $3), area->min.x, area->min.y, area->Size().x, area->Size().y);
}

}  // namespace korva::TextEntry

// What the page's field hands over: the whole line once it is sent, or nothing when it is left.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_text_entered(const char* line, int isSent) {
  using namespace korva;
  if (*line) Input::QueueText(line);
  Input::QueueKey(isSent ? Key::Enter : Key::Escape);
}
