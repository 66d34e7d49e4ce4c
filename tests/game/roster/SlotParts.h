#pragma once

#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/roster/UpgradeSlot.h"
#include "game/shell/ButtonBase.h"

// An upgrade slot as the lobby builds one: its own button on the slot, texts and pictures
// under it, named after its type.
inline UpgradeSlot* MakeUpgradeSlot(UNIYTYPE type, const std::string& rewardType, const std::string& defaultName,
                                    engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(engine::EnumToString(type), parent);
    go->SetActive(false);  // shown once its parts are there: a shown slot refreshes itself
    go->AddComponent<ButtonBase>();
    auto* slot = go->AddComponent<UpgradeSlot>();
    slot->statsType = type;
    slot->defaultName = defaultName;
    slot->rewardType = rewardType;
    auto child = [&](const char* name) { return engine::GameObject::Create(name, &go->transform()); };
    slot->iconImg = child("Icon")->AddComponent<engine::Image>();
    slot->costImg = child("CostIcon")->AddComponent<engine::Image>();
    slot->lv = child("Level")->AddComponent<engine::Text>();
    slot->desc1 = child("Hp")->AddComponent<engine::Text>();
    slot->desc2 = child("Damage")->AddComponent<engine::Text>();
    slot->desc3 = child("AttackSpeed")->AddComponent<engine::Text>();
    slot->desc4 = child("Range")->AddComponent<engine::Text>();
    slot->cost = child("Cost")->AddComponent<engine::Text>();
    go->SetActive(true);
    return slot;
}
