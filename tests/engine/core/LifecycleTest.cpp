/*
 * Drives a small world frame by frame and checks which lifecycle callbacks run, in what order and
 * at what moment. Recorder behaviours append "label.Callback" strings to one shared vector, and
 * Take hands that log over and empties it, so an expectation covers just what happened since the
 * previous Take. The fixture clears the log before a test body runs and holds the World whose Step
 * advances one frame. Other tests use the same world to check templates, lookup, transform
 * arithmetic and a repeated Start.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "tests/support/World.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;

namespace {

// Shared by all Recorders, so the order of its entries is also the order of calls across different
// objects.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    // Read at the moment of each callback. On an active object Awake and OnEnable have already
    // been logged as "r" when AddComponent returns, so a test that renames afterwards must first
    // discard those entries or add to an inactive object.
    std::string label = "r";
    bool throwInUpdate = false;

protected:
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override {
        g_calls.push_back(label + ".Update");
        // The entry is pushed before the throw, so a failing Update still shows in the log of
        // calls.
        if (throwInUpdate) throw std::runtime_error("boom in " + label);
    }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Sees in Awake the field that its builder set after adding it.
class Wired : public Behaviour {
public:
    // Converts to false both when nothing was assigned and when the object it refers to has been
    // destroyed.
    Ref<GameObject> target;
    bool sawTargetInAwake = false;

protected:
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Drops whatever an earlier test logged after its last Take; the vector outlives the fixture.
    void SetUp() override { g_calls.clear(); }
    engine::testing::World world;
};

// Returns the entries since the last call and leaves the log empty. Calling it without using the
// result discards setup noise.
std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(g_calls);
    // A moved-from vector is valid but its content is unspecified, so the clear is what guarantees
    // an empty log.
    g_calls.clear();
    return out;
}

}  // namespace

// Counts the application's focus changes it hears.
class FocusWatcher : public Behaviour {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus); }
};

// A focus change reaches every awake behaviour that is active and enabled, in turn.
TEST_F(LifecycleTest, FocusChangesReachActiveEnabledBehavioursOnly) {
    auto* shown = GameObject::Create("shown")->AddComponent<FocusWatcher>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<FocusWatcher>();
    // This one has already woken, so it covers the enabled half of the condition.
    disabled->SetEnabled(false);
    GameObject* hiddenObject = GameObject::Create("hidden");
    // Deactivated before the component is added, so the watcher has not woken when the focus
    // changes.
    hiddenObject->SetActive(false);
    auto* hidden = hiddenObject->AddComponent<FocusWatcher>();
    engine::Loop::SendApplicationFocus(false);
    engine::Loop::SendApplicationFocus(true);
    EXPECT_EQ(shown->heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(hidden->heard.empty());
}

TEST_F(LifecycleTest, FollowsTheEngineOrderFromAddToDestroy) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // at once on an active object

    // Start is not part of AddComponent: it waits for the next frame and runs there ahead of the
    // first Update.
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));

    // Destroy only schedules the removal, so a Ref made after it still sees a live object.
    engine::Destroy(r->gameObject());
    Ref<Recorder> ref(r);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    // The doomed object gets one more full frame: Update and LateUpdate come before OnDisable and
    // OnDestroy.
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Even a whole frame gives an inactive object no callback, not even Awake.
    world.Step();
    EXPECT_TRUE(Take().empty());

    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // The second activation logs OnEnable without Awake, since waking happens once in a lifetime.
    // Start is still owed, because no frame has run since the first activation.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenButNotInactiveOnes) {
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the recorders are added, so their Awake is held back and
    // the labels set below are in place when it runs.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", &parent->transform());
    GameObject* off = GameObject::Create("off", &parent->transform());
    off->SetActive(false);
    child->AddComponent<Recorder>()->label = "child";
    off->AddComponent<Recorder>()->label = "off";
    // activeSelf is the object's own flag, while activeInHierarchy also needs all its ancestors to
    // be active. Here the child is on but its parent is off.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // "off" has its own flag cleared, so turning the parent on neither wakes nor enables it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateAndStartsWhenEnabled) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Discards the Awake, OnEnable and OnDisable logged by adding the behaviour and then disabling
    // it.
    Take();
    world.Step();
    EXPECT_TRUE(Take().empty());
    // Enabling logs OnEnable at once. The Start that the disabled frame skipped follows in the
    // next step, before Update.
    r->SetEnabled(true);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAtEndOfFrame) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    Ref<GameObject> childRef(child);
    Ref<GameObject> parentRef(parent);
    // Only the parent is named; the child goes with it, at the end of the frame and not during
    // this call.
    engine::Destroy(parent);
    EXPECT_TRUE(childRef);
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    // Using a Ref to a destroyed object throws instead of reaching into it.
    EXPECT_THROW(childRef->SetActive(true), engine::NullReferenceException);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s below brings the total to 0.55 s and
    // passes it.
    world.RunFor(0.45f);
    EXPECT_TRUE(ref);
    world.RunFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("bad");
    auto* bad = go->AddComponent<Recorder>();
    bad->label = "bad";
    bad->throwInUpdate = true;
    GameObject::Create("good")->AddComponent<Recorder>()->label = "good";
    // Both recorders woke under the default label "r" before they were renamed, so those entries
    // are thrown away.
    Take();

    world.Step();
    auto calls = Take();
    // Each phase runs over both behaviours before the next begins. The exception ends only bad's
    // own Update: good still updates, and bad still gets its LateUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"bad.Start", "good.Start", "bad.Update", "good.Update",
                                               "bad.LateUpdate", "good.LateUpdate"}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Exception, "boom in bad"));
    EXPECT_TRUE(world.log().Contains("Update of bad"));

    world.Step();  // it keeps being called
    // Two Updates and two LateUpdates make four; the Starts are not repeated, and the earlier
    // exception did not disable bad.
    EXPECT_EQ(Take().size(), 4u);
}

TEST_F(LifecycleTest, TemplatesWakeAfterTheirTreeIsBuilt) {
    engine::Resources::Register("Test/Wired", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("wired", parent);
        auto* w = root->AddComponent<Wired>();
        // Assigned after AddComponent, so an Awake run straight from AddComponent would find it
        // empty. Instantiate must hold waking back until the builder has returned.
        w->target = GameObject::Create("target", &root->transform());
        return root;
    });
    const engine::Template* t = engine::Resources::Load("Test/Wired");
    ASSERT_NE(t, nullptr);
    // An unregistered name gives null, not an exception.
    EXPECT_EQ(engine::Resources::Load("Test/Missing"), nullptr);

    GameObject* holder = GameObject::Create("holder");
    auto* w = engine::Instantiate<Wired>(*t, &holder->transform());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->sawTargetInAwake);
    EXPECT_EQ(w->transform().parent(), &holder->transform());
}

TEST_F(LifecycleTest, FindsObjectsAndComponentsByNameTagAndType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    child->tag = "PlayerHero";
    child->AddComponent<Recorder>()->label = "x";
    EXPECT_EQ(GameObject::Find("Child"), child);
    // A slash makes the name a path that is followed from parent to child.
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(GameObject::FindWithTag("PlayerHero"), child);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // GetComponent looks at the object itself only; the recorder sits on the child.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(child->GetComponentInParent<engine::Transform>(), nullptr);
    // An inactive object drops out of Find and of the default child search; passing true brings it
    // back into the latter.
    child->SetActive(false);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({12, 4, 0});
    // The world position is kept by recomputing the local one: ((12 - 10) / 2, 4 / 2, 0) = (1, 2,
    // 0).
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(b->transform().position(), engine::Vector3(12, 4, 0));
    EXPECT_EQ(b->transform().localPosition(), engine::Vector3(1, 2, 0));
    // With false the local position is kept instead, so without a parent (1, 2, 0) becomes the
    // world position.
    b->transform().SetParent(nullptr, false);
    EXPECT_EQ(b->transform().position(), engine::Vector3(1, 2, 0));
}

// Scale works along the axes of the transform that carries it: a stretched (or mirrored)
// parent over a turned child moves the grandchild along the parent's axes.
TEST_F(LifecycleTest, WorldPointsComposeEachLevelInTurn) {
    struct Case {
        const char* name;
        engine::Vector3 parentScale;
        engine::Vector3 expected;  // where the grandchild at local (1, 0, 0) lands
    };
    // The child's 90 degree turn about y takes (1, 0, 0) to (0, 0, -1), and only then does the
    // parent's scale apply. Stretching x by 2 therefore changes nothing, while stretching z by 3
    // gives (0, 0, -3). Multiplying the scales down the chain without regard to rotation would
    // wrongly give (0, 0, -2) for the x case.
    const Case cases[] = {
        {"uniform", {2, 2, 2}, {0, 0, -2}},
        {"stretched along x", {2, 1, 1}, {0, 0, -1}},
        {"stretched along z", {1, 1, 3}, {0, 0, -3}},
        {"mirrored", {-1, 1, 1}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        parent->transform().SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("child", &parent->transform());
        child->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        GameObject* leaf = GameObject::Create("leaf", &child->transform());
        leaf->transform().SetLocalPosition({1, 0, 0});

        // Hides the fixture's world inside this loop.
        const engine::Vector3 world = leaf->transform().position();
        // Compared by distance because the rotation is computed in floats and need not give exact
        // zeros.
        EXPECT_LT(engine::Vector3::Distance(world, c.expected), 1e-5f) << world;
        EXPECT_LT(engine::Vector3::Distance(child->transform().TransformPoint({1, 0, 0}), c.expected), 1e-5f);
        // Back again, and a world position set through the chain lands where it was asked.
        EXPECT_LT(engine::Vector3::Distance(child->transform().InverseTransformPoint(world), {1, 0, 0}), 1e-5f);
        // The setter has to undo the parent's scale and the child's turn; in the uniform case the
        // leaf's local x becomes 0.25.
        leaf->transform().SetPosition({0, 0, -0.5f});
        EXPECT_LT(engine::Vector3::Distance(leaf->transform().position(), {0, 0, -0.5f}), 1e-5f);
        // No frame is stepped in this loop, so a deferred Destroy would leave the tree standing
        // during the next case.
        engine::DestroyImmediate(parent);
    }
}

namespace {

// Asks for its start again each time it is enabled after its first (a pooled copy's reuse).
class Restarter : public Recorder {
protected:
    void OnEnable() override {
        Recorder::OnEnable();
        // Skipped on the first enable, when the ordinary first Start is still due anyway.
        if (enabledBefore_) StartAgain();
        enabledBefore_ = true;
    }

private:
    bool enabledBefore_ = false;
};

}  // namespace

// StartAgain runs Start once more at the next start point of the loop, after whatever the
// activating step did, and only while the behaviour is active: a deactivated one starts when
// it is next activated.
TEST_F(LifecycleTest, StartAgainStartsOnceMoreAtTheNextStartPoint) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Restarter>();
    world.Step();
    go->SetActive(false);
    // Discards the first life's entries, from Awake up to the OnDisable of the deactivation.
    Take();
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable"})) << "not at once";
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    // One request buys one Start, so a second frame without a new activation only updates.
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Update", "r.LateUpdate"})) << "once";

    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);  // gone before the start point: nothing starts meanwhile
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable"}));
    // This is the second request since the last Start, after the one left pending above, yet Start
    // runs only once.
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    (void)r;
}
