/*
 * Checks that typed text, queued as Text events, is joined in queue order into one frame's input
 * string, and that it survives being written to a script and read back. The string is read after a
 * step, and the next step empties it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

using namespace kl;

namespace {
InputEvent TextEvent(const std::string& t) {
    InputEvent e;
    e.type = InputEventType::Text;
    e.text = t;
    return e;
}
}  // namespace

TEST(TextInput, TypedTextGathersWithinItsFrameOnly) {
    Engine engine;
    Input::QueueEvent(TextEvent("钓"));
    Input::QueueEvent(TextEvent("鱼 ok"));
    engine.StepFixed();
    EXPECT_EQ(Input::inputString(), "钓鱼 ok");
    engine.StepFixed();
    EXPECT_EQ(Input::inputString(), "");

    EXPECT_FALSE(Input::textInputWanted());
    Input::SetTextInputWanted(true);
    Input::Reset();  // losing focus keeps a focused field's wish
    EXPECT_TRUE(Input::textInputWanted());
}

TEST(TextInput, ScriptsKeepTypedTextWithSpacesCommentsAndChinese) {
    InputScript script;
    script.Add(3, TextEvent("a b#%c"));
    script.Add(4, TextEvent("鱼"));
    std::string text = script.ToText();
    // Space, # and % become % and two hex digits (20, 23, 25), while the Chinese character goes
    // out as it is.
    EXPECT_EQ(text, "3 text a%20b%23%25c\n4 text 鱼\n");
    InputScript back = InputScript::Parse(text + "5 text %G1\n6 text\n");  // bad escape, missing text: skipped
    ASSERT_EQ(back.entries().size(), 2u);
    EXPECT_EQ(back.entries()[0].event.text, "a b#%c");
    EXPECT_EQ(back.entries()[1].event.type, InputEventType::Text);
    EXPECT_EQ(back.entries()[1].event.text, "鱼");
}
