/*
 * Checks how a text field takes the keyboard, edits what is typed and gives the keyboard back.
 * Text and keys are queued as input, Tap or Step lets the field handle them, and the tests then
 * read its label, its placeholder and Input::WantsText. Submitted texts are gathered through the
 * onSubmit handler.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/canvas_group.h"
#include "support/ui_test.h"

namespace korva {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    field->label = Box("Label", {0, 0}, {380, 100}, field)->Add<Text>();
    field->placeholder = Box("Placeholder", {0, 0}, {380, 100}, field);
    field->onSubmit.Add(field, [this](const std::string& text) {
      // The field is cleared before the argument is stored, so the recorded text is right only if
      // the argument does not refer to the field's own, now empty, string.
      field->SetText("");
      submitted.push_back(text);
    });
  }

  Ref<InputField> field = Target("Field", {0, 0}, {400, 100})->Add<InputField>();
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, EditsByCharacterAndSubmits) {
  field->characterLimit = 6;
  Input::QueueText("too early");
  Tap({0, 0});
  EXPECT_TRUE(Input::WantsText());
  EXPECT_FALSE(field->placeholder->IsActiveSelf());
  // The newline and the stray byte are dropped, and the newline does not submit. The limit of six
  // then leaves "<b>éñü", and Backspace removes the two-byte ü as one character. The tag is kept
  // as plain letters.
  Input::QueueText("<b>\n\xFFéñü and more");
  Input::QueueKey(Key::Backspace);
  Step();
  EXPECT_EQ(field->label->PlainText(), "<b>éñ");
  Input::QueueKey(Key::Enter);
  Step();
  EXPECT_THAT(submitted, testing::ElementsAre("<b>éñ"));
  EXPECT_FALSE(Input::WantsText());
  EXPECT_TRUE(field->placeholder->IsActiveSelf());
}

TEST_F(InputFieldTest, GivesTheKeyboardBackWithoutSubmitting) {
  const auto group = canvas->object()->Add<CanvasGroup>();
  // Destroying the field has to come last, because the loop uses the field again at the start of
  // each round.
  const std::function<void()> ways[] = {
      [&] { Tap({0, 500}); },    [&] { Input::QueueKey(Key::Escape); },
      [&] { group->alpha = 0; }, [&] { field->object()->SetActive(false); },
      [&] { Destroy(field); },
  };
  for (const auto& leave : ways) {
    group->alpha = 1;
    field->object()->SetActive(true);
    Tap({0, 0});
    ASSERT_TRUE(Input::WantsText());
    leave();
    Step();
    EXPECT_FALSE(Input::WantsText());
  }
  EXPECT_TRUE(submitted.empty());
}

// While the page's own field stands over it, the game's shows nothing under it, and what that field hands over is
// the whole text, which the label shows again once the field is its own.
TEST_F(InputFieldTest, ShowsNothingWhileShownElsewhere) {
  field->SetText("kept");
  Tap({0, 0});
  field->isShownElsewhere = true;
  Input::QueueText(" and more");
  Step();
  EXPECT_EQ(field->label->PlainText(), "");
  EXPECT_FALSE(field->label->showsCaret);
  // The typed text is added to the kept one although the label stays blank, so the label cannot
  // stand in for text().
  EXPECT_EQ(field->text(), "kept and more");
  field->isShownElsewhere = false;
  Step();
  EXPECT_EQ(field->label->PlainText(), "kept and more");
}

}  // namespace
}  // namespace korva
