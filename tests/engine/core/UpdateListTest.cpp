// The per-frame lists: components that do nothing per frame, disabled components and those on inactive objects
// leave them, and come back in creation order when enabled or activated again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace kl;

namespace {
std::vector<std::string> gTicks;

class Ticker : public Component {
public:
    explicit Ticker(std::string n) : name(std::move(n)) {}
    std::string name;
    void Update() override { gTicks.push_back(name); }
    void LateUpdate() override { gTicks.push_back(name + "'"); }
};

// Overrides only LateUpdate: its Update is the base no-op.
class LateOnly : public Component {
public:
    int late = 0;
    void LateUpdate() override { ++late; }
};

// Disables another component from its own Update, then re-enables it a frame later.
class Toggler : public Component {
public:
    Component* other = nullptr;
    int frame = 0;
    void Update() override {
        ++frame;
        if (frame == 1) other->SetEnabled(false);
        if (frame == 3) other->SetEnabled(true);
    }
};

class SelfDestroyer : public Component {
public:
    void Update() override { DestroyImmediate(gameObject()); }
};

class UpdateListTest : public ::testing::Test {
protected:
    void SetUp() override { gTicks.clear(); }
    // Steps one frame and returns what ran in it.
    std::vector<std::string> Frame() {
        gTicks.clear();
        engine.StepFixed();
        return gTicks;
    }
    Engine engine;
};
}  // namespace

TEST_F(UpdateListTest, DisabledComponentsSkipFramesAndReturnInCreationOrder) {
    GameObject* go = GameObject::Create("a");
    auto* a = go->AddComponent<Ticker>("a");
    auto* b = go->AddComponent<Ticker>("b");
    auto* c = GameObject::Create("c")->AddComponent<Ticker>("c");
    engine.StepFixed();
    EXPECT_EQ(gTicks, (std::vector<std::string>{"a", "b", "c", "a'", "b'", "c'"}));

    a->SetEnabled(false);
    engine.StepFixed(2);
    c->SetEnabled(false);
    a->SetEnabled(true);  // back before b, where it was created
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "a'", "b'"}));
    c->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c", "a'", "b'", "c'"}));
    (void)b;
}

TEST_F(UpdateListTest, ToggledDuringAFrameAndIdleComponentsKeepTheirHooks) {
    auto* ticker = GameObject::Create("t")->AddComponent<Ticker>("t");
    auto* late = GameObject::Create("l")->AddComponent<LateOnly>();
    auto* toggler = GameObject::Create("g")->AddComponent<Toggler>();
    toggler->other = ticker;
    engine.StepFixed(5);
    // Updates: frame 1 (t runs before the toggler disables it), not frames 2 and 3 (enabled again during frame 3,
    // after its turn), frames 4 and 5. Late updates: frames 3, 4 and 5.
    int updates = 0, lateUpdates = 0;
    for (const std::string& t : gTicks) {
        updates += t == "t";
        lateUpdates += t == "t'";
    }
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 3);
    EXPECT_EQ(late->late, 5) << "a component without Update still gets LateUpdate every frame";

    // A component disabled and enabled between frames misses nothing.
    late->SetEnabled(false);
    late->SetEnabled(true);
    engine.StepFixed();
    EXPECT_EQ(late->late, 6);
}

TEST_F(UpdateListTest, AComponentMayDestroyItsObjectInItsUpdate) {
    GameObject::Create("doomed")->AddComponent<SelfDestroyer>();
    auto* after = GameObject::Create("after")->AddComponent<Ticker>("after");
    engine.StepFixed(2);
    EXPECT_EQ(gTicks, (std::vector<std::string>{"after", "after'", "after", "after'"}));
    (void)after;
}

TEST_F(UpdateListTest, ComponentsOfInactiveObjectsReturnInCreationOrderWhenActivated) {
    GameObject* screen = GameObject::Create("screen");
    auto* a = GameObject::Create("a", &screen->transform())->AddComponent<Ticker>("a");
    auto* b = GameObject::Create("b")->AddComponent<Ticker>("b");
    auto* c = GameObject::Create("c", &screen->transform())->AddComponent<Ticker>("c");
    engine.StepFixed();
    screen->SetActive(false);
    engine.StepFixed(2);
    const std::vector<std::string> onlyB{"b", "b'"}, all{"a", "b", "c", "a'", "b'", "c'"};
    EXPECT_EQ(Frame(), onlyB);

    // Enabled and disabled while hidden: nothing runs; shown again, the enabled ones take their old places.
    c->SetEnabled(false);
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), onlyB);
    screen->SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "a'", "b'"}));
    c->SetEnabled(true);
    EXPECT_EQ(Frame(), all);

    // Hidden and shown again between two frames: no frame is missed.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(Frame(), all);
    (void)b;
}
