// A line of text that the player types. A press on it gives it the keyboard; Enter submits and gives it back, as does,
// without submitting, Escape, a press elsewhere or being hidden. It needs a raycast target on or under its object.
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/input/text_receiver.h"
#include "engine/ui/text.h"

namespace korva {

class InputField : public Component, public PointerHandler, public TextReceiver {
 public:
  Ref<Text> label;        // Shows what was typed, literally, and the caret.
  ObjectRef placeholder;  // Optional. Active while the field is empty and not focused.
  int characterLimit = 60;
  bool typesOver = false;  // What is typed first after a press replaces the text.
  // Set while another field, such as a page's own over the game's picture, stands over this one and shows what is
  // typed: the label then shows neither the text nor the caret.
  bool isShownElsewhere = false;
  Event<std::string> onSubmit;
  Event<std::string> onEdit;  // After each change that the player makes.

  const std::string& text() const { return text_; }
  // Leaves out control characters, malformed bytes and what is beyond the limit.
  void SetText(std::string_view text);

  bool IsFocused() const;
  void Focus();
  void Blur();

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Blur(); }
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { Focus(); }
  void OnText(std::string_view typed) override;
  void OnKey(Key key) override;

 private:
  void Edit(std::string_view text);
  void Refresh();

  std::string text_;
  bool isReplacing_ = false;
  double blinkStart_ = 0;
};

}  // namespace korva
