/*
 * Drives a text field through queued taps, typed text and key presses, and checks its text, focus,
 * caret and end-of-edit callback. SetUp builds one field and collects the strings passed to
 * onEndEdit in ended, so a test can tell how often editing finished and with what text. The field
 * starts unfocused, so a test has to tap it before typed text reaches it. The filter table at the
 * end needs no engine and calls the static Filter directly.
 */
#include <vector>

#include "UIFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace kl;

namespace {
class InputFieldTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Centred on the 1080 x 1920 canvas, the box covers x 240..840 and y 900..1020, which is
        // why the tests tap {540, 960}.
        GameObject* go = CreateUIObject("field", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {600, 120});
        field = AddInputField(go, "Name", 44);
        field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
        engine.StepFixed();  // draw once so taps find the field
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};
}  // namespace

TEST_F(InputFieldTest, TapFocusesTypingAppendsBackspaceRemovesAndEnterSubmits) {
    EXPECT_FALSE(field->isFocused());
    Type("ignored");  // not focused yet
    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputWanted());
    EXPECT_TRUE(field->caretVisible());
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(field->placeholder->enabled());

    Type("Kelp");
    Type(" 42");
    EXPECT_EQ(field->text(), "Kelp 42");
    EXPECT_EQ(field->textComponent->text(), "Kelp 42");
    EXPECT_FALSE(field->placeholder->enabled());
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Kelp 4");

    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_EQ(ended, std::vector<std::string>{"Kelp 4"});
    // Return gave up the focus, so this text must be dropped.
    Type("x");
    EXPECT_EQ(field->text(), "Kelp 4");
}

TEST_F(InputFieldTest, ChineseFromAnImeCountsAndErasesWholeCharacters) {
    field->characterLimit = 4;
    Tap({540, 960});
    // Takes two of the four places, so the next three characters lose their last one.
    Type("钓鱼");
    Type("好玩吗");  // only two more fit
    EXPECT_EQ(field->text(), "钓鱼好玩");
    EXPECT_EQ(InputField::CodePointCount(field->text()), 4u);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "钓鱼好");  // a whole character, never half of its bytes
    // Backspace freed one place: the a fills it, and the emoji and the b are dropped.
    Type("a😀b");
    EXPECT_EQ(field->text(), "钓鱼好a");
}

TEST_F(InputFieldTest, EscapeAndATapElsewhereEndEditing) {
    Tap({540, 960});
    Type("abc");
    Press(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());

    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    Tap({540, 960});  // a second tap on the field keeps it
    EXPECT_TRUE(field->isFocused());
    Tap({540, 200});  // empty screen
    EXPECT_FALSE(field->isFocused());
    // Escape keeps the text, so the second edit, in which nothing was typed, reports the same abc
    // again.
    EXPECT_EQ(ended, (std::vector<std::string>{"abc", "abc"}));
}

TEST_F(InputFieldTest, FocusMovesToTheFieldTappedLast) {
    // Centre y is 960 + 400 = 1360, so this box covers 1300..1420 and does not overlap the first,
    // which ends at 1020.
    GameObject* go = CreateUIObject("other", &canvas->transform(), {0.5f, 0.5f}, {0, 400}, {600, 120});
    InputField* other = AddInputField(go, "Other", 44);
    engine.StepFixed();
    Tap({540, 960});
    Tap({540, 1360});
    EXPECT_TRUE(other->isFocused());
    EXPECT_FALSE(field->isFocused());
    // The first field reports its end of edit even though its text is still empty.
    EXPECT_EQ(ended.size(), 1u);
    Type("7");
    EXPECT_EQ(other->text(), "7");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(Input::textInputWanted());
    go->SetActive(false);  // a closing screen lets go of the text input, without telling onEndEdit
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_EQ(InputField::focused(), nullptr);
    EXPECT_EQ(ended.size(), 1u);
}

TEST(InputFieldFilter, ContentTypesKeepOnlyTheirCharacters) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        const char* current;
        const char* typed;
        const char* kept;
    } cases[] = {
        {CT::Standard, "", "a b\n\t鱼!", "a b鱼!"}, {CT::IntegerNumber, "", "-12a3", "-123"},
        {CT::IntegerNumber, "5", "-1", "1"},  // a minus only first
        {CT::IntegerNumber, "", "1-2", "12"},       {CT::Alphanumeric, "", "Ab_9 鱼z", "Ab9z"},
    };
    // Filter returns just the part of the typed text to add, not the joined text: with 5 present,
    // typing -1 gives 1.
    for (const Case& c : cases) EXPECT_EQ(InputField::Filter(c.type, c.current, c.typed), c.kept) << c.typed;
}

TEST_F(InputFieldTest, CaretBlinksOnRealTimeAndLongTextScrollsInsideTheBox) {
    Tap({540, 960});
    int shown = 0, hidden = 0;
    for (int i = 0; i < 120; ++i) {
        engine.StepFixed();
        (field->caretVisible() ? shown : hidden)++;
    }
    EXPECT_GT(shown, 30);
    EXPECT_GT(hidden, 30);

    auto* trt = field->textComponent->rectTransform();
    float startX = trt->anchoredPosition().x;
    Type("a long name that is much wider than the box of the field");
    EXPECT_LT(trt->anchoredPosition().x, startX - 100);  // moved left so the end shows
    ASSERT_NE(field->caret, nullptr);
    Vec2 caretCanvas = field->caret->rectTransform()->CanvasMatrix().Apply({0, 0});
    // The box's right edge is at 540 + 300 = 840; one unit is allowed for rounding.
    EXPECT_LE(caretCanvas.x, 540 + 300 + 1);  // the caret stays inside the field
    field->SetText("");
    // Clearing the text must also undo the scroll, or a short text would start outside the box.
    EXPECT_NEAR(trt->anchoredPosition().x, startX, 0.01f);
}
