/*
 * Checks how signals call their listeners and how a listener's slot ends: through its connection,
 * through its owner's destruction or with the signal itself. Listeners are either lambdas that
 * write to local variables or components on game objects, which need the fixture's engine. The
 * last test covers Bind, which ties a plain callable to an owner's life in the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"

using namespace kl;

namespace {

class Listener : public Component {
public:
    std::vector<int> heard;
    void Hear(int v) { heard.push_back(v); }
};

class SignalTest : public ::testing::Test {
protected:
    // Each listener gets a game object of its own, so destroying that object ends this listener
    // and no other.
    Listener* MakeListener(const char* name) { return GameObject::Create(name)->AddComponent<Listener>(); }
    void Destroy(Component* c) { DestroyImmediate(c->gameObject()); }
    Engine engine;
};

}  // namespace

TEST_F(SignalTest, EveryListenerHearsInConnectionOrder) {
    Signal<int> changed;
    std::vector<std::string> log;
    Connection a = changed.Connect([&](int v) { log.push_back("a" + std::to_string(v)); });
    Listener* hub = MakeListener("hub");
    Connection b = changed.Connect(hub, &Listener::Hear);
    // No connection is kept here: the slot belongs to hub. The three listeners write to two
    // places, so log gets a7 and c7 while hub itself records the 7.
    changed.ConnectOwned(hub, [&](Listener&, int v) { log.push_back("c" + std::to_string(v)); });
    changed.Emit(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "c7"}));
    EXPECT_EQ(hub->heard, std::vector<int>{7});
    EXPECT_EQ(changed.listenerCount(), 3u);
}

TEST_F(SignalTest, DestroyedListenerIsNeverCalled) {
    // Each way of connecting: by a kept connection (the listener forgets to reset it) and owned by the listener.
    Signal<int> changed;
    Listener* kept = MakeListener("kept");
    Listener* owned = MakeListener("owned");
    Connection held = changed.Connect(kept, &Listener::Hear);
    changed.ConnectOwned(owned, &Listener::Hear);
    int calls = 0;
    // Adds at least 100 when run, so a call would show even with an empty heard list.
    changed.ConnectOwned(kept, [&](Listener& l, int) { calls += static_cast<int>(l.heard.size()) + 100; });
    Destroy(kept);
    Destroy(owned);
    changed.Emit(1);  // would read freed memory if either were called (the sanitizer run catches it)
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(held.connected());
}

TEST_F(SignalTest, ConnectionEndsTheSlotWhenDestroyedResetOrReassigned) {
    Signal<> ping;
    int first = 0, second = 0;
    Connection c = ping.Connect([&] { ++first; });
    {
        Connection scoped = ping.Connect([&] { ++second; });
        // Both listeners run here. The next Emit comes after scoped has ended, so first reaches 2
        // while second stays at 1.
        ping.Emit();
    }
    ping.Emit();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    c = ping.Connect([&] { ++second; });  // assigning over the old one disconnects it
    ping.Emit();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    c.Reset();
    EXPECT_TRUE(ping.empty());
}

TEST_F(SignalTest, ConnectionMayOutliveItsSignal) {
    Connection c;
    {
        Signal<int> gone;
        c = gone.Connect([](int) {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    // Resetting must also work when there is no signal left to disconnect from.
    c.Reset();
}

TEST_F(SignalTest, ListenersChangingTheListDuringAnEmission) {
    Signal<> ping;
    std::vector<std::string> log;
    Connection late, victim, self;
    // Captures the connections by reference, because they are assigned only after the lambda is
    // made and must be current when it runs.
    self = ping.Connect([&] {
        log.push_back("self");
        self.Reset();    // disconnects itself while running
        victim.Reset();  // and the one after it, which is then skipped
        late = ping.Connect([&] { log.push_back("late"); });
    });
    victim = ping.Connect([&] { log.push_back("victim"); });
    Connection recursive = ping.Connect([&, depth = 0]() mutable {
        log.push_back("r");
        if (depth++ == 0) ping.Emit();  // a nested emission already calls the listener added before it
    });
    // Traced: self removes itself and victim and adds late; recursive logs r and emits again; the
    // nested emission logs r and late. The outer emission does not call late, which joined after
    // it began, so late appears once.
    ping.Emit();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "r", "r", "late"}));
    log.clear();
    // depth lives in the stored lambda and is 2 by now, so there is no nested emission and r is
    // logged once.
    ping.Emit();
    EXPECT_EQ(log, (std::vector<std::string>{"r", "late"}));
}

TEST_F(SignalTest, ListenersAnswerThroughAReferenceArgument) {
    Signal<bool&> askBlocked;
    bool busy = false;
    Connection a = askBlocked.Connect([](bool&) {});
    // The or keeps a yes given by an earlier listener; a plain assignment would let the last
    // listener overrule it.
    Connection b = askBlocked.Connect([&](bool& blocked) { blocked = blocked || busy; });
    bool blocked = false;
    askBlocked.Emit(blocked);
    EXPECT_FALSE(blocked);
    busy = true;
    askBlocked.Emit(blocked);
    EXPECT_TRUE(blocked);
}

TEST_F(SignalTest, BindDoesNothingOnceTheOwnerIsGone) {
    Listener* l = MakeListener("l");
    auto hear = Bind(l, &Listener::Hear);
    // Adds one so that a live owner can't give 0. After Destroy, 0 can only be the default result
    // of a call that was not made.
    auto count = Bind(l, [](Listener& self) { return static_cast<int>(self.heard.size()) + 1; });
    hear(4);
    EXPECT_EQ(l->heard, std::vector<int>{4});
    EXPECT_EQ(count(), 2);
    Destroy(l);
    hear(5);
    EXPECT_EQ(count(), 0);
}
