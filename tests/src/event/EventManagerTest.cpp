/*
 * Checks the process-wide event bus: which listeners are called, in what order and how often, also
 * when they come and go in the middle of a dispatch. The fixture gives its tests the shared bus, a
 * fresh key and a log that listeners write to as they run, so one comparison of the log checks
 * both calls and order. AddListener takes an object and a method and is undone by RemoveListener
 * or RemoveKey, while Subscribe takes a callable and returns an owner that ends the listening when
 * it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"

using namespace kelpline;

using namespace kl;

namespace {
// Each test uses its own key so that the process-wide bus starts empty for it.
std::string UniqueKey() {
    static int n = 0;
    return "test_key_" + std::to_string(++n);
}

// The log is borrowed and must outlive the registration. OnPlain adds "!" to the name, so an entry
// tells which of the two methods ran: "a" or "a!".
struct Counter {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(const EventArg&) { log->push_back(name); }
    void OnPlain() { log->push_back(name + "!"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // A test's own Counter objects are already destroyed when this runs, so the key must go
    // without any further dispatch on it.
    void TearDown() override { bus.RemoveKey(key); }
    EventManager& bus = EventManager::Single();
    std::string key = UniqueKey();
    std::vector<std::string> log;
};
}  // namespace

TEST_F(EventManagerTest, ADuplicateRunsTwiceAndOneRemovalLeavesTheOther) {
    Counter a{&log, "a"};
    bus.AddListener(key, &a, &Counter::OnEvent);
    bus.AddListener(key, &a, &Counter::OnEvent);
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));

    bus.RemoveListener(key, &a, &Counter::OnEvent);
    log.clear();
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, RemovalMatchesSameMethodOnSameObjectOnly) {
    Counter a{&log, "a"}, b{&log, "b"};
    bus.AddListener(key, &a, &Counter::OnEvent);
    bus.AddListener(key, &b, &Counter::OnEvent);
    bus.AddListener(key, &a, &Counter::OnPlain);
    // After both removals, b with OnEvent and a with OnPlain remain, which gives "b" and then
    // "a!".
    bus.RemoveListener(key, &b, &Counter::OnPlain);  // registered with another method: stays
    bus.RemoveListener(key, &a, &Counter::OnEvent);  // a listener built anew equals the registered one
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a!"}));
}

TEST_F(EventManagerTest, KeysWithoutListenersDoNothingAndEmptiedListsStay) {
    bus.InvokeEvent(UniqueKey(), 5);  // never subscribed
    Counter a{&log, "a"};
    bus.AddListener(key, &a, &Counter::OnEvent);
    bus.RemoveListener(key, &a, &Counter::OnEvent);
    bus.RemoveListener(key, &a, &Counter::OnEvent);  // absent: nothing happens
    bus.RemoveListener(UniqueKey(), &a, &Counter::OnEvent);
    bus.InvokeEvent(key);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(bus.HasKey(key));
    EXPECT_EQ(bus.ListenerCount(key), 0u);
    bus.RemoveKey(key);
    EXPECT_FALSE(bus.HasKey(key));
}

TEST_F(EventManagerTest, AListenerAddedDuringDispatchRunsInTheSameDispatch) {
    Counter late{&log, "late"};
    auto first = bus.Subscribe(key, [&](const EventArg&) {
        log.push_back("first");
        // The size is 1 only in the first run of this callback, so a later dispatch would not
        // register `late` a second time.
        if (log.size() == 1) bus.AddListener(key, &late, &Counter::OnEvent);
    });
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventManagerTest, ListenersRunInOrderWithTheArgument) {
    std::vector<EventArg> seen;
    auto s1 = bus.Subscribe(key, [&](const EventArg& a) { seen.push_back(a); });
    auto s2 = bus.Subscribe(key, [&](const EventArg&) { seen.emplace_back(std::string("second")); });
    bus.InvokeEvent(key, true);
    bus.InvokeEvent(key, 7);
    bus.InvokeEvent(key, std::string(""));
    bus.InvokeEvent(key);
    // Four dispatches reach two listeners each. Even positions hold the argument as it was sent
    // and odd ones hold "second", so position 6 belongs to the dispatch without an argument.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], EventArg(true));
    EXPECT_EQ(seen[1], EventArg(std::string("second")));
    EXPECT_EQ(seen[2], EventArg(7));
    EXPECT_EQ(seen[4], EventArg(std::string("")));
    EXPECT_EQ(seen[6], EventArg());
}

TEST_F(EventManagerTest, ASubscriptionUnsubscribesWhenItEnds) {
    int calls = 0;
    {
        auto sub = bus.Subscribe(key, [&](const EventArg&) { ++calls; });
        // The move hands over the duty to unsubscribe. The listener therefore survives until
        // `moved` leaves the block, and the dispatch after the block must leave the count at 1.
        EventSubscription moved = std::move(sub);
        EXPECT_FALSE(sub.active());
        bus.InvokeEvent(key);
    }
    bus.InvokeEvent(key);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.ListenerCount(key), 0u);
}

TEST_F(EventManagerTest, AListenerMayRemoveItselfOrTheKeyWhileRunning) {
    // Declared before it is assigned because the callback captures it by reference and resets it.
    EventSubscription self;
    self = bus.Subscribe(key, [&](const EventArg&) {
        log.push_back("self");
        // The callback goes on using its captures after this call, so the bus has to keep the
        // callable alive until it returns, although it is no longer registered.
        self.Reset();
        bus.RemoveKey(key);
    });
    bus.InvokeEvent(key);
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
}

TEST_F(EventManagerTest, RemovalDuringDispatchSkipsNoOtherListener) {
    // A screen that closes on an event unsubscribes from inside its own callback; the listener after it must
    // still hear the event, and one removed before its turn must not.
    Counter b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    EventSubscription a;
    a = bus.Subscribe(key, [&](const EventArg&) {
        log.push_back("a");
        a.Reset();
        // The list was a, b, c, d and is now b, d. A dispatch that merely went on to index 1 after
        // the erasures would run d and miss b.
        bus.RemoveListener(key, &c, &Counter::OnEvent);
    });
    bus.AddListener(key, &b, &Counter::OnEvent);
    bus.AddListener(key, &c, &Counter::OnEvent);
    bus.AddListener(key, &d, &Counter::OnEvent);
    bus.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(bus.ListenerCount(key), 2u);
}

TEST_F(EventManagerTest, ARemovalInsideANestedDispatchKeepsTheOuterDispatchInStep) {
    Counter b{&log, "b"}, d{&log, "d"};
    bool nested = false;
    bus.AddListener(key, &b, &Counter::OnEvent);
    auto x = bus.Subscribe(key, [&](const EventArg&) {
        if (!nested) {
            // Set before the inner dispatch, which runs this same callback again; otherwise the
            // recursion would not end.
            nested = true;
            bus.RemoveListener(key, &b, &Counter::OnEvent);
            bus.InvokeEvent(key);
        }
        log.push_back("x");
    });
    bus.AddListener(key, &d, &Counter::OnEvent);
    bus.InvokeEvent(key);
    // The outer dispatch runs b and enters x; the inner one, with b gone, runs x and d; then the
    // outer x writes its own entry and the outer d follows.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "x", "d", "x", "d"}));
    EXPECT_EQ(bus.ListenerCount(key), 2u);
}

TEST_F(EventManagerTest, AFailingListenerStopsTheListenersAfterIt) {
    auto s1 = bus.Subscribe(key, [&](const EventArg&) { throw std::runtime_error("boom"); });
    auto s2 = bus.Subscribe(key, [&](const EventArg&) { log.push_back("after"); });
    // The exception passes through InvokeEvent to the caller, and the second subscription is left
    // unrun.
    EXPECT_THROW(bus.InvokeEvent(key), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

namespace {
class MoneyLabel : public Component {
public:
    int refreshes = 0;
    void OnRefresh() { ++refreshes; }
};
}  // namespace

TEST_F(EventManagerTest, AComponentDestroyedWithoutUnsubscribingIsNeverCalled) {
    Engine engine;
    auto* go = GameObject::Create("label");
    auto* label = go->AddComponent<MoneyLabel>();
    bus.AddListener(key, label, &MoneyLabel::OnRefresh);
    bus.InvokeEvent(key);
    // The label is read before its object is destroyed, because the pointer dangles afterwards.
    EXPECT_EQ(label->refreshes, 1);
    DestroyImmediate(go);
    bus.InvokeEvent(key);  // would call into freed memory
    // The dead component's listener is gone from the list as well, not just passed over.
    EXPECT_EQ(bus.ListenerCount(key), 0u);
}

// Sender and listener meet only through equal key text, so a changed value would cut off code that
// uses the literal text.
TEST(EventKeysTest, EachKeyIsItsOwnName) {
    EXPECT_EQ(EventKeys::refresh_money, "refresh_money");
    EXPECT_EQ(EventKeys::change_role, "change_role");
    EXPECT_EQ(EventKeys::change_ship, "change_ship");
    EXPECT_EQ(EventKeys::missionChange, "missionChange");
    EXPECT_EQ(EventKeys::has_reward, "has_reward");
}
