// Lifecycle under pressure: hooks that switch objects on and off, move them around,
// destroy them or load scenes while the loop is walking its lists. Each case states
// the hook sequence the game relies on; the sanitizers catch any freed memory touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/co/Coroutines.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/World.h"

using engine::Behaviour;
using engine::Co;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

namespace {

std::vector<std::string> g_calls;

std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(g_calls);
    g_calls.clear();
    return out;
}

int CountOf(const std::vector<std::string>& calls, const std::string& what) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}

// Records every hook as "label.Hook" and runs an optional action inside any of them.
class Probe : public Behaviour {
public:
    std::string label = "p";
    std::map<std::string, std::function<void(Probe&)>> on;

    Co Ticks() {
        for (;;) {
            g_calls.push_back(label + ".tick");
            co_await engine::NextFrame();
        }
    }
    Co UntilThen(std::function<bool()> condition) {
        co_await engine::WaitUntil(std::move(condition));
        g_calls.push_back(label + ".resumed");
    }

protected:
    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }

private:
    void Hook(const std::string& name) {
        g_calls.push_back(label + "." + name);
        auto it = on.find(name);
        if (it == on.end()) return;
        auto action = it->second;  // the action may clear the map
        action(*this);
    }
};

// Labelled before it wakes, so even its Awake is recorded under its label.
Probe* AddProbe(GameObject* go, const std::string& label) {
    engine::BuildScope scope;
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
}

class LifecycleEdgeTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::testing::World world;
};

}  // namespace

// ---- switching on and off from inside hooks -------------------------------------------

// An OnDisable that switches its own object back on: the object is active again, so the
// components after it must not be disabled, and every component must end up running.
TEST_F(LifecycleEdgeTest, ReactivatingFromOnDisableLeavesEveryComponentEnabled) {
    GameObject* go = GameObject::Create("go");
    Probe* first = AddProbe(go, "a");
    Probe* second = AddProbe(go, "b");
    world.Step();
    Take();

    first->on["OnDisable"] = [](Probe& p) {
        p.on.clear();
        p.gameObject()->SetActive(true);
    };
    go->SetActive(false);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_TRUE(first->isActiveAndEnabled());
    EXPECT_TRUE(second->isActiveAndEnabled());
    auto calls = Take();
    EXPECT_EQ(CountOf(calls, "b.OnDisable"), CountOf(calls, "b.OnEnable")) << "b's hooks must pair up";

    world.Step();
    calls = Take();
    EXPECT_EQ(CountOf(calls, "a.Update"), 1);
    EXPECT_EQ(CountOf(calls, "b.Update"), 1);
}

// Switching the object off, on, or the behaviour itself off from inside each hook of
// the first of two components, as the object first wakes and runs two frames: the exact
// hooks each component gets.
TEST_F(LifecycleEdgeTest, HooksThatToggleTheirObjectGiveTheExactHookSequence) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* hook;
        std::function<void(Probe&)> action;
        Calls expected;
    };
    const Case cases[] = {
        {"off in Awake", "Awake", [](Probe& p) { p.gameObject()->SetActive(false); }, {"a.Awake"}},
        {"off and on in Awake", "Awake",
         [](Probe& p) {
             p.gameObject()->SetActive(false);
             p.gameObject()->SetActive(true);
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update", "a.Update",
          "b.Update"}},
        {"off in OnEnable", "OnEnable", [](Probe& p) { p.gameObject()->SetActive(false); },
         {"a.Awake", "a.OnEnable", "a.OnDisable"}},
        {"disable itself in OnEnable", "OnEnable", [](Probe& p) { p.SetEnabled(false); },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.Update"}},
        {"off in Start", "Start", [](Probe& p) { p.gameObject()->SetActive(false); },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "a.OnDisable", "b.OnDisable"}},
        {"destroy in Awake", "Awake", [](Probe& p) { engine::Destroy(p.gameObject()); },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
          "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World w;
        g_calls.clear();
        GameObject* go = GameObject::Create("go");
        go->SetActive(false);
        AddProbe(go, "a")->on[c.hook] = [action = c.action](Probe& p) {
            p.on.clear();
            action(p);
        };
        AddProbe(go, "b");
        go->SetActive(true);
        w.RunFrames(2);
        EXPECT_EQ(Take(), c.expected);
    }
}

