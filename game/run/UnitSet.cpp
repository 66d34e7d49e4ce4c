/*
 * Moves a squad to another cell by rebuilding it: the old bodies are detached and destroyed, new
 * ones are made from the template, and the cell records change hands. Start positions and jump
 * animations come last, when the bodies stand in place. Without a squad description the root still
 * moves and takes the cell, but has no bodies.
 */
#include "game/run/UnitSet.h"

#include <vector>

#include "engine/core/Instantiate.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/shell/OverlayLv.h"

void UnitSet::Repostion(GridSlot* curGrid, const engine::Vector3& oldPos) {
    if (!curGrid) return;
    engine::Transform& root = transform();
    // Counts down because detaching a child shortens the list being walked.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        engine::GameObject* body = root.GetChild(i)->gameObject();
        body->transform().SetParent(nullptr);  // out of the squad at once; gone at the frame's end
        engine::Destroy(body);
    }
    root.SetPosition(curGrid->pos);

    HeroInfo* info = curHeroInfo.get();
    std::vector<engine::GameObject*> bodies;
    if (info) {
        engine::GameObject* templ = prefeb.get();
        if (info->type != HeroInfo::GroupType::GroupTypeAlone && LegionManager::instance) {
            auto it = LegionManager::instance->unitDB.find(info->unitStringKey);
            // A key missing from unitDB gives a null template, so count becomes 0 and no body is
            // made.
            templ = it != LegionManager::instance->unitDB.end() ? it->second.get() : nullptr;
        }
        // The same count as when the squad was built: its forced count holds here too.
        const int count = templ ? info->BodyCount(cur.grade) : 0;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* body = engine::Instantiate(templ, &root);
            if (!body) continue;
            const engine::Vector3 offset =
                info->type == HeroInfo::GroupType::GroupTypeAlone ? engine::Vector3::zero() : info->BodyOffset(i);
            body->transform().SetPosition(curGrid->pos + offset);
            HeroInfo::SetSide(*body, isPlayer);
            body->SetActive(true);
            bodies.push_back(body);
        }
    }
    HeroInfo::FitCollider(*gameObject());

    // The old cell is released before the new one is taken. If both are the same cell, the reverse
    // order would leave it empty.
    if (GridSlot* old = centerGrid.get()) old->rocateUnit = nullptr;
    centerGrid = curGrid;
    if (isPlayer) curGrid->rocateUnit = gameObject();
    if (LegionManager::instance) LegionManager::instance->SaveUnitPos(cur.unitKey, curGrid->idx);
    if (OverlayLv* badge = overLv.get()) {
        // The badge lets go of its unit first, as Destroy does not remove it at once.
        badge->unit = nullptr;
        engine::Destroy(badge->gameObject());
    }
    for (engine::GameObject* body : bodies) {
        if (auto* move = body->GetComponent<HeroMoveControl>()) move->InitStartPos();
        if (auto* state = body->GetComponent<HeroStateControl>()) state->GenerateAnimationFromPos(oldPos);
        if (auto* ability = body->GetComponent<HeroAbillity>(); ability && CharactorManager::instance) {
            CharactorManager::instance->AddToList(ability, true);
        }
    }
}
