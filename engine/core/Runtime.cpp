/*
 * Owns the game objects, takes their behaviours through the hooks from Awake to OnDestroy, and
 * drives the frame in Step. Activation settles the active flags of a whole subtree before it calls
 * hooks, while Start is queued and run from Step. Destroy requests are queued too and settled near
 * the end of the frame; freed slots stay null until Compact closes them. Hooks can re-enter these
 * methods and free objects, so the code holds Refs, sets its flags before calling out and checks
 * again afterwards.
 */
#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScratchList.h"
#include "engine/core/TransformChanges.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/LoopSystems.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace engine::detail {

namespace {

std::string TypeName(const Object* o) {
    const char* mangled = typeid(*o).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free; on failure
    // the pointer is null, which free accepts, and the raw name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::string Where(const Behaviour* b, const char* hook) {
    std::string text = hook;
    text += " of ";
    text += b->gameObject() ? b->gameObject()->name : std::string("?");
    text += " (";
    text += TypeName(b);
    text += ")";
    return text;
}

// Every call into game code from the loop goes through here: an exception ends that
// call only, and the frame goes on.
template <class F>
void Guard(const Behaviour* b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, Where(b, hook));
    } catch (...) {
        Debug::LogError(Where(b, hook) + ": unknown exception");
    }
}

// The behaviours of an object as they are now: hooks may add or remove components while
// the caller walks them. The list is borrowed (objects of a pool go on and off every hit).
struct BehavioursOf {
    ScratchList<Ref<Behaviour>> list;
    explicit BehavioursOf(GameObject* go) {
        for (const auto& c : go->components()) {
            // Held as Refs, so a component freed by an earlier hook in the same walk reads as null
            // instead of dangling.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list->emplace_back(b);
        }
    }
    auto begin() const { return list->begin(); }
    auto end() const { return list->end(); }
};

void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* child : go->transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

Runtime& Runtime::Get() {
    // Never destroyed: objects may still be released by statics during exit.
    static Runtime* runtime = new Runtime();
    return *runtime;
}

Runtime::Runtime() {
    dontDestroyScene = CreateScene("DontDestroyOnLoad");
    activeScene = CreateScene("Untitled");
}

Runtime::~Runtime() = default;

// ---- objects --------------------------------------------------------------------------

GameObject* Runtime::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // The slot this object is about to take. FreeGameObject uses it to find the owner without a
    // search, and Compact renumbers it whenever slots move.
    go->registryIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));
    go->InstallTransform(std::make_unique<Transform>());
    // buildingScene is set only while ActivateScene runs a builder and wakes its objects. It wins
    // over activeScene so that an additive load files its objects under the new scene even though
    // another one stays active.
    go->sceneHandle_ = buildingScene ? buildingScene : activeScene;
    if (parent) {
        go->transform_->SetParent(parent, false);
    } else {
        PropagateActive(go);
    }
    return go;
}

void Runtime::OnComponentAdded(GameObject* go, Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    b->registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    // On an inactive object no hook runs yet; PropagateActive wakes the behaviour when the object
    // comes on.
    if (!go->activeInHierarchy_) return;
    // During a build the wake-up waits for EndBuild, so Awake doesn't run on a half-assembled
    // object. The object is queued once however many behaviours it gains, because Activate later
    // walks them all.
    if (buildDepth_ > 0) {
        if (!go->wakeQueued_) {
            go->wakeQueued_ = true;
            deferredWake_.emplace_back(go);
        }
        return;
    }
    AwakeAndEnable(b);
}

void Runtime::AwakeAndEnable(Behaviour* b) {
    Ref<Behaviour> keep(b);
    GameObject* go = b->gameObject_;
    if (!go->activeInHierarchy_ || go->destroyed_) return;
    if (!b->awoken_) {
        // Set before the hook runs, so a re-entrant call from inside Awake can't run Awake twice.
        // enabledState_ below works the same way for OnEnable.
        b->awoken_ = true;
        Guard(b, "Awake", [b] { b->Awake(); });
        // Awake may have destroyed the behaviour or switched its object off. In the second case
        // OnEnable waits until the object is activated again, and awoken_ keeps Awake from
        // repeating.
        if (!keep || !go->activeInHierarchy_) return;
    }
    if (b->enabled_ && !b->enabledState_) {
        b->enabledState_ = true;
        Guard(b, "OnEnable", [b] { b->OnEnable(); });
        if (!keep) return;
    }
    QueueStart(b);
}