// A hook that removes an earlier sibling component at once (a duplicate that must go):
// every other component still gets each of its hooks, once.
TEST_F(LifecycleEdgeTest, RemovingASiblingComponentInAHookSkipsNoOneElse) {
    for (const char* hook : {"Awake", "OnEnable", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        engine::testing::World w;
        g_calls.clear();
        GameObject* go = GameObject::Create("go");
        go->SetActive(false);
        Probe* a = AddProbe(go, "a");
        AddProbe(go, "b")->on[hook] = [a](Probe& p) {
            p.on.clear();
            engine::DestroyImmediate(a);
        };
        AddProbe(go, "c");
        go->SetActive(true);
        w.Step();
        go->SetActive(false);
        go->SetActive(true);
        engine::Destroy(go);
        w.Step();
        auto calls = Take();
        for (const char* name : {"Awake", "OnEnable", "OnDisable", "OnDestroy"}) {
            const bool once = std::string(name) == "Awake" || std::string(name) == "OnDestroy";
            EXPECT_EQ(CountOf(calls, std::string("c.") + name), once ? 1 : 2) << name;
        }
        EXPECT_EQ(CountOf(calls, "b.OnDestroy"), 1);
    }
}

// ---- destroying and moving objects from inside destroy hooks ---------------------------

// A parent whose OnDestroy lets its child go (an effect that should finish on its own):
// the child is not destroyed, gets no OnDestroy and keeps running.
TEST_F(LifecycleEdgeTest, ChildReleasedInItsParentsOnDestroyLivesOn) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    AddProbe(parent, "parent")->on["OnDestroy"] = [child](Probe&) { child->transform().SetParent(nullptr); };
    AddProbe(child, "child");
    Ref<GameObject> childRef(child);
    world.Step();
    Take();

    engine::Destroy(parent);
    world.Step();
    auto calls = Take();
    EXPECT_EQ(CountOf(calls, "parent.OnDestroy"), 1);
    ASSERT_TRUE(childRef);
    EXPECT_EQ(CountOf(calls, "child.OnDestroy"), 0);
    EXPECT_TRUE(child->activeInHierarchy());

    world.Step();
    EXPECT_EQ(CountOf(Take(), "child.Update"), 1);
    engine::Destroy(child);
    world.Step();
    EXPECT_EQ(CountOf(Take(), "child.OnDestroy"), 1);
    EXPECT_FALSE(childRef);
}

// An object moved under a dying parent from its OnDestroy dies with it, with its hooks.
TEST_F(LifecycleEdgeTest, ObjectMovedIntoADyingTreeGetsItsOnDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* other = GameObject::Create("other");
    AddProbe(other, "other");
    AddProbe(parent, "parent")->on["OnDestroy"] = [other](Probe& p) { other->transform().SetParent(&p.transform()); };
    Ref<GameObject> otherRef(other);
    world.Step();
    Take();

    engine::Destroy(parent);
    world.Step();
    auto calls = Take();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(CountOf(calls, "other.OnDisable"), 1);
    EXPECT_EQ(CountOf(calls, "other.OnDestroy"), 1);
}

// A child whose OnDestroy destroys its parent at once must not see OnDestroy twice.
TEST_F(LifecycleEdgeTest, ChildDestroyingItsParentImmediatelyIsNotDestroyedTwice) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    AddProbe(parent, "parent");
    AddProbe(child, "child")->on["OnDestroy"] = [parent](Probe& p) {
        p.on.clear();
        engine::DestroyImmediate(parent);
    };
    Ref<GameObject> parentRef(parent);
    world.Step();
    Take();

    engine::Destroy(child);
    world.Step();
    auto calls = Take();
    EXPECT_EQ(CountOf(calls, "child.OnDestroy"), 1);
    EXPECT_EQ(CountOf(calls, "parent.OnDestroy"), 1);
    EXPECT_FALSE(parentRef);
}

