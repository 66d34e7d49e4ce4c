#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/combat/UNIYTYPE.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/ActiveEffect.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/combat/LifeFixture.h"

// One cast of a skill effect on a small battle: units listed on their sides and armed, the
// skill's card row and its upgrade rows (held or not), and the effect made from a template
// entry the way a skill spawns it (a pooled copy whose spawner sets the skill and source).
class SkillCastFixture : public LifeFixture {
protected:
    CharactorManager* board = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        EffectClassRegistry::RegisterAll();
        board = engine::GameObject::Create("board")->AddComponent<CharactorManager>();
    }

    // A unit of that type and slot at x, started for battle and listed on its side.
    HeroStateControl* Listed(const std::string& key, bool isPlayer, float x, UNIYTYPE type = UNIYTYPE::SWORD,
                             const std::string& slot = "HERO") {
        HeroStateControl* unit = Body(key, isPlayer, x, 1.0f, false);
        auto* ability = unit->GetComponent<HeroAbillity>();
        ability->unitType = type;
        ability->unitSlotType = slot;
        Armed(unit);
        board->AddToList(unit->heroAbillity.get(), isPlayer);
        return unit;
    }

    // A new card row of that name and group.
    CardData& Row(const std::string& name, const char* group) {
        CardData row;
        row.key = "Card" + std::to_string(9500 + cards.Count());
        row.cardname = name;
        row.cardgroup = group;
        cards.dataArray.push_back(row);
        return cards.dataArray.back();
    }

    // The skill's row.
    CardData& SkillRow(const std::string& name, float value1, float value2, float value3 = 0.0f,
                       float adfactor = 0.0f) {
        CardData& row = Row(name, "PlayerCard");
        row.isactive = true;
        row.value1 = value1;
        row.value2 = value2;
        row.value3 = value3;
        row.adfactor = adfactor;
        return row;
    }

    // A card row named `name` worth value1 + perlevel1 × the level held (none when 0).
    void ValueCard(const std::string& name, float value1, float perlevel1, int heldLv) {
        CardData& row = Row(name, "SelectCardPerLv");
        row.value1 = value1;
        row.perlevel1 = perlevel1;
        if (heldLv > 0) {
            ownedCards.push_back(CardInfo{name, "PlayerCard", heldLv, 0, 1});
            cardManager->SetCurCardDataItem(ownedCards);
        }
    }

    // Registers one effect template (a JSON entry of the effects file) under `path`.
    static void Template(const std::string& path, const std::string& entry) {
        EffectTemplates::RegisterText("{\"templates\": {\"" + path + "\": " + entry + "}}", "test");
    }

    // The effect of the template at `path` spawned for the skill from `src`, after its start.
    template <class T>
    T* Cast(const std::string& path, HeroStateControl* src, const std::string& skill,
            const engine::Vector3& at = engine::Vector3(0, 0, 0)) {
        EffectPool::Handle copy = EffectPool::Get()->Spawn(engine::Resources::Load(path), at);
        T* effect = copy ? copy.get()->GetComponent<T>() : nullptr;
        if (!effect) return nullptr;
        effect->skillName = skill;
        effect->srcUnit = src ? src->heroAbillity.get() : nullptr;
        effect->cardData = cardManager->GetCardData(skill);
        world.Step();
        return effect;
    }
};