void Runtime::QueueStart(Behaviour* b) {
    // enabledState_ is tested again here because OnEnable may have disabled the behaviour.
    // startQueued_ keeps it from being listed twice when it is switched off and on before its
    // Start.
    if (b->enabledState_ && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStart_.push_back(b);
    }
}

void Runtime::Activate(GameObject* go) {
    Ref<GameObject> keep(go);
    // Components added by these hooks wake on their own as they are added.
    for (auto& ref : BehavioursOf(go)) {
        if (!keep) break;
        if (Behaviour* b = ref.get()) AwakeAndEnable(b);
    }
}

void Runtime::Deactivate(GameObject* go) {
    Ref<GameObject> keep(go);
    for (auto& ref : BehavioursOf(go)) {
        if (!keep || go->activeInHierarchy_) break;  // a hook switched it back on: the rest stay enabled
        Behaviour* b = ref.get();
        if (!b) continue;
        // Done before the enabledState_ test, so switching an object off also stops the coroutines
        // of its disabled behaviours. Disabling just the behaviour, in BehaviourEnabledChanged,
        // doesn't stop them.
        coroutines_.StopAll(b);
        if (b->enabledState_) {
            b->enabledState_ = false;
            Guard(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void Runtime::PropagateActive(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    bool parentActive = !parent || parent->gameObject_->activeInHierarchy_;
    // A destroyed object counts as inactive whatever its own switch says; DestroyNow relies on
    // this to switch the tree off by setting destroyed_ and calling here.
    bool now = go->activeSelf_ && parentActive && !go->destroyed_;
    if (now == go->activeInHierarchy_) return;

    // Settle the whole subtree's state first so every hook sees the final picture.
    // The list is borrowed: pooled effects go on and off with every hit.
    ScratchList<Ref<GameObject>> changed;
    auto mark = [&](auto& self, GameObject* g) -> void {
        g->activeInHierarchy_ = now;
        changed->emplace_back(g);
        for (Transform* child : g->transform_->children_) {
            GameObject* c = child->gameObject_;
            // Going on, the walk enters only children whose own switch is on; going off, only
            // those that were on. With a parent on, child A switched off and B under A, turning
            // the parent on leaves both A and B inactive.
            if (now ? (c->activeSelf_ && !c->destroyed_) : c->activeInHierarchy_) self(self, c);
        }
    };
    mark(mark, go);
    // The physics keeps whether each collider's object is active: it files the subtree again.
    TransformChanges::Touch(*go->transform_);

    for (auto& ref : *changed) {
        GameObject* g = ref.get();
        if (!g || g->activeInHierarchy_ != now) continue;  // a hook changed it again
        if (now) {
            if (buildDepth_ > 0) {
                if (!g->wakeQueued_) {
                    g->wakeQueued_ = true;
                    deferredWake_.emplace_back(g);
                }
            } else {
                Activate(g);
            }
        } else {
            Deactivate(g);
        }
    }
}

void Runtime::BehaviourEnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject_;
    // Before Awake, or on an inactive object, only the wish in enabled_ is recorded;
    // AwakeAndEnable reads it later. enabledState_ tells whether OnEnable is still waiting for its
    // matching OnDisable.
    if (!go || !go->activeInHierarchy_ || !b->awoken_) return;
    if (b->enabled_ && !b->enabledState_) {
        AwakeAndEnable(b);
    } else if (!b->enabled_ && b->enabledState_) {
        b->enabledState_ = false;
        Guard(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Runtime::BeginBuild() { ++buildDepth_; }

void Runtime::EndBuild() {
    // Builds nest: at depth 2 this only drops to 1, and the outermost call wakes the objects. A
    // call without a matching BeginBuild does nothing.
    if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
    // Taken out of the member first, since hooks run below may begin a build of their own and
    // queue more objects while this list is being walked.
    std::vector<Ref<GameObject>> list = std::move(deferredWake_);
    deferredWake_.clear();
    for (auto& ref : list) {
        GameObject* go = ref.get();
        if (!go) continue;
        go->wakeQueued_ = false;
        if (go->activeInHierarchy_) Activate(go);
    }
}

void Runtime::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // The list is borrowed: pooled effects start again on every use.
    ScratchList<Ref<Behaviour>> list;
    list->reserve(pendingStart_.size());
    // pendingStart_ holds raw pointers, which are valid here because FreeComponent removes a
    // behaviour from it. The Refs cover those freed by the Start hooks below.
    for (Behaviour* b : pendingStart_) list->emplace_back(b);
    // Emptied before any Start runs, so behaviours queued by those hooks wait for the next call.
    // Step calls twice: one queued in the first call starts before this frame's Update, one queued
    // in the second starts next frame.
    pendingStart_.clear();
    for (auto& ref : *list) {
        Behaviour* b = ref.get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->enabledState_) continue;  // queued again when enabled
        b->started_ = true;
        Guard(b, "Start", [b] { b->Start(); });
    }
}

// ---- destruction ----------------------------------------------------------------------

void Runtime::RequestDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (dynamic_cast<Transform*>(obj) && !dynamic_cast<GameObject*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    if (delay > 0.0f) {
        // Due by scaled game time, so a timeScale of 0 holds it back. destroyPending_ stays unset,
        // which lets a later immediate request overtake the delayed one.
        delayedDestroys_.push_back({Ref<Object>(obj), Time::timeAsDouble + delay});
        return;
    }
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

void Runtime::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
            // Targets that died in the meantime are dropped without a request.
            if (!d.target) return true;
            if (d.when > Time::timeAsDouble) return false;
            due.push_back(d);
            return true;
        });
        for (auto& d : due) RequestDestroy(d.target.get(), 0.0f);
    }
    // OnDestroy may destroy more; settle it all this frame.
    for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
        // Walked from a local list because OnDestroy can append to destroyQueue_, which could
        // reallocate it in the middle of the loop.
        std::vector<Ref<Object>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            if (Object* o = ref.get()) DestroyNow(o);
        }
    }
}