// ---- scene changes from inside callbacks -----------------------------------------------

// Queuing a load while an unload is being carried out (from the unload event or from an
// OnDestroy of the scene's objects) must not disturb the queue it is walking.
TEST_F(LifecycleEdgeTest, LoadQueuedDuringAnUnloadIsCarriedOutNextFrames) {
    SceneManager::RegisterScene("EdgeA", [] { AddProbe(GameObject::Create("a-root"), "a"); });
    SceneManager::RegisterScene("EdgeB", [] { GameObject::Create("b-root"); });
    SceneManager::RegisterScene("EdgeC", [] { GameObject::Create("c-root"); });
    world.Load("EdgeA");
    SceneManager::LoadSceneAsync("EdgeB", engine::LoadSceneMode::Additive);
    world.RunUntil([] { return SceneManager::GetSceneByName("EdgeB").IsValid(); });

    GameObject::Find("a-root")->GetComponent<Probe>()->on["OnDestroy"] = [](Probe&) {
        for (int i = 0; i < 8; ++i) SceneManager::LoadScene("EdgeC", engine::LoadSceneMode::Additive);
    };
    int handler = SceneManager::sceneUnloaded().Add([](engine::Scene) {
        for (int i = 0; i < 8; ++i) SceneManager::LoadScene("EdgeC", engine::LoadSceneMode::Additive);
    });
    auto unload = SceneManager::UnloadSceneAsync("EdgeA");
    world.Step();
    SceneManager::sceneUnloaded().Remove(handler);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(GameObject::Find("a-root"), nullptr);
    world.RunFrames(20);
    EXPECT_NE(GameObject::Find("c-root"), nullptr);
    EXPECT_EQ(world.log().Failures(), 0);
}

// Objects made while a single load tears the old scene down: those spawned by its
// objects' OnDestroy go with it; one made by the unload event belongs to the new scene
// (never to no scene at all, where no later load would reach it).
TEST_F(LifecycleEdgeTest, ObjectsMadeWhileASceneUnloadsEndInARealScene) {
    SceneManager::RegisterScene("EdgeOld", [] {
        AddProbe(GameObject::Create("old-root"), "old")->on["OnDestroy"] = [](Probe&) {
            AddProbe(GameObject::Create("death-effect"), "effect");
        };
    });
    SceneManager::RegisterScene("EdgeNew", [] { GameObject::Create("new-root"); });
    world.Load("EdgeOld");
    int handler = SceneManager::sceneUnloaded().Add([](engine::Scene) {
        if (!GameObject::Find("overlay")) GameObject::Create("overlay");
    });
    world.Load("EdgeNew");
    SceneManager::sceneUnloaded().Remove(handler);
    world.Step();
    auto calls = Take();
    EXPECT_EQ(GameObject::Find("death-effect"), nullptr);
    EXPECT_EQ(CountOf(calls, "effect.Awake"), 1);
    EXPECT_EQ(CountOf(calls, "effect.OnDestroy"), 1);

    Ref<GameObject> overlay(GameObject::Find("overlay"));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->scene().name(), "EdgeNew");
    world.Load("EdgeOld");
    EXPECT_FALSE(overlay) << "the next single load takes it with its scene";
}

