#include "engine/core/LoopSystems.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::detail {

namespace {

struct SystemEntry {
    int id;
    Loop::Phase phase;
    std::function<void()> fn;
};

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
    All().systems.push_back({id, phase, std::move(system)});
    return id;
}

void LoopSystems::Remove(int id) {
    std::erase_if(All().systems, [id](const SystemEntry& e) { return e.id == id; });
    std::erase_if(All().resetHooks, [id](const SystemEntry& e) { return e.id == id; });
}

void LoopSystems::Run(Loop::Phase phase) {
    std::vector<SystemEntry> copy = All().systems;
    for (auto& e : copy) {
        if (e.phase == phase) RunGuarded(e.fn, "engine system");
    }
}

int LoopSystems::AddResetHook(std::function<void()> hook) {
    int id = All().nextId++;
    All().resetHooks.push_back({id, Loop::Phase::Input, std::move(hook)});
    return id;
}

void LoopSystems::RunResetHooks() {
    std::vector<SystemEntry> copy = All().resetHooks;
    for (auto& e : copy) RunGuarded(e.fn, "engine reset hook");
}

}  // namespace engine::detail
