#include "engine/core/LoopSystems.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/ScratchList.h"

namespace engine::detail {

namespace {

// Shared, so a pass over a copy of the list calls the registered callable itself (its
// captured state carries over) and keeps it alive if it is removed while it runs.
struct SystemEntry {
    int id;
    Loop::Phase phase;
    std::shared_ptr<std::function<void()>> fn;
};

bool Registered(const std::vector<SystemEntry>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const SystemEntry& e) { return e.id == id; });
}

struct Systems {
    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> resetHooks;
    int nextId = 1;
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
    std::erase_if(All().systems, [id](const SystemEntry& e) { return e.id == id; });
    std::erase_if(All().resetHooks, [id](const SystemEntry& e) { return e.id == id; });
}

void LoopSystems::Run(Loop::Phase phase) {
    ScratchList<SystemEntry> copy;  // runs every phase of every frame: no fresh list
    *copy = All().systems;
    for (auto& e : *copy) {
        // One removed by an earlier system of this pass does not run.
        if (e.phase == phase && Registered(All().systems, e.id)) RunGuarded(*e.fn, "engine system");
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
