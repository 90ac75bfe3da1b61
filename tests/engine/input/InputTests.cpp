/*
 * Checks the input layer from queued events to what a frame reports. Events wait in a queue until
 * the engine steps; the step turns them into key, mouse and touch state and offers pointer events
 * to the registered consumers. Later tests put scripts and the recorder on top of this: a script
 * plays events on numbered frames, and a recording is saved as such a script. The final test
 * records a session under one engine and replays it under another to compare them frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

namespace kl {
namespace {

// The helpers fill in only the fields their kind of event uses and leave the rest at their
// defaults.
InputEvent Key(InputEventType type, KeyCode key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

InputEvent Mouse(InputEventType type, Vec2 pos, int button = 0) {
    InputEvent e;
    e.type = type;
    e.position = pos;
    e.button = button;
    return e;
}

InputEvent Finger(InputEventType type, int id, Vec2 pos) {
    InputEvent e;
    e.type = type;
    e.fingerId = id;
    e.position = pos;
    return e;
}

// The default comparison lets a test check all three answers of a frame at once.
struct KeyFrame {
    bool held, down, up;
    bool operator==(const KeyFrame&) const = default;
};

KeyFrame SpaceState() {
    return {Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)};
}

TEST(Input, KeyIsDownAndUpForExactlyOneFrame) {
    Engine engine;
    Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "queued events wait for the next frame";
    engine.StepFixed();
    EXPECT_EQ(SpaceState(), (KeyFrame{true, true, false}));
    EXPECT_TRUE(Input::anyKeyDown());
    // A second press without a release must not count as a new one: the key stays held, but down
    // is not reported again.
    Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::Space));  // auto-repeat while held
    engine.StepFixed();
    EXPECT_EQ(SpaceState(), (KeyFrame{true, false, false}));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::QueueEvent(Key(InputEventType::KeyUp, KeyCode::Space));
    engine.StepFixed();
    EXPECT_EQ(SpaceState(), (KeyFrame{false, false, true}));
    // A frame without events clears the up flag, which would otherwise last until the next event.
    engine.StepFixed();
    EXPECT_EQ(SpaceState(), (KeyFrame{false, false, false}));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST(Input, TapWithinOneFrameReportsDownAndUpButNotHeld) {
    Engine engine;
    Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::Return));
    // The release is applied in the same frame as the press, so held ends false while both edges
    // are still reported.
    Input::QueueEvent(Key(InputEventType::KeyUp, KeyCode::Return));
    Input::QueueEvent(Mouse(InputEventType::MouseButtonDown, {10, 20}, 1));
    Input::QueueEvent(Mouse(InputEventType::MouseButtonUp, {30, 40}, 1));
    engine.StepFixed();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // The position comes from the last event of the frame, here the release.
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 40));
    // A button number out of range reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(Input, MouseWheelAndReferenceCoordinates) {
    Engine engine;
    Input::SetReferenceScale({2, 2});
    InputEvent wheel;
    wheel.type = InputEventType::MouseWheel;
    wheel.wheel = {0, 1};
    Input::QueueEvent(wheel);
    // Two wheel events in one frame add up, giving 2. The sum starts again at 0 in the next frame,
    // unlike the position.
    Input::QueueEvent(wheel);
    Input::QueueEvent(Mouse(InputEventType::MouseMove, {270, 480}));
    engine.StepFixed();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));
    // Each axis is multiplied by the reference scale: 270 x 2 and 480 x 2.
    EXPECT_EQ(Input::mouseReferencePosition(), Vec2(540, 960));
    engine.StepFixed();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(270, 480)) << "the position stays until the mouse moves";
}

TEST(Input, TouchPhasesFollowTheFrames) {
    Engine engine;
    Input::QueueEvent(Finger(InputEventType::TouchBegan, 3, {100, 100}));
    engine.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    engine.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueueEvent(Finger(InputEventType::TouchMoved, 3, {110, 100}));
    Input::QueueEvent(Finger(InputEventType::TouchMoved, 3, {120, 105}));
    engine.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta covers the whole frame, from (100,100) to (120,105), and not just the last of the
    // two moves.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 5));
    Input::QueueEvent(Finger(InputEventType::TouchEnded, 3, {120, 105}));
    engine.StepFixed();
    // An ended touch stays in the list for one frame so that its end can be read, and is gone the
    // frame after.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range gives a default touch";
}

TEST(Input, TouchThatBeginsAndEndsInOneFrameEndsTheNextFrame) {
    Engine engine;
    Input::QueueEvent(Finger(InputEventType::TouchBegan, 0, {5, 5}));
    // A touch has a single phase per frame, so unlike a key tap it can't show both edges at once;
    // the end is held back a frame and neither phase is lost.
    Input::QueueEvent(Finger(InputEventType::TouchEnded, 0, {5, 5}));
    engine.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, StateDoesNotOutliveItsEngine) {
    {
        Engine engine;
        Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::A));
        Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::B));
        engine.StepFixed();
        ASSERT_TRUE(Input::GetKey(KeyCode::A));
        // If the queue outlived the engine, this release would reach the next one and show as
        // GetKeyUp there.
        Input::QueueEvent(Key(InputEventType::KeyUp, KeyCode::A));  // still queued when the engine goes
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::B)) << "no engine: nothing pressed";
    Engine next;  // very likely at the same address as the first
    next.StepFixed();
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST(InputPointerConsumers, WidgetThatTakesThePressKeepsItsMoveAndUp) {
    Engine engine;
    std::vector<std::string> seen;
    // A "widget" over the left half of the screen, and a later consumer that sees what the widget left.
    Input::AddPointerConsumer(0, [&](const PointerEvent& p) {
        seen.push_back("ui:" + std::to_string(static_cast<int>(p.phase)));
        // Answers true for the press alone. Its move and release return false, and the move even
        // leaves the left half, yet both stay with it because it took the press.
        return p.phase == PointerPhase::Down && p.position.x < 500;
    });
    // The higher number places this consumer after the widget, so it hears only what the widget
    // did not take.
    Input::AddPointerConsumer(10, [&](const PointerEvent&) {
        seen.push_back("late");
        return false;
    });

    Input::QueueEvent(Mouse(InputEventType::MouseButtonDown, {100, 100}));
    Input::QueueEvent(Mouse(InputEventType::MouseMove, {800, 100}));
    Input::QueueEvent(Mouse(InputEventType::MouseButtonUp, {800, 100}));
    engine.StepFixed();
    ASSERT_EQ(Input::pointerEvents().size(), 3u);
    for (const PointerEvent& p : Input::pointerEvents()) EXPECT_TRUE(p.used);
    // The digits are the phases: 0 is the press, 1 the move and 2 the release. No "late" appears,
    // since the later consumer is passed over for all three.
    EXPECT_EQ(seen, (std::vector<std::string>{"ui:0", "ui:1", "ui:2"}))
        << "the widget that took the press alone hears its moves and release";

    seen.clear();
    // This press lies right of 500, so the widget hears it but declines, and it goes on to the
    // later consumer.
    Input::QueueEvent(Mouse(InputEventType::MouseButtonDown, {800, 100}));
    engine.StepFixed();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_FALSE(Input::pointerEvents()[0].used);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, PointerEvent::kMouse);
    EXPECT_EQ(seen, (std::vector<std::string>{"ui:0", "late"}));
    // The list holds the events of one frame only, so a frame without input leaves it empty.
    engine.StepFixed();
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST(InputPointerConsumers, TouchesArePointersByFinger) {
    Engine engine;
    // Takes finger 1 only, which shows that two touches in one frame are offered separately.
    auto id = Input::AddPointerConsumer(0, [](const PointerEvent& p) { return p.pointerId == 1; });
    Input::QueueEvent(Finger(InputEventType::TouchBegan, 0, {1, 1}));
    Input::QueueEvent(Finger(InputEventType::TouchBegan, 1, {2, 2}));
    engine.StepFixed();
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_FALSE(Input::pointerEvents()[0].used);
    EXPECT_TRUE(Input::pointerEvents()[1].used);
    // Removed while finger 1 is still down: its release must count as used even so, or it would
    // reach others as a release without a press.
    Input::RemovePointerConsumer(id);
    Input::QueueEvent(Finger(InputEventType::TouchEnded, 1, {2, 2}));
    engine.StepFixed();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_TRUE(Input::pointerEvents()[0].used) << "the finger stays with the widget that took its press";
}

TEST(InputScript, EventsApplyOnTheirFrames) {
    Engine engine;
    // Moves the frame count on before playing, to show that script frames count from Play: script
    // frame 0 is engine frame 6, 2 is 8 and 3 is 9.
    engine.StepFixed(5);
    // Script positions are in reference units and are divided by this scale, so 540 960 arrives as
    // mouse position (270,480).
    Input::SetReferenceScale({2, 2});
    InputScript script = InputScript::Parse(
        "# tap the middle of the screen, then press Space\n"
        "0 mouse_down 540 960\n"
        "2 up 600 960\n"
        "3 key_down Enter   # Enter is Return\n"
        "3 key_up Return\n");
    ASSERT_EQ(script.entries().size(), 4u);
    script.Play();
    std::vector<int64_t> downFrames, upFrames, keyFrames;
    for (int i = 0; i < 6; ++i) {
        engine.StepFixed();
        if (Input::GetMouseButtonDown(0)) downFrames.push_back(Time::frameCount());
        if (Input::GetMouseButtonUp(0)) upFrames.push_back(Time::frameCount());
        // The press and release share script frame 3, so both edges must show in the same engine
        // frame.
        if (Input::GetKeyDown(KeyCode::Return) && Input::GetKeyUp(KeyCode::Return))
            keyFrames.push_back(Time::frameCount());
        if (Time::frameCount() == 6) {
            EXPECT_EQ(Input::mousePosition(), Vec2(270, 480));
        }
    }
    EXPECT_EQ(downFrames, std::vector<int64_t>{6});
    EXPECT_EQ(upFrames, std::vector<int64_t>{8});
    EXPECT_EQ(keyFrames, std::vector<int64_t>{9});
}

TEST(InputScript, BadLinesAreSkippedWithALogLine) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // One mistake per line: a bad or negative frame, an unknown command or key, too few or too
    // many arguments, a finger id that is negative or not whole, and a number that can't be read.
    const char* bad[] = {
        "x key_down A",       "-1 key_down A",        "1 jump",
        "1 key_down Shift",   "1 key_down",           "1 mouse_down 10",
        "1 mouse_down 1 2 9", "1 touch_began -1 0 0", "1 touch_began 1.5 0 0",
        "1 wheel 0 abc",
    };
    std::string text = "0 key_down A\n";
    for (const char* line : bad) text += std::string(line) + "\n";
    // A good line after the bad ones shows that parsing goes on to the end.
    text += "4 touch_moved 2 3.5 4\n";
    InputScript script = InputScript::Parse(text, "demo.txt");
    // Put back before the assertions, because a failed ASSERT leaves the test at once and the sink
    // refers to the local lines.
    Log::SetSink(previous);
    ASSERT_EQ(script.entries().size(), 2u);
    EXPECT_EQ(script.entries()[1].event.fingerId, 2);
    EXPECT_EQ(script.entries()[1].event.position, Vec2(3.5f, 4));
    ASSERT_EQ(lines.size(), std::size(bad));
    EXPECT_NE(lines[0].find("demo.txt:2"), std::string::npos) << lines[0];
}

TEST(InputScript, MissingFileIsReportedNotFatal) {
    // Swallows the expected log message, so that it doesn't clutter the test output.
    auto previous = Log::SetSink([](LogLevel, std::string_view) {});
    EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt").has_value());
    Log::SetSink(previous);
}

// What a reader of the input state sees in one frame. The replay test compares these instead of
// events, so a difference in timing shows up as well.
struct Snapshot {
    int64_t frame;
    Vec2 mouse;
    bool left, leftDown, space, spaceDown;
    int touches;
    Vec2 wheel;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    Snapshot s{Time::frameCount(),           Input::mousePosition(),        Input::GetMouseButton(0),
               Input::GetMouseButtonDown(0), Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
               Input::touchCount(),          Input::mouseScrollDelta()};
    return s;
}

// Live input at irregular frames, fed the way the app feeds it.
void FeedLiveSession(Engine& engine, std::vector<Snapshot>& out) {
    for (int f = 0; f < 40; ++f) {
        // Fractional positions, so that the text form has to keep the digits after the point.
        if (f == 1) Input::QueueEvent(Mouse(InputEventType::MouseButtonDown, {333.3f, 777.7f}));
        if (f > 1 && f < 9) Input::QueueEvent(Mouse(InputEventType::MouseMove, {333.3f + f * 13.1f, 777.7f - f}));
        if (f == 9) Input::QueueEvent(Mouse(InputEventType::MouseButtonUp, {450.f, 770.f}));
        if (f == 12) Input::QueueEvent(Key(InputEventType::KeyDown, KeyCode::Space));
        if (f == 20) Input::QueueEvent(Key(InputEventType::KeyUp, KeyCode::Space));
        if (f == 22) Input::QueueEvent(Finger(InputEventType::TouchBegan, 4, {10, 10}));
        // Begins and ends within one frame, so the touch is still there a frame later; the replay
        // has to give the same two frames.
        if (f == 22) Input::QueueEvent(Finger(InputEventType::TouchEnded, 4, {12, 10}));
        if (f == 30) {
            InputEvent w;
            w.type = InputEventType::MouseWheel;
            w.wheel = {0, -3};
            Input::QueueEvent(w);
        }
        // Events are queued before the step and the snapshot is taken after it, so entry f shows
        // the effect of the events queued in pass f.
        engine.StepFixed();
        out.push_back(Take());
    }
}

TEST(InputRecorder, ReplayReproducesTheSessionFrameByFrame) {
    std::vector<Snapshot> live, replay;
    // Only this text passes from the first engine to the second, so the replay can't lean on state
    // left over from the live session.
    std::string recorded;
    {
        Engine engine;
        // The replay engine is stepped three times as well, so that the frame numbers in both sets
        // of snapshots agree.
        engine.StepFixed(3);
        // A scale of 1.5 on both axes. Positions are stored in reference units, so they are
        // multiplied when recorded and divided again when played.
        Input::SetReferenceScale({1080.0f / 720.0f, 1920.0f / 1280.0f});
        InputRecorder recorder;
        recorder.Start();
        FeedLiveSession(engine, live);
        recorder.Stop();
        recorded = recorder.script().ToText();
        EXPECT_EQ(InputScript::Parse(recorded).ToText(), recorded) << "the text form round-trips";
    }
    Engine engine;
    engine.StepFixed(3);
    Input::SetReferenceScale({1080.0f / 720.0f, 1920.0f / 1280.0f});
    InputScript::Parse(recorded).Play();
    // Must run as many frames as the live session fed, or the size check below fails.
    for (int f = 0; f < 40; ++f) {
        engine.StepFixed();
        replay.push_back(Take());
    }
    ASSERT_EQ(replay.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(replay[i].frame, live[i].frame);
        // The trip through the scale and the text may round the position slightly, so it is
        // compared with a tolerance.
        EXPECT_NEAR(replay[i].mouse.x, live[i].mouse.x, 1e-3f) << "frame " << i;
        EXPECT_NEAR(replay[i].mouse.y, live[i].mouse.y, 1e-3f) << "frame " << i;
        Snapshot a = replay[i], b = live[i];
        // With the positions cleared in both copies, the remaining fields must match exactly.
        a.mouse = b.mouse = {};
        EXPECT_EQ(a, b) << "frame " << i;
    }
}

}  // namespace
}  // namespace kl
