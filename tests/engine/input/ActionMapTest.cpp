/*
 * Checks that an action bound to several keys reports down, held and up from the state of those
 * keys. Events are queued, one frame is stepped, and the map is then asked about that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"

namespace kl {
namespace {

enum class Act { Confirm, Walk, Unbound };

TEST(ActionMapTest, AnActionFollowsEachOfItsKeysThroughDownHeldAndUp) {
    Engine engine;
    ActionMap map;
    map.Bind(Act::Confirm, {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Return});
    map.Bind(Act::Walk, {KeyCode::A, KeyCode::LeftArrow});
    EXPECT_EQ(map.Keys(Act::Confirm).size(), 2u) << "a key bound twice counts once";
    EXPECT_TRUE(map.Keys(Act::Unbound).empty());

    struct Frame {
        InputEventType type;
        KeyCode key;
        bool down, held, up;  // of Walk
    };
    // Both Walk keys overlap on purpose. Pressing A reports down again although the action is
    // already held, and releasing LeftArrow reports up while A still holds it. The last row
    // presses a key of another action, which must leave Walk alone.
    for (const Frame& f : {Frame{InputEventType::KeyDown, KeyCode::LeftArrow, true, true, false},
                           Frame{InputEventType::KeyDown, KeyCode::A, true, true, false},
                           Frame{InputEventType::KeyUp, KeyCode::LeftArrow, false, true, true},
                           Frame{InputEventType::KeyUp, KeyCode::A, false, false, true},
                           Frame{InputEventType::KeyDown, KeyCode::Return, false, false, false}}) {
        Input::QueueEvent({f.type, f.key});
        engine.StepFixed();
        EXPECT_EQ(map.Down(Act::Walk), f.down) << KeyCodeName(f.key);
        EXPECT_EQ(map.Held(Act::Walk), f.held) << KeyCodeName(f.key);
        EXPECT_EQ(map.Up(Act::Walk), f.up) << KeyCodeName(f.key);
    }
    EXPECT_TRUE(map.Down(Act::Confirm));
    EXPECT_FALSE(map.Down(Act::Unbound));
    // Return is still pressed here, so held turning false shows that the binding is gone, not that
    // the key was released.
    map.Unbind(Act::Confirm);
    EXPECT_FALSE(map.Held(Act::Confirm));
}

}  // namespace
}  // namespace kl
