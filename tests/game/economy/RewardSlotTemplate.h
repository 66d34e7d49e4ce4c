/*
 * Builds in code the slot object that the reward code clones and fills. Parts are reached by child
 * index, so the order of creation is what callers depend on.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A reward icon with every part the reward popup fills: back, icon, count, space, the
// skill-grade and grade badges (hidden) and the glow.
inline engine::Template RewardSlotTemplate() {
    return engine::Template("RewardSlot", [](engine::Transform* parent) {
        auto* slot = engine::GameObject::Create("RewardSlot", parent);
        slot->AddComponent<engine::Image>();
        slot->AddComponent<engine::Button>();
        engine::GameObject::Create("Back", &slot->transform());
        engine::GameObject::Create("Icon", &slot->transform())->AddComponent<engine::Image>();
        engine::GameObject::Create("Count", &slot->transform())->AddComponent<engine::Text>();
        // Takes up index 3, which keeps the badges at 4 and 5 and the glow at 6.
        engine::GameObject::Create("Space", &slot->transform());
        // Each badge carries its text as child 0 and starts hidden, so a slot without a grade
        // shows neither.
        for (const char* badge : {"SkillGrade", "Grade"}) {
            engine::GameObject* b = engine::GameObject::Create(badge, &slot->transform());
            engine::GameObject::Create("Text", &b->transform())->AddComponent<engine::Text>();
            b->SetActive(false);
        }
        engine::GameObject::Create("Glow", &slot->transform())->AddComponent<engine::Image>();
        return slot;
    });
}
