/*
 * Drives the engine's service registry with a service that counts its frames and logs its own end.
 * Frames are stepped by hand, and the tests then compare the log, the frame count and what Find
 * returns. The log is declared before the engine in each test, because services write into it as
 * they are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ServiceRegistry.h"

namespace kl {
namespace {

// Counts its frames; writes its own end into a log the test keeps.
struct Counter {
    explicit Counter(std::vector<const char*>* log, const char* name) : log(log), name(name) {}
    ~Counter() { log->push_back(name); }
    std::vector<const char*>* log;
    const char* name;
    int frames = 0;
};
// Derived from Counter to show that lookup goes by exact type: a registered Counter is not found
// as an Other.
struct Other : Counter {
    using Counter::Counter;
};

TEST(ServiceRegistry, AHandleRemovesItsServiceAndItsSystemsWhenItGoes) {
    std::vector<const char*> ended;
    Engine engine;
    auto counter = std::make_shared<Counter>(&ended, "counter");
    // Watches without owning. Once counter is reset below, the registration alone keeps the
    // service alive, so expiry proves it was let go.
    std::weak_ptr<Counter> alive = counter;
    {
        ServiceHandle h = engine.services().Add(counter, {{Phase::BeginFrame, 0, [](Counter& c) { ++c.frames; }}});
        counter.reset();
        ASSERT_TRUE(h.active());
        engine.StepFixed(2);
        ASSERT_NE(engine.services().Find<Counter>(), nullptr);
        EXPECT_EQ(engine.services().Find<Counter>()->frames, 2);
        // The move passes the registration on, so the service ends once, when moved leaves the
        // block.
        ServiceHandle moved = std::move(h);
        EXPECT_FALSE(h.active());
        EXPECT_TRUE(moved.active());
    }
    EXPECT_EQ(engine.services().Find<Counter>(), nullptr);
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(ended, std::vector<const char*>{"counter"});
    engine.StepFixed(1);  // its system is gone with it: nothing touches the freed service
}

TEST(ServiceRegistry, ASecondServiceOfATypeIsRefusedAndTheFirstStays) {
    std::vector<const char*> ended;
    Engine engine;
    ServiceHandle first = engine.services().Add(std::make_shared<Counter>(&ended, "first"));
    // The refused service has no owner but this temporary, so it dies within the statement and
    // "second" is logged while the first lives on.
    ServiceHandle second = engine.services().Add(std::make_shared<Counter>(&ended, "second"));
    EXPECT_TRUE(first.active());
    EXPECT_FALSE(second.active());
    EXPECT_EQ(ended, std::vector<const char*>{"second"});
    EXPECT_STREQ(engine.services().Find<Counter>()->name, "first");
    EXPECT_EQ(engine.services().Find<Other>(), nullptr) << "types are told apart, related or not";
}

TEST(ServiceRegistry, LazyServicesAreMadeOnceAndEndWithTheirEngineNewestFirst) {
    std::vector<const char*> ended;
    int made = 0;
    auto makeCounter = [&] {
        ++made;
        return Service<Counter>{std::make_shared<Counter>(&ended, "counter"),
                                {{Phase::EndFrame, 0, [](Counter& c) { ++c.frames; }}}};
    };
    // Declared outside the engine's block so that it is destroyed after the engine.
    ServiceHandle outlives;
    {
        Engine engine;
        Counter& a = engine.services().FindOrAdd<Counter>(makeCounter);
        Counter& b = engine.services().FindOrAdd<Counter>(makeCounter);
        EXPECT_EQ(&a, &b);
        EXPECT_EQ(made, 1);
        // Made after the Counter, so it must end before it: "other", then "counter".
        engine.services().FindOrAdd<Other>([&] { return Service<Other>{std::make_shared<Other>(&ended, "other")}; });
        outlives = engine.services().Add(std::make_shared<int>(7));
        engine.StepFixed(4);
        EXPECT_EQ(a.frames, 4);
    }
    EXPECT_EQ(ended, (std::vector<const char*>{"other", "counter"}));
    EXPECT_FALSE(outlives.active());
    outlives.Reset();  // a handle kept past its engine lets go harmlessly

    Engine next;
    EXPECT_EQ(next.services().Find<Counter>(), nullptr) << "a new engine starts with no services";
    // The factory runs a second time here and gives a fresh object, hence 0 frames and made at 2.
    EXPECT_EQ(next.services().FindOrAdd<Counter>(makeCounter).frames, 0);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace kl
