#include "platform/web/text_entry.h"

#include <emscripten.h>

#include <optional>

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/sight.h"
#include "engine/ui/input_field.h"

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

// A touch that began here, in window pixels from the top left, has ended: where a press there gives a field the
// keyboard, the page raises its own over it while the touch is still being handled.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_touch_ended(float x, float y) {
  using namespace korva;
  const ObjectRef handler = HitTest::HandlerAt(Screen::FromWindow({x, y}));
  if (!handler || !handler->Find<InputField>()) return;
  const std::optional<Rect> area = Sight::VisibleRect(*handler);
  if (!area) return;
  EM_ASM(korvaPage.raiseField($0, $1, $2, $3), area->min.x, area->min.y, area->Size().x, area->Size().y);
}

// What the page's field hands over: the whole line once it is sent, or nothing when it is left.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_text_entered(const char* line, int isSent) {
  using namespace korva;
  if (*line) Input::QueueText(line);
  Input::QueueKey(isSent ? Key::Enter : Key::Escape);
}
