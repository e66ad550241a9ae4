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

// Where the game's field is, and where its text goes, in window pixels, with the text's size: the page's field takes
// the place and the look of the game's text.
struct Place {
  Rect field, text;
  float textSize = 0;
  bool operator==(const Place&) const = default;
};

Ref<InputField> typedIn;
std::optional<Place> shown;

std::optional<Place> PlaceOf(Object& object) {
  const std::optional<Rect> field = Sight::VisibleRect(object);
  const Ref<InputField> input = object.Find<InputField>();
  if (!field || !input) return std::nullopt;
  const std::optional<Rect> text = input->label ? Sight::VisibleRect(*input->label->object()) : std::nullopt;
  const float size = input->label ? input->label->style.size * Screen::Density() : field->Size().y / 2;
  return Place{*field, text.value_or(*field), size};
}

void ShowOnPage(const char* how, const Place& place) {
  EM_ASM(
      {
        korvaPage[UTF8ToString($0)]([ $1, $2, $3, $4 ], [ $5, $6, $7, $8 ], $9);
      },
      how, place.field.min.x, place.field.min.y, place.field.Size().x, place.field.Size().y, place.text.min.x,
      place.text.min.y, place.text.Size().x, place.text.Size().y, place.textSize);
}

}  // namespace

void Follow(Ref<Component> focus) {
  const Ref<InputField> input = focus ? focus->object()->Find<InputField>() : Ref<InputField>();
  if (input != typedIn) {
    if (typedIn) typedIn->isShownElsewhere = false;
    typedIn = input;
  }
  const std::optional<Place> place = input ? PlaceOf(*input->object()) : std::nullopt;
  if (input) input->isShownElsewhere = place.has_value();
  if (place == shown) return;
  const bool wasShown = shown.has_value();
  shown = place;
  if (!place) return EM_ASM(korvaPage.hideField());
  // What the game's field holds goes on in the page's, which hands back the whole line.
  if (!wasShown) EM_ASM({ korvaPage.fieldText(UTF8ToString($0)); }, input->text().c_str());
  ShowOnPage("showField", *place);
}

}  // namespace korva::TextEntry

// A touch that began here, in window pixels from the top left, has ended: where a press there gives a field the
// keyboard, the page raises its own over it while the touch is still being handled.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_touch_ended(float x, float y) {
  using namespace korva;
  const ObjectRef handler = HitTest::HandlerAt(Screen::FromWindow({x, y}));
  if (!handler) return;
  if (const std::optional<TextEntry::Place> place = TextEntry::PlaceOf(*handler)) {
    TextEntry::ShowOnPage("raiseField", *place);
  }
}

// What the page's field hands over: the whole line, once it is sent, or as it stands when it is left.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_text_entered(const char* line, int isSent) {
  using namespace korva;
  if (korva::TextEntry::typedIn) korva::TextEntry::typedIn->SetText("");
  if (*line) Input::QueueText(line);
  Input::QueueKey(isSent ? Key::Enter : Key::Escape);
}
