#pragma once

#include <string>
#include <vector>

#include "engine/core/Copyable.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/run/Unit.h"

class GridSlot;

// The template record of a unit and the squad it forms on the battlefield: how many
// bodies, where they stand, and the root that holds them.
class HeroInfo : public engine::Copyable<HeroInfo> {
public:
    ENGINE_NESTED_ENUM(GroupType, GroupTypeAlone = 0, GroupTypeNormal = 1, GroupTypeThird = 2, GroupTypeEnemy = 3)

    std::string unitStringKey;  // also the translation term of the unit's name
    int unitLv = 0;
    int heroKeyNum = 0;
    int heroEnhGrade = 0;
    int forceCount = -1;  // above 0 it fixes the number of bodies
    int Count = 0;
    const engine::Sprite* heroImg = nullptr;
    const engine::Sprite* heroImg2 = nullptr;
    engine::Ref<engine::GameObject> unitPosTemplate;  // child i gives the place of body i
    std::vector<engine::Ref<engine::Transform>> groupPosList;
    GroupType type = GroupType::GroupTypeAlone;
    engine::Ref<engine::GameObject> unitGroup;  // the squad root's template: box collider and UnitSet
    engine::Ref<engine::GameObject> empty;

    // Builds a squad of `body` copies at `position` for a side, registers its bodies and
    // the squad, and lets each body take its cell. The squad's root.
    engine::GameObject* GenerateUnits(const Unit& cur, engine::GameObject* body, bool isPlayer,
                                      const engine::Vector3& position, GridSlot* centerGrid);
    // The bodies of a squad of this template at a grade: forceCount above 0, else by type.
    int BodyCount(int grade) const;
    // The place of body i relative to the squad's root; the root itself (logged once per
    // template) when the position template has no child i.
    engine::Vector3 BodyOffset(int i);
    // Makes a squad's bodies face, tag and layer for its side.
    static void SetSide(engine::GameObject& body, bool isPlayer);
    // Sizes the squad's box collider over its bodies.
    static void FitCollider(engine::GameObject& root);
    int GetUnitCount() const;

private:
    bool loggedFewPositions_ = false;
};
