/*
 * Pins down when the engine calls a component's hooks and when objects really go away. Probe
 * components append a line to the shared gLog for each hook, and the tests compare that log with
 * the exact sequence expected after each stepped frame. Handles show whether an object still
 * exists, since a raw pointer cannot tell. Delays are counted in fixed steps of 1/60 s, so the
 * timing checks are exact to the frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

using namespace kl;

namespace {
// Lives outside the components so that it can still be read after they are destroyed.
std::vector<std::string> gLog;

// Writes "name:Hook" for each call, so one log shows the order both within a component and between
// several.
class Probe : public Component {
public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { gLog.push_back(name + ":Awake"); }
    void OnEnable() override { gLog.push_back(name + ":OnEnable"); }
    void Start() override { gLog.push_back(name + ":Start"); }
    void Update() override { gLog.push_back(name + ":Update"); }
    void LateUpdate() override { gLog.push_back(name + ":LateUpdate"); }
    void OnDisable() override { gLog.push_back(name + ":OnDisable"); }
    void OnDestroy() override { gLog.push_back(name + ":OnDestroy"); }
};

// Looks up its sibling in Awake: only works when the builder finished before Awake runs.
class FindsSibling : public Component {
public:
    bool foundInAwake = false;
    void Awake() override { foundInAwake = gameObject()->GetComponent<Probe>() != nullptr; }
};

class LifecycleTest : public ::testing::Test {
protected:
    // gLog outlives the fixture, so lines left by an earlier test are dropped first.
    void SetUp() override { gLog.clear(); }
    Engine engine;
};
}  // namespace

TEST_F(LifecycleTest, RunsHooksInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>("p");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame, just ahead of
    // the first Update.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    engine.StepFixed();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
    gLog.clear();
    go->SetActive(false);
    engine.StepFixed();
    go->SetActive(true);
    // The frame stepped while inactive adds nothing, and switching back on repeats OnEnable but
    // not Awake.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:OnDisable", "p:OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsUpdateInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Objects are created as a, b but components as b1, a1, b2, so the expected order can come
    // only from the components. The Updates of both objects finish before the first LateUpdate.
    b->AddComponent<Probe>("b1");
    a->AddComponent<Probe>("a1");
    b->AddComponent<Probe>("b2");
    engine.StepFixed();
    // The first frame also holds the Start calls; clearing after it leaves a plain frame to
    // compare.
    gLog.clear();
    engine.StepFixed();
    EXPECT_EQ(gLog, (std::vector<std::string>{"b1:Update", "a1:Update", "b2:Update", "b1:LateUpdate", "a1:LateUpdate",
                                              "b2:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>("p");
    Handle<GameObject> h(go);
    engine.StepFixed();
    gLog.clear();
    // Called between frames, so the object still gets a full Update and LateUpdate in the next
    // step before OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_TRUE(h);  // still there for the rest of the frame
    engine.StepFixed();
    EXPECT_FALSE(h);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    GameObject* go = GameObject::Create("tip");
    Handle<GameObject> h(go);
    Destroy(go, 0.5f);
    // 29 frames are 29/60 = 0.483 s, just short of the delay.
    engine.StepFixed(29);
    EXPECT_TRUE(h);
    engine.StepFixed(1);  // frame 30 ends at exactly 0.5 s
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DelaysTooLongForTheClockWaitForeverAndABadDelayIsNone) {
    struct Case {
        float delay;
        bool aliveAfterASecond;
    };
    // Sixty steps make one second. Huge and infinite delays must outlast it, while NaN and
    // negative ones act like no delay and the object is gone by then.
    const Case cases[] = {{1e30f, true},
                          {std::numeric_limits<float>::infinity(), true},
                          {std::numeric_limits<float>::quiet_NaN(), false},
                          {-1e30f, false}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("timed");
        Handle<GameObject> h(go);
        Destroy(go, c.delay);
        engine.StepFixed(60);
        EXPECT_EQ(static_cast<bool>(h), c.aliveAfterASecond) << "delay " << c.delay;
        // `go` dangles once the object is destroyed, so the handle is asked first. Survivors are
        // removed before the next case.
        if (h) DestroyImmediate(go);
    }
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>("c");
    Handle<GameObject> hc(child);
    // Takes effect without a frame and reaches the child through the transform hierarchy, so the
    // child's handle is empty straight away.
    DestroyImmediate(parent);
    EXPECT_FALSE(hc);
    EXPECT_EQ(gLog.back(), "c:OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // On an inactive object AddComponent runs no hook; Awake and OnEnable are both held back until
    // the activation.
    go->AddComponent<Probe>("p");
    EXPECT_TRUE(gLog.empty());
    go->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStillAwakesButDoesNotStart) {
    GameObject* go = GameObject::Create("a");
    // Without this bracket AddComponent would run Awake and OnEnable at once, before
    // SetEnabled(false) could take effect. Hooks are held until EndConstruction.
    engine.BeginConstruction();
    auto* p = go->AddComponent<Probe>("p");
    p->SetEnabled(false);
    engine.EndConstruction();
    engine.StepFixed();
    // Being disabled holds back OnEnable, Start and the updates, but not Awake.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake"}));
    p->SetEnabled(true);
    engine.StepFixed();
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateBuilderFinishesBeforeAwake) {
    Prefab prefab{"fish", [](GameObject& root) {
                      // Added before the Probe it looks for, so the lookup succeeds only if Awake
                      // waits until the whole builder has run.
                      root.AddComponent<FindsSibling>();
                      root.AddComponent<Probe>("p");
                      GameObject::Create("child", &root.transform())->AddComponent<Probe>("child");
                  }};
    GameObject* go = Instantiate(prefab);
    EXPECT_EQ(go->name, "fish");
    EXPECT_TRUE(go->GetComponent<FindsSibling>()->foundInAwake);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable", "child:Awake", "child:OnEnable"}));
    // This overload takes a live object instead of a prefab. It comes after the log check, so
    // hooks run for the copy cannot disturb that comparison.
    GameObject* copy = Instantiate(*go, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->transform().Find("child"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButPersistentObjects) {
    int builds = 0;
    engine.scenes().Register("Start", [&] {
        GameObject::Create("start-thing");
        ++builds;
    });
    engine.scenes().Register("Game", [&] {
        GameObject::Create("game-thing")->AddComponent<Probe>("g");
        ++builds;
    });
    engine.scenes().LoadScene("Start");
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Handle<GameObject> hk(keeper);
    GameObject* loser = GameObject::Create("loser");
    Handle<GameObject> hl(loser);
    // Indexes follow the order of registration: "Start" is 0 and "Game" is 1.
    engine.scenes().LoadScene(1);
    engine.StepFixed();  // the load happens at the end of the frame
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hl);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Game");
    // One build of each scene so far; the async load of "Start" comes later.
    EXPECT_EQ(builds, 2);
    auto op = engine.scenes().LoadSceneAsync("Start");
    engine.StepFixed();
    // One frame is not enough for an async load, but four in total are.
    EXPECT_FALSE(op->isDone);
    engine.StepFixed(3);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Start");
    EXPECT_TRUE(hk);
}
