/*
 * Works out the alpha, interaction and raycast state in effect on an object by folding the enabled
 * groups from it up to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Walks the enabled groups from `go` up; `visit` returns false to stop early.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
    // A null object visits nothing, so the queries return their defaults of 1 or true.
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so the remaining groups on the same object still count before the
            // walk ends.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        alpha *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.interactable) allowed = false;
        // Nothing higher up can turn it back on, so returning false ends the walk.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace engine
