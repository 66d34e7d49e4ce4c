/*
 * Builds a unit's squad on the battlefield and works out how many bodies it has. GenerateUnits
 * drives the rest: it makes the root, copies the bodies under it at the places BodyOffset gives,
 * marks them for their side and lets them take their cells. Only then does it size the collider
 * and fill the UnitSet, which goes to the legion manager as the last step.
 */
#include "game/combat/HeroInfo.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridSlot.h"
#include "game/run/UnitSet.h"

// GroupTypeEnemy lands in the default, so such a squad has bodies only through forceCount.
// GroupTypeThird grows with the grade: grade 1 gives one body, 2 gives two, 3 and up give three.
int HeroInfo::BodyCount(int grade) const {
    if (forceCount > 0) return forceCount;
    switch (type) {
        case GroupType::GroupTypeAlone: return 1;
        case GroupType::GroupTypeNormal: return 3;
        case GroupType::GroupTypeThird: return grade > 2 ? 3 : (grade == 2 ? 2 : 1);
        default: return 0;
    }
}

engine::Vector3 HeroInfo::BodyOffset(int i) {
    engine::Transform* positions = unitPosTemplate ? &unitPosTemplate->transform() : nullptr;
    if (positions && i < positions->childCount()) return positions->GetChild(i)->position();
    if (!loggedFewPositions_) {
        loggedFewPositions_ = true;
        engine::Debug::LogWarning("The squad of '" + unitStringKey + "' has no place for body " + std::to_string(i) +
                                  ": such bodies stand at the squad's centre.");
    }
    return engine::Vector3::zero();
}

void HeroInfo::SetSide(engine::GameObject& body, bool isPlayer) {
    if (auto* state = body.GetComponent<HeroStateControl>()) state->isPlayer = isPlayer;
    body.tag = isPlayer ? "PlayerHero" : "EnemyHero";
    const int layer = engine::LayerMask::NameToLayer(isPlayer ? "PlayerCharacter" : "EnemyCharacter");
    if (layer >= 0) body.layer = layer;
    body.transform().SetLocalRotation(engine::Quaternion::Euler(0, isPlayer ? 90.0f : -90.0f, 0));
}

void HeroInfo::FitCollider(engine::GameObject& root) {
    auto* box = root.GetComponent<engine::BoxCollider>();
    if (!box) box = root.AddComponent<engine::BoxCollider>();
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minZ = minX, maxZ = -minX;
    engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const engine::Vector3 p = t.GetChild(i)->localPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // Without children the bounds would still be infinite; zeros leave a bare 3 x 3 x 3 box.
    // Otherwise the margin is added to the spread: bodies at x -1 and 1 with equal z give 5 x 3 x
    // 3.
    if (t.childCount() == 0) minX = maxX = minZ = maxZ = 0.0f;
    box->SetCenter(engine::Vector3(0, 1.5f, 0));
    box->SetSize(engine::Vector3(maxX - minX + 3.0f, 3.0f, maxZ - minZ + 3.0f));
}

engine::GameObject* HeroInfo::GenerateUnits(const Unit& cur, engine::GameObject* body, bool isPlayer,
                                            const engine::Vector3& position, GridSlot* centerGrid) {
    engine::GameObject* root = unitGroup ? engine::Instantiate(unitGroup.get(), position, engine::Quaternion::identity())
                                         : nullptr;
    if (!root) {
        engine::Debug::LogWarning("The squad of '" + unitStringKey + "' has no root template: a bare root is used.");
        root = engine::GameObject::Create("UnitSet");
        root->transform().SetPosition(position);
    }
    root->SetActive(true);
    // Without a body the count is 0, yet the empty squad still gets its collider and UnitSet and
    // is registered.
    const int count = body ? BodyCount(cur.grade) : 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* unit = engine::Instantiate(body, &root->transform());
        if (!unit) continue;
        unit->transform().SetPosition(root->transform().position() + BodyOffset(i));
        SetSide(*unit, isPlayer);
        if (auto* info = unit->GetComponent<HeroInfo>()) {
            info->heroEnhGrade = cur.grade;
            info->unitLv = cur.lv;
        }
        auto* ability = unit->GetComponent<HeroAbillity>();
        if (ability) {
            ability->lv = cur.lv;
            if (CharactorManager::instance) CharactorManager::instance->AddToList(ability, isPlayer);
        }
        unit->SetActive(true);
        // Needs the position set above, because it searches for a cell around the body and then
        // moves the body onto it.
        if (auto* move = unit->GetComponent<HeroMoveControl>()) move->InitStartPos();
    }
    // Comes after the loop because InitStartPos may have moved the bodies off their offsets.
    FitCollider(*root);

    auto* set = root->GetComponent<UnitSet>();
    if (!set) set = root->AddComponent<UnitSet>();
    set->cur = cur;
    set->prefeb = body;
    set->isPlayer = isPlayer;
    if (const HeroAbillity* templ = body ? body->GetComponent<HeroAbillity>() : nullptr) set->slotType = templ->slotType;
    set->curHeroInfo = this;
    set->centerGrid = centerGrid;
    if (centerGrid && isPlayer) {
        // InitStartPos writes a single body into its cell's rocateUnit; setting it here, after the
        // loop, makes the centre cell point to the whole squad.
        centerGrid->rocateUnit = root;
        if (LegionManager::instance) LegionManager::instance->SaveUnitPos(cur.unitKey, centerGrid->idx);
    }
    if (LegionManager::instance) LegionManager::instance->GenerateUnitSet(set);
    return root;
}

// Uses a table of its own, read from heroEnhGrade and without forceCount: GroupTypeNormal gives 1
// up to grade 2, 4 at grades 3 and 4, and 5 above.
int HeroInfo::GetUnitCount() const {
    switch (type) {
        case GroupType::GroupTypeThird: return heroEnhGrade > 2 ? 3 : (heroEnhGrade == 2 ? 2 : 1);
        case GroupType::GroupTypeNormal: return heroEnhGrade > 4 ? 5 : (heroEnhGrade > 2 ? 4 : 1);
        default: return 1;
    }
}
