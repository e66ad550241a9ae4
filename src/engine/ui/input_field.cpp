/*
 * Keeps the typed text and mirrors it into the label and placeholder. Typing and Backspace pass
 * through Edit, which filters by SetText and then raises onEdit; SetText called directly stores
 * text without that event. Who has focus is known only to Input, so Refresh asks again at each
 * update.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/visibility.h"

namespace korva {
namespace {

constexpr double kBlinkPeriod = 1;

}  // namespace

void InputField::SetText(std::string_view text) {
  std::string kept;
  // Dropped characters do not count towards the limit.
  for (int count = 0; !text.empty() && count < characterLimit;) {
    const char32_t code = Utf8::Take(text);
    if (Utf8::IsControl(code) || code == Utf8::kMalformed) continue;
    Utf8::Append(kept, code);
    ++count;
  }
  text_ = std::move(kept);
  blinkStart_ = Time::UnscaledNow();
  Refresh();
}

bool InputField::IsFocused() const { return Input::Focus() == this; }

void InputField::Focus() {
  Input::SetFocus(this);
  isReplacing_ = typesOver;
  blinkStart_ = Time::UnscaledNow();
  Refresh();
}

void InputField::Blur() {
  if (IsFocused()) Input::SetFocus({});
}

void InputField::Update() {
  if (IsFocused() && IsHidden(*object())) Blur();
  Refresh();
}

void InputField::OnText(std::string_view typed) { Edit((isReplacing_ ? "" : text_) + std::string(typed)); }

void InputField::OnKey(Key key) {
  std::string text = text_;  // A listener may well empty the field.
  if (key == Key::Backspace) {
    Utf8::RemoveLast(text);
    return Edit(text);
  }
  // Losing focus first lets an onSubmit listener focus a field again without this undoing it.
  Blur();
  if (key == Key::Enter) onSubmit(text);
}

void InputField::Edit(std::string_view text) {
  // Backspace ends replacing too: it removes one character, and the next typing appends.
  isReplacing_ = false;
  SetText(text);
  onEdit(text_);
}

void InputField::Refresh() {
  if (placeholder) placeholder->SetActive(text_.empty() && !IsFocused());
  if (!label) return;
  label->text = isShownElsewhere ? "" : text_;
  label->isRich = false;
  label->overflow = Text::Overflow::KeepEnd;
  // The blink restarts at each edit, so the caret is lit for the half second after a keystroke.
  label->showsCaret =
      IsFocused() && !isShownElsewhere && std::fmod(Time::UnscaledNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
}

}  // namespace korva