// A start-up scene that moves on from an Awake, and a loaded-scene handler that adds a
// scene on top: each load happens at the start of a later frame, in the order asked.
TEST_F(LifecycleEdgeTest, ScenesLoadedFromInsideCallbacksFollowInOrder) {
    SceneManager::RegisterScene("EdgeBoot", [] {
        AddProbe(GameObject::Create("boot"), "boot")->on["Awake"] = [](Probe&) { SceneManager::LoadScene("EdgeMenu"); };
    });
    SceneManager::RegisterScene("EdgeMenu", [] { AddProbe(GameObject::Create("menu"), "menu"); });
    SceneManager::RegisterScene("EdgeHud", [] { AddProbe(GameObject::Create("hud"), "hud"); });
    int handler = SceneManager::sceneLoaded().Add([](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == "EdgeMenu") SceneManager::LoadScene("EdgeHud", engine::LoadSceneMode::Additive);
    });
    SceneManager::LoadScene("EdgeBoot");
    world.RunFrames(4);
    SceneManager::sceneLoaded().Remove(handler);
    EXPECT_EQ(Take(), (std::vector<std::string>{"boot.Awake", "boot.OnEnable", "boot.Start", "boot.Update",  // frame 1
                                                "boot.OnDisable", "boot.OnDestroy", "menu.Awake", "menu.OnEnable",
                                                "menu.Start", "menu.Update",  // frame 2
                                                "hud.Awake", "hud.OnEnable", "hud.Start", "menu.Update",
                                                "hud.Update",                    // frame 3
                                                "menu.Update", "hud.Update"}));  // frame 4
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "EdgeMenu");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// ---- sequences -------------------------------------------------------------------------