void Runtime::DestroyNow(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyed_) return;
        Ref<GameObject> keep(go);
        // Must come before PropagateActive, which computes the new state from this flag. It also
        // makes a second DestroyNow from a hook return at once.
        go->destroyed_ = true;
        if (go->activeInHierarchy_) PropagateActive(go);  // OnDisable down the tree

        auto destroyHooks = [this](GameObject* g) {
            Ref<GameObject> alive(g);
            g->destroyed_ = true;
            for (auto& ref : BehavioursOf(g)) {
                if (!alive) break;
                Behaviour* b = ref.get();
                if (!b) continue;
                coroutines_.StopAll(b);
                // A behaviour that never woke gets no OnDestroy, so the hook can count on Awake
                // having been called.
                if (b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
            }
        };
        destroyHooks(go);
        // Then the rest of the tree. Hooks may move objects out of it (they live on) or into
        // it (they go with it), so go round until everything still under it has had its turn.
        // An object already marked is being destroyed further up the stack: its call does it.
        for (int round = 0; round < 64 && keep; ++round) {
            std::vector<Ref<GameObject>> subtree;
            CollectSubtree(go, subtree);
            bool any = false;
            for (auto& ref : subtree) {
                GameObject* g = ref.get();
                if (!keep) break;
                // The list was taken before this round's hooks ran, so the parentage is checked
                // again: an object that was moved out must survive.
                if (!g || g->destroyed_ || !g->transform_->IsChildOf(go->transform_)) continue;
                any = true;
                destroyHooks(g);
            }
            if (!any) break;
        }
        if (!keep) return;
        // Unlinked before it is freed; otherwise the parent would keep a pointer to a deleted
        // transform among its children.
        if (Transform* parent = go->transform_->parent_) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
            go->transform_->parent_ = nullptr;
        }
        FreeGameObject(go);
        return;
    }

    auto* c = dynamic_cast<Component*>(obj);
    // A transform can't go on its own: other code here reaches transform_ without a null test, so
    // it lives as long as its object.
    if (!c || dynamic_cast<Transform*>(c)) return;
    GameObject* go = c->gameObject_;
    Ref<Component> keep(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        coroutines_.StopAll(b);
        if (b->enabledState_) {
            b->enabledState_ = false;
            Guard(b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (keep && b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (!keep) return;
    // Runs while the component still exists, since it reads its index and handle. The erase below
    // is what deletes it, through the owning pointer.
    FreeComponent(c);
    auto& list = go->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
               list.end());
}

void Runtime::FreeComponent(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        coroutines_.KillOwner(b);
        if (b->registryIndex_ >= 0 && b->registryIndex_ < static_cast<int>(behaviours_.size()) &&
            behaviours_[b->registryIndex_] == b) {
            // Nulled rather than erased: ForEachBehaviour may be walking this list by index, and
            // closing the gap would make it skip the next behaviour.
            behaviours_[b->registryIndex_] = nullptr;
            compactBehaviours_ = true;
        }
        std::erase(pendingStart_, b);
    }
    // This turns the Refs to the component null, before its memory is released.
    c->handle_->alive = false;
}

void Runtime::FreeGameObject(GameObject* go) {
    std::vector<Transform*> children = go->transform_->children_;
    // Children are freed before their parent. No hooks are called from here, so DestroyNow must
    // have run them for the subtree beforehand.
    for (Transform* child : children) FreeGameObject(child->gameObject_);
    go->transform_->children_.clear();
    for (auto& c : go->components_) FreeComponent(c.get());
    go->handle_->alive = false;
    int index = go->registryIndex_;
    if (index >= 0 && index < static_cast<int>(objects_.size()) && objects_[index].get() == go) {
        // Moved out first, so the slot already reads as null while the destructor runs.
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        compactObjects_ = true;
        owned.reset();
    }
}

void Runtime::Compact() {
    if (compactObjects_) {
        compactObjects_ = false;
        // Keeps the order, so behaviours and objects stay in the order they were added: [a, null,
        // c] becomes [a, c] and c goes from index 2 to 1. Call it only when no walk by index is
        // under way, as at the end of Step.
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = static_cast<int>(i);
    }
    if (compactBehaviours_) {
        compactBehaviours_ = false;
        std::erase(behaviours_, nullptr);
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = static_cast<int>(i);
    }
}

void Runtime::MoveToDontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform_->root()->gameObject_;
    if (root != go) Debug::LogWarning("DontDestroyOnLoad only works for root objects: keeping the root of " + go->name);
    // Marking the root is enough to keep the whole tree, because UnloadScene looks only at the
    // scene handles of root objects.
    root->sceneHandle_ = dontDestroyScene;
}

