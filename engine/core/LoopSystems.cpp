#include "engine/core/LoopSystems.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::detail {

namespace {

// The callable lives apart from the entry, so it stays where it is while the list grows
// under a running pass. A system removed during a pass is only marked; the list drops it
// once no pass walks it any more.
struct SystemEntry {
    int id;
    Loop::Phase phase;
    std::shared_ptr<std::function<void()>> fn;
    bool removed = false;
};

bool Registered(const std::vector<SystemEntry>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const SystemEntry& e) { return e.id == id; });
}

struct Systems {
    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> resetHooks;
    int nextId = 1;
    int walking = 0;        // passes over `systems` under way (a system may run a frame itself)
    bool dropLater = false;  // some entry was marked removed during a pass
};

Systems& All() {
    static Systems s;
    return s;
}

void RunGuarded(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

}  // namespace

int LoopSystems::Add(Loop::Phase phase, std::function<void()> system) {
    int id = All().nextId++;
    All().systems.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(system))});
    return id;
}

void LoopSystems::Remove(int id) {
    Systems& all = All();
    if (all.walking > 0) {
        for (SystemEntry& e : all.systems) {
            if (e.id != id) continue;
            e.removed = true;
            all.dropLater = true;
        }
    } else {
        std::erase_if(all.systems, [id](const SystemEntry& e) { return e.id == id; });
    }
    std::erase_if(All().resetHooks, [id](const SystemEntry& e) { return e.id == id; });
}

void LoopSystems::Run(Loop::Phase phase) {
    // Runs every phase of every frame: walks the list in place, by index (a system may add
    // one, which moves the list). One added during the pass waits for the next pass; one
    // removed by an earlier system of this pass does not run.
    Systems& all = All();
    ++all.walking;
    const size_t count = all.systems.size();
    for (size_t i = 0; i < count; ++i) {
        const SystemEntry& e = all.systems[i];
        if (e.phase != phase || e.removed) continue;
        const std::function<void()>* fn = e.fn.get();
        RunGuarded(*fn, "engine system");
    }
    if (--all.walking == 0 && all.dropLater) {
        all.dropLater = false;
        std::erase_if(all.systems, [](const SystemEntry& e) { return e.removed; });
    }
}

int LoopSystems::AddResetHook(std::function<void()> hook) {
    int id = All().nextId++;
    All().resetHooks.push_back({id, Loop::Phase::Input, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void LoopSystems::RunResetHooks() {
    std::vector<SystemEntry> copy = All().resetHooks;
    for (auto& e : copy) {
        if (Registered(All().resetHooks, e.id)) RunGuarded(*e.fn, "engine reset hook");
    }
}

}  // namespace engine::detail