// A wait condition that switches the sequence's own object off (or stops the sequence)
// ends the sequence there: it must not resume.
TEST_F(LifecycleEdgeTest, WaitConditionThatEndsItsOwnSequenceDoesNotResumeIt) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> inCondition;
    };
    const Case cases[] = {
        {"deactivates the object", [](Probe& p) { p.gameObject()->SetActive(false); }},
        {"stops all sequences", [](Probe& p) { p.StopAllCoroutines(); }},
        {"destroys the object now", [](Probe& p) { engine::DestroyImmediate(p.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World w;
        g_calls.clear();
        Probe* p = AddProbe(GameObject::Create("go"), "p");
        p->StartCoroutine(p->UntilThen([p, &c] {
            c.inCondition(*p);
            return true;
        }));
        w.RunFrames(3);
        EXPECT_EQ(CountOf(Take(), "p.resumed"), 0);
    }
}

// Stopping every other sequence, or starting new ones, from a running step leaves the
// rest of the pass intact.
TEST_F(LifecycleEdgeTest, SequencesStartedAndStoppedMidPassDoNotDisturbThePass) {
    GameObject* go = GameObject::Create("go");
    Probe* a = AddProbe(go, "a");
    Probe* b = AddProbe(go, "b");
    a->StartCoroutine(a->UntilThen([a, b] {
        for (int i = 0; i < 32; ++i) a->StartCoroutine(a->Ticks());
        b->StopAllCoroutines();
        return true;
    }));
    b->StartCoroutine(b->Ticks());  // after a's in the pass: stopped before its turn
    Take();
    world.Step();
    auto calls = Take();
    EXPECT_EQ(CountOf(calls, "a.resumed"), 1);
    EXPECT_EQ(CountOf(calls, "a.tick"), 32) << "started this frame: run to their first wait only";
    EXPECT_EQ(CountOf(calls, "b.tick"), 0);
    world.Step();
    EXPECT_EQ(CountOf(Take(), "a.tick"), 32);
}

// A sequence of one behaviour run by another: started directly, awaited, or awaited
// through a third object's sequence. Once the behaviour it belongs to is destroyed it
// must never be resumed (its frame would touch freed memory), and the sequence ends.
namespace {

class Unit : public Behaviour {
public:
    int* touched = nullptr;
    Behaviour* helper = nullptr;
    Co Attack() {
        for (;;) {
            co_await engine::NextFrame();
            ++hits;
            ++*touched;
        }
    }
    Co Middle();

private:
    int hits = 0;
};

class Helper : public Behaviour {
public:
    Co Short() {
        co_await engine::NextFrame();
        co_await engine::NextFrame();  // still waiting here when the unit goes
    }
};

Co Unit::Middle() {
    co_await static_cast<Helper*>(helper)->Short();
    ++hits;  // after the unit has gone, this must never run
    ++*touched;
}

class Driver : public Behaviour {
public:
    Unit* unit = nullptr;
    bool after = false;
    Co Attack() {
        co_await unit->Attack();
        after = true;
    }
    Co Middle() {
        co_await unit->Middle();
        after = true;
    }
};

}  // namespace

TEST_F(LifecycleEdgeTest, SequenceOfADestroyedBehaviourIsNeverResumed) {
    enum class How { Started, Awaited, AwaitedThroughAnother };
    for (How how : {How::Started, How::Awaited, How::AwaitedThroughAnother}) {
        SCOPED_TRACE(static_cast<int>(how));
        engine::testing::World w;
        int touched = 0;
        auto* unit = GameObject::Create("unit")->AddComponent<Unit>();
        auto* helper = GameObject::Create("helper")->AddComponent<Helper>();
        auto* driver = GameObject::Create("driver")->AddComponent<Driver>();
        unit->touched = &touched;
        unit->helper = helper;
        driver->unit = unit;
        switch (how) {
            case How::Started: driver->StartCoroutine(unit->Attack()); break;
            case How::Awaited: driver->StartCoroutine(driver->Attack()); break;
            case How::AwaitedThroughAnother: driver->StartCoroutine(driver->Middle()); break;
        }
        engine::Destroy(unit->gameObject());
        w.Step();  // gone at the end of this frame
        const int before = touched;
        w.RunFrames(3);
        EXPECT_EQ(touched, before);
        EXPECT_FALSE(driver->after);
        EXPECT_EQ(w.log().Failures(), 0);
    }
}

// A frame local whose destructor starts sequences, released while its owner is destroyed.
TEST_F(LifecycleEdgeTest, FrameReleasedWithItsOwnerMayStartSequences) {
    struct StartsOnExit {
        Probe* other;
        ~StartsOnExit() {
            for (int i = 0; i < 32; ++i) other->StartCoroutine(other->Ticks());
        }
    };
    struct Holder : Behaviour {
        Probe* other = nullptr;
        Co Hold() {
            StartsOnExit onExit{other};
            for (;;) co_await engine::NextFrame();
        }
    };
    Probe* other = AddProbe(GameObject::Create("other"), "other");
    auto* holder = GameObject::Create("holder")->AddComponent<Holder>();
    holder->other = other;
    holder->StartCoroutine(holder->Hold());
    other->StartCoroutine(other->Ticks());  // after the holder's in the list
    engine::Destroy(holder->gameObject());
    world.Step();
    Take();
    world.Step();
    EXPECT_EQ(CountOf(Take(), "other.tick"), 33);
}

// What ends a sequence and what does not, done from outside between frames.
TEST_F(LifecycleEdgeTest, OnlyLeavingTheHierarchyOrDestructionEndsASequence) {
    struct Case {
        const char* name;
        std::function<void(Probe&, GameObject& parent, GameObject& offRoot)> action;
        bool continues;
        int ticks;  // at start, the first frame, then the three frames after the action
    };
    const Case cases[] = {
        {"behaviour disabled", [](Probe& p, GameObject&, GameObject&) { p.SetEnabled(false); }, true, 5},
        {"moved under another active parent",
         [](Probe& p, GameObject&, GameObject&) { p.transform().SetParent(nullptr); }, true, 5},
        {"parent switched off", [](Probe&, GameObject& parent, GameObject&) { parent.SetActive(false); }, false, 2},
        {"moved under an inactive parent",
         [](Probe& p, GameObject&, GameObject& off) { p.transform().SetParent(&off.transform()); }, false, 2},
        {"object switched off and on",
         [](Probe& p, GameObject&, GameObject&) {
             p.gameObject()->SetActive(false);
             p.gameObject()->SetActive(true);
         },
         false, 2},
        // Destroy waits for the end of the frame: that frame's step still runs.
        {"behaviour destroyed", [](Probe& p, GameObject&, GameObject&) { engine::Destroy(&p); }, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World w;
        g_calls.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* off = GameObject::Create("off");
        off->SetActive(false);
        Probe* p = AddProbe(GameObject::Create("child", &parent->transform()), "p");
        engine::Coroutine handle = p->StartCoroutine(p->Ticks());
        w.Step();
        c.action(*p, *parent, *off);
        w.RunFrames(3);
        EXPECT_EQ(handle.IsRunning(), c.continues);
        EXPECT_EQ(CountOf(Take(), "p.tick"), c.ticks);
    }
}

// ---- frame systems and events ----------------------------------------------------------

// A system keeps the state it carries from frame to frame.
TEST_F(LifecycleEdgeTest, FrameSystemKeepsItsOwnState) {
    int seen = 0;
    int id = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&seen, frames = 0]() mutable {
        ++frames;
        seen = frames;
    });
    world.RunFrames(3);
    engine::Loop::RemoveSystem(id);
    EXPECT_EQ(seen, 3);
}

// A system removed by an earlier system of the same phase does not run again.
TEST_F(LifecycleEdgeTest, FrameSystemRemovedMidPhaseDoesNotRun) {
    int ran = 0;
    int second = 0;
    int first = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&] { engine::Loop::RemoveSystem(second); });
    second = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&] { ++ran; });
    world.Step();
    engine::Loop::RemoveSystem(first);
    engine::Loop::RemoveSystem(second);
    EXPECT_EQ(ran, 0);
}