void Runtime::DestroyAll() {
    // Collected first because destroying runs hooks, and an object created by one can reallocate
    // objects_ during the walk.
    std::vector<Ref<GameObject>> roots;
    for (auto& p : objects_) {
        if (p && !p->transform_->parent_) roots.emplace_back(p.get());
    }
    for (auto& r : roots) {
        if (GameObject* go = r.get()) DestroyNow(go);
    }
    ProcessDestroys();
    Compact();
}

// ---- scenes ---------------------------------------------------------------------------

int Runtime::CreateScene(const std::string& name) {
    SceneData data;
    data.handle = nextSceneHandle_++;
    data.name = name;
    data.loaded = true;
    scenes_.push_back(data);
    return data.handle;
}

// The pointer leads into a vector, so it holds only until a scene is created or unloaded.
SceneData* Runtime::FindScene(int handle) {
    for (auto& s : scenes_) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

void Runtime::QueueSceneOp(SceneOp op) { sceneOps_.push_back(std::move(op)); }

void Runtime::UnloadScene(int handle) {
    // OnDestroy may spawn objects into the closing scene: they go with it.
    for (int round = 0; round < 64; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (auto& p : objects_) {
            // Children aren't listed: DestroyNow takes them along with their root, whatever scene
            // handle they carry.
            if (p && !p->destroyed_ && !p->transform_->parent_ && p->sceneHandle_ == handle) roots.emplace_back(p.get());
        }
        if (roots.empty()) break;
        for (auto& r : roots) {
            if (GameObject* go = r.get()) DestroyNow(go);
        }
    }
    std::erase_if(scenes_, [handle](const SceneData& s) { return s.handle == handle; });
    if (activeScene == handle) {
        // The role passes to the first remaining scene other than the persistent one. With none
        // left it stays 0, which stands for no active scene.
        activeScene = 0;
        for (auto& s : scenes_) {
            if (s.handle != dontDestroyScene) {
                activeScene = s.handle;
                break;
            }
        }
    }
    // Raised once the scene's record is gone, so a handler that looks the handle up finds nothing.
    SceneManager::sceneUnloaded().Invoke(Scene(handle));
}

void Runtime::ActivateScene(SceneOp& op) {
    const SceneManager::Builder* builder = SceneRegistry::Find(op.name);
    // Copied before the new scene is created, so a Single load doesn't unload the scene it is
    // loading, and because UnloadScene erases from scenes_.
    std::vector<int> handles;
    for (auto& s : scenes_) {
        if (s.handle != dontDestroyScene) handles.push_back(s.handle);
    }
    // The new scene exists before the old ones go, so the active scene falls to it rather
    // than to none: an object made by an unload handler lands in it, not in no scene at all.
    int handle = CreateScene(op.name);
    if (op.mode == LoadSceneMode::Single) {
        for (int h : handles) UnloadScene(h);
    }
    // An additive load takes over as active scene, and restarts the level clock, only when there
    // was no active scene.
    if (op.mode == LoadSceneMode::Single || activeScene == 0) {
        activeScene = handle;
        Time::timeSinceLevelLoad = 0.0f;
    }
    buildingScene = handle;
    {
        BeginBuild();
        try {
            if (builder && *builder) (*builder)();
        } catch (const std::exception& e) {
            Debug::LogException(e, "building scene " + op.name);
        } catch (...) {
            Debug::LogError("building scene " + op.name + ": unknown exception");
        }
        // Wakes the built objects while buildingScene is still set, so whatever their Awake hooks
        // create also lands in this scene. It runs even after the builder threw, which keeps the
        // depth balanced and wakes what was built so far.
        EndBuild();
    }
    buildingScene = 0;
    op.op->progress = 1.0f;
    // Set before the events, so handlers already see a finished operation; sceneLoaded handlers
    // run before those of the operation itself.
    op.op->isDone = true;
    SceneManager::sceneLoaded().Invoke(Scene(handle), op.mode);
    op.op->completed.Invoke(*op.op);
}

void Runtime::ProcessSceneOps() {
    if (sceneOps_.empty()) return;
    SceneOp& front = sceneOps_.front();
    // Refers to the operation rather than to the queue entry, so it stays usable after the entry
    // is moved out and erased.
    AsyncOperation& op = *front.op;
    if (front.unload) {
        // Off the queue before any hook runs: hooks may queue more scene work.
        SceneOp done = std::move(front);
        sceneOps_.erase(sceneOps_.begin());
        int handle = 0;
        for (auto& s : scenes_) {
            if (s.name == done.name && s.handle != dontDestroyScene) {
                handle = s.handle;
                break;
            }
        }
        // Unloading a name that isn't loaded does nothing, but the operation still completes, so
        // whoever waits on it isn't stuck.
        if (handle) UnloadScene(handle);
        op.progress = 1.0f;
        op.isDone = true;
        done.op->completed.Invoke(*done.op);
        return;
    }
    if (!front.immediate && op.progress < 0.9f) {
        // Loading climbs in two frames and waits at 0.9 until activation is allowed.
        op.progress = op.progress < 0.45f ? 0.45f : 0.9f;
        // From a progress of 0, the first frame gives 0.45 and returns; the second gives 0.9 and
        // falls through, so the scene can activate in that same frame.
        if (op.progress < 0.9f) return;
    }
    // Only the front entry is handled, so a load held at 0.9 also holds back the operations queued
    // behind it.
    if (!front.immediate && !op.allowSceneActivation) return;
    SceneOp current = std::move(front);
    sceneOps_.erase(sceneOps_.begin());
    ActivateScene(current);
}

// ---- the frame ------------------------------------------------------------------------

template <class F>
void Runtime::ForEachBehaviour(F&& f) {
    // The count is fixed up front, so behaviours added by a hook wait for the next walk. Indexing
    // survives the reallocation that such an addition can cause, where an iterator would not.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b) f(b);
    }
}

