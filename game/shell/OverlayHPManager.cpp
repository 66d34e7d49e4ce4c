/*
 * Spawns unit bars as its own children and indexes them by the unit's instance id; InitOverLay
 * clears both the index and the children.
 */
#include "game/shell/OverlayHPManager.h"

#include "engine/core/Instantiate.h"
#include "game/combat/HeroAbillity.h"
#include "game/shell/OverlayHP.h"

OverlayHP* OverlayHPManager::MakeOverLayHP(engine::GameObject* root) {
    if (!root) return nullptr;
    engine::GameObject* go = engine::Instantiate(overlayhp, &transform());
    if (!go) return nullptr;
    auto* bar = go->GetComponent<OverlayHP>();
    // A template without the component still yields a bar that can be bound.
    if (!bar) bar = go->AddComponent<OverlayHP>();
    HeroAbillity* ability = root->GetComponentInChildren<HeroAbillity>();
    bar->SetUnit(root, ability);
    overlayDic.set(root->GetInstanceID(), bar);
    return bar;
}

void OverlayHPManager::InitOverLay() {
    overlayDic = {};
    engine::Transform& t = transform();
    // Going through the children also catches objects that are not in the map, and counting down
    // keeps the remaining indices valid if a child leaves at once.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
}