// Changes to the systems while a phase walks them take effect from the next pass: one added
// during the pass waits, one removing itself finishes its run, and the removed one's place
// does not make the walk skip the system after it.
TEST_F(LifecycleEdgeTest, FrameSystemsChangedMidPhaseTakeEffectNextPass) {
    std::vector<std::string> calls;
    int added = 0;
    int self = 0;
    self = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&] {
        calls.push_back("self");
        engine::Loop::RemoveSystem(self);
        calls.push_back("self still running");
    });
    const int adder = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&] {
        calls.push_back("adder");
        if (added == 0) added = engine::Loop::AddSystem(engine::Loop::Phase::PostUpdate, [&] { calls.push_back("new"); });
    });
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "self still running", "adder"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "new"}));
    engine::Loop::RemoveSystem(adder);
    engine::Loop::RemoveSystem(added);
}

// A handler keeps its own state across invocations, even when other handlers subscribe
// while an invocation is running.
TEST(EventState, HandlerStateSurvivesSubscriptionsDuringAnInvoke) {
    engine::Event<> e;
    int count = 0;
    bool added = false;
    e.Add([&] {
        if (!added) {
            added = true;
            e.Add([] {});
        }
    });
    e.Add([&count, n = 0]() mutable { count = ++n; });
    for (int i = 0; i < 3; ++i) e.Invoke();
    EXPECT_EQ(count, 3);
}

// ---- a new world -----------------------------------------------------------------------

// Scene event handlers belong to the world they were added in: a handler left behind
// by a torn-down world (an object that subscribed and never left) must not run later.
TEST(WorldReset, SceneEventHandlersDoNotOutliveTheirWorld) {
    SceneManager::RegisterScene("EdgeReset", [] {});
    static int calls;  // static: a handler that wrongly survives must not reach a dead frame
    calls = 0;
    {
        engine::testing::World w;
        SceneManager::sceneLoaded().Add([](engine::Scene, engine::LoadSceneMode) { ++calls; });
        SceneManager::sceneUnloaded().Add([](engine::Scene) { ++calls; });
        w.Load("EdgeReset");
        EXPECT_EQ(calls, 2) << "the empty start scene unloaded, the new one loaded";
    }
    calls = 0;
    engine::testing::World w;
    w.Load("EdgeReset");
    w.Load("EdgeReset");
    EXPECT_EQ(calls, 0);
}