void Runtime::Step(float unscaledDeltaTime) {
    if (hasQuit_) return;
    float dt = unscaledDeltaTime > 0.0f ? unscaledDeltaTime : 0.0f;

    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTimeAsDouble += dt;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartupAsDouble += dt;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);
    float scale = Time::timeScale > 0.0f ? Time::timeScale : 0.0f;
    // The cap applies to game time only: with a maximum of 0.1 and a scale of 0.5, a frame of 0.4
    // advances it by 0.05 but unscaled time by 0.4.
    float scaled = std::min(dt, Time::maximumDeltaTime) * scale;
    Time::deltaTime = scaled;
    Time::timeAsDouble += scaled;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::timeSinceLevelLoad += scaled;

    // Scene changes come first, so objects of a newly built scene get their Start just below and
    // their first Update in the same frame.
    ProcessSceneOps();
    RunPendingStarts();
    LoopSystems::Run(Loop::Phase::Input);

    const float frameDelta = Time::deltaTime;
    const double frameTime = Time::timeAsDouble;
    // Runs as many fixed steps as fit and carries the rest over: with a step of 0.02, game time
    // 0.05 gives steps at 0.02 and 0.04 and leaves 0.01. The small tolerance keeps rounding in the
    // sums from delaying a step that is due.
    while (Time::fixedDeltaTime > 0.0f && Time::fixedTimeAsDouble + Time::fixedDeltaTime <= frameTime + 1e-9) {
        Time::fixedTimeAsDouble += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
        Time::inFixedTimeStep = true;
        // Hooks in a fixed step read the fixed clock through the usual fields; the frame's own
        // values are put back after each step.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        ++fixedStepCount_;
        ForEachBehaviour([](Behaviour* b) {
            if (b->started_ && b->enabledState_) Guard(b, "FixedUpdate", [b] { b->FixedUpdate(); });
        });
        LoopSystems::Run(Loop::Phase::Physics);
        coroutines_.Resume(CoroutineScheduler::Phase::Fixed, fixedStepCount_);
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
        Time::time = static_cast<float>(frameTime);
    }

    RunPendingStarts();
    ForEachBehaviour([](Behaviour* b) {
        if (b->started_ && b->enabledState_) Guard(b, "Update", [b] { b->Update(); });
    });
    coroutines_.Resume(CoroutineScheduler::Phase::Update, fixedStepCount_);
    LoopSystems::Run(Loop::Phase::PostUpdate);
    ForEachBehaviour([](Behaviour* b) {
        if (b->started_ && b->enabledState_) Guard(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
    coroutines_.Resume(CoroutineScheduler::Phase::EndOfFrame, fixedStepCount_);

    // Late in the frame on purpose: an object destroyed in Update still gets its LateUpdate, yet
    // is gone before the Render phase. Compact follows because the walks by index are over.
    ProcessDestroys();
    Compact();
    coroutines_.Sweep();
    if (PlayerPrefs::dirty()) PlayerPrefs::Save();
    LoopSystems::Run(Loop::Phase::Render);

    if (Application::quitRequested()) QuitNow();
}

void Runtime::QuitNow() {
    if (hasQuit_) return;
    Application::MarkQuitting();
    ForEachBehaviour([](Behaviour* b) {
        // Tests the object rather than enabledState_, so disabled behaviours on active objects are
        // told of the quit as well, unlike with pause and focus below.
        if (b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
    Application::quitting().Invoke();
    PlayerPrefs::Save();
    // From here on Step returns at once, until ResetWorld clears the flag.
    hasQuit_ = true;
}

void Runtime::SendApplicationPause(bool paused) {
    Application::SetPausedState(paused);
    ForEachBehaviour([paused](Behaviour* b) {
        if (b->awoken_ && b->enabledState_)
            Guard(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Runtime::SendApplicationFocus(bool hasFocus) {
    ForEachBehaviour([hasFocus](Behaviour* b) {
        if (b->awoken_ && b->enabledState_)
            Guard(b, "OnApplicationFocus", [b, hasFocus] { b->OnApplicationFocus(hasFocus); });
    });
}

void Runtime::ResetWorld() {
    Runtime& r = Get();
    // Comes first, while scenes, handlers and coroutines are still in place for the OnDestroy
    // hooks to use; the clears below drop whatever those hooks left behind.
    r.DestroyAll();
    // Handlers belong to the world that added them (often objects that never left).
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
    r.coroutines_.Clear();
    r.objects_.clear();
    r.behaviours_.clear();
    r.pendingStart_.clear();
    r.destroyQueue_.clear();
    r.delayedDestroys_.clear();
    r.scenes_.clear();
    r.sceneOps_.clear();
    r.deferredWake_.clear();
    r.buildDepth_ = 0;
    r.fixedStepCount_ = 0;
    r.compactObjects_ = r.compactBehaviours_ = false;
    r.hasQuit_ = false;
    r.buildingScene = 0;
    Time::Reset();
    // The handle counter isn't set back, so a scene handle kept from the old world doesn't match
    // one of the new scenes.
    r.dontDestroyScene = r.CreateScene("DontDestroyOnLoad");
    r.activeScene = r.CreateScene("Untitled");
    // Last, so the hooks find the clock reset and the two starting scenes in place.
    LoopSystems::RunResetHooks();
}

}  // namespace engine::detail
