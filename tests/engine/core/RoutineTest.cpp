/*
 * Checks on which frame a suspended coroutine wakes and what ends it early. Runner's routines each
 * wait in one way and then record the frame number, so a test starts some, steps the engine and
 * compares the recorded frames. At 60 steps a second a wait of s seconds ends on frame s * 60
 * after its start. The last test counts live Guard objects to show that a killed routine's frames
 * are really destroyed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace kl;

namespace {
class Runner : public Component {
public:
    std::vector<int64_t> wokeAtFrame;
    Routine WaitGame(float s) {
        co_await WaitSeconds(s);
        wokeAtFrame.push_back(Time::frameCount());
    }
    Routine WaitReal(float s) {
        co_await WaitSecondsRealtime(s);
        wokeAtFrame.push_back(Time::frameCount());
    }
    Routine Child() {
        co_await NextFrame();
        wokeAtFrame.push_back(Time::frameCount());
    }
    Routine Parent() {
        co_await Child();
        // The added 100 tells the parent's entry from the child's, which is recorded in the same
        // list.
        wokeAtFrame.push_back(100 + Time::frameCount());
    }
    Routine EndOfFrameTwice() {
        co_await WaitEndOfFrame();
        wokeAtFrame.push_back(Time::frameCount());
        co_await WaitEndOfFrame();
        wokeAtFrame.push_back(Time::frameCount());
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        wokeAtFrame.push_back(Time::frameCount());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below `engine`: members are initialised in order of declaration, and the object
    // needs an engine to be created in.
    Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, HalfSecondWaitWakesOnTheThirtiethFrame) {
    runner->StartCoroutine(runner->WaitGame(0.5f));
    engine.StepFixed(30);
    EXPECT_EQ(runner->wokeAtFrame, std::vector<int64_t>{30});
}

TEST_F(RoutineTest, WaitsTooLongForTheClockNeverWake) {
    runner->StartCoroutine(runner->WaitGame(1e30f));
    runner->StartCoroutine(runner->WaitReal(std::numeric_limits<float>::infinity()));
    engine.StepFixed(120);
    EXPECT_TRUE(runner->wokeAtFrame.empty());
}

TEST_F(RoutineTest, GameTimeStopsWhilePausedButRealTimeRuns) {
    runner->StartCoroutine(runner->WaitGame(0.1f));
    runner->StartCoroutine(runner->WaitReal(0.1f));
    // Scale 0 stops game time while frames go on counting. The real-time wait ends on frame 6 (0.1
    // * 60); the game-time wait gets its six moving frames only after the first ten, so it ends on
    // frame 16.
    Time::SetTimeScale(0);
    engine.StepFixed(10);
    EXPECT_EQ(runner->wokeAtFrame, std::vector<int64_t>{6});  // only the real-time wait
    Time::SetTimeScale(1);
    engine.StepFixed(6);
    EXPECT_EQ(runner->wokeAtFrame, (std::vector<int64_t>{6, 16}));
}

TEST_F(RoutineTest, NestedRoutineResumesParentInTheSameFrame) {
    runner->StartCoroutine(runner->Parent());
    engine.StepFixed(3);
    // The child wakes on frame 1, and the parent continues in that frame rather than the next,
    // giving 100 + 1.
    EXPECT_EQ(runner->wokeAtFrame, (std::vector<int64_t>{1, 101}));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeOncePerFrame) {
    runner->StartCoroutine(runner->EndOfFrameTwice());
    engine.StepFixed(3);
    // The second wait begins at the end of frame 1 and must not be met by that same end of frame,
    // so it resumes in frame 2.
    EXPECT_EQ(runner->wokeAtFrame, (std::vector<int64_t>{1, 2}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    runner->StartCoroutine(runner->Until());
    engine.StepFixed(4);
    // The condition fails on frames 1 to 4; the flag changes between frames and is first seen on
    // frame 5. The sixth frame adds nothing.
    runner->flag = true;
    engine.StepFixed(2);
    EXPECT_EQ(runner->wokeAtFrame, std::vector<int64_t>{5});
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndOnDeactivation) {
    runner->StartCoroutine(runner->WaitGame(0.1f));
    // The object goes at the end of frame 1, well before the wait would end on frame 6.
    Destroy(runner->gameObject());
    engine.StepFixed(20);
    EXPECT_EQ(engine.routineCount(), 0u);

    auto* second = GameObject::Create("s")->AddComponent<Runner>();
    second->StartCoroutine(second->WaitGame(0.1f));
    // Deactivation kills the routine for good: switching the object back on does not restart it.
    second->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);
    engine.StepFixed(20);
    EXPECT_TRUE(second->wokeAtFrame.empty());
}

TEST_F(RoutineTest, StopCoroutineKillsOnlyThatRoutine) {
    RoutineId a = runner->StartCoroutine(runner->WaitGame(0.1f));
    runner->StartCoroutine(runner->WaitReal(0.2f));
    runner->StopCoroutine(a);
    engine.StepFixed(20);
    // The surviving wait ends on frame 12 (0.2 * 60). The stopped one would have added a 6.
    EXPECT_EQ(runner->wokeAtFrame, std::vector<int64_t>{12});
}

namespace {
// Counts live instances: a routine frame that is destroyed runs the destructors of its locals.
struct Guard {
    static inline int live = 0;
    Guard() { ++live; }
    ~Guard() { --live; }
    // Copies are ruled out because they would run the destructor without having been counted.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

class Holder : public Component {
public:
    // Points at a counter in the test body, which can still be read after the Holder is destroyed.
    // It has to be set before a routine resumes.
    int* resumed = nullptr;
    Routine Inner() {
        Guard g;
        co_await WaitSeconds(1.0f);
        ++*resumed;
    }
    Routine Outer() {
        Guard g;
        co_await Inner();
        ++*resumed;
    }
};
}  // namespace

TEST_F(RoutineTest, AKilledRoutineFreesItsFramesWithTheirLocalsAndNeverResumes) {
    int resumed = 0;
    for (bool destroyOwner : {true, false}) {
        SCOPED_TRACE(destroyOwner ? "owner destroyed" : "stopped by id");
        auto* holder = GameObject::Create("h")->AddComponent<Holder>();
        holder->resumed = &resumed;
        RoutineId id = holder->StartCoroutine(holder->Outer());
        engine.StepFixed(2);
        EXPECT_EQ(Guard::live, 2);  // the parent and the nested child are both suspended
        if (destroyOwner)
            Destroy(holder->gameObject());
        else
            holder->StopCoroutine(id);
        // Destroy is deferred, so one frame has to end before the owner and its routine are gone.
        engine.StepFixed();
        EXPECT_EQ(Guard::live, 0);
        // 90 frames are 1.5 s, past the 1 s wait, so a routine still alive would have resumed by
        // now.
        engine.StepFixed(90);
        EXPECT_EQ(resumed, 0);
        if (!destroyOwner) Destroy(holder->gameObject());
    }
}
