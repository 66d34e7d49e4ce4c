#pragma once

#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/skills/ActiveEffect.h"
#include "game/skills/EffectFields.h"
#include "tests/game/combat/LifeFixture.h"

// A battle board for the skill effects: listed, armed units on both sides, small card rows
// for a skill and its upgrades, and casting an effect class from a test template as a
// spawner does (source, row and held card set in the spawning step).
class ActiveSkillFixture : public LifeFixture {
protected:
    CharactorManager* board = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        board = engine::GameObject::Create("board")->AddComponent<CharactorManager>();
    }

    // An armed unit at x, listed on its side.
    HeroStateControl* Listed(const std::string& key, bool isPlayer, float x, UNIYTYPE type = UNIYTYPE::SWORD) {
        HeroStateControl* unit = Armed(Body(key, isPlayer, x, 1.0f, false));
        unit->heroAbillity->unitType = type;
        board->AddToList(unit->heroAbillity.get(), isPlayer);
        return unit;
    }

    // A card row; its upgrades are rows of their own (Upgrade).
    CardData& Row(const std::string& name, float value1 = 0.0f, float value2 = 0.0f, float adfactor = 1.0f) {
        CardData row;
        row.key = "Card" + std::to_string(9100 + cards.Count());
        row.cardname = name;
        row.value1 = value1;
        row.value2 = value2;
        row.adfactor = adfactor;
        cards.dataArray.push_back(row);
        return cards.dataArray.back();
    }
    // Upgrade card n of the skill, unheld, yielding `value` (its row's value1).
    void Upgrade(const std::string& skill, int n, float value) { Row(skill + "_" + std::to_string(n), value); }

    // The template "Test/<T>" once: an object that `parts` equips first, then the class.
    template <class T>
    static const engine::Template* Template(void (*parts)(engine::GameObject*) = nullptr) {
        static const std::string path = std::string("Test/") + typeid(T).name();
        engine::Resources::Register(path, [parts](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Cast", parent);
            if (parts) parts(go);
            T* effect = go->AddComponent<T>();
            effect->template RestoresAs<T>();
            effect->ReadTemplate(EffectFields(nlohmann::ordered_json::object(), path));
            return go;
        });
        return engine::Resources::Load(path);
    }

    // A pooled copy of the class's template at `at`, spawned for the skill by `src`; it starts
    // on the next frame.
    template <class T>
    T* Cast(const std::string& skill, HeroStateControl* src, engine::Vector3 at = {},
            void (*parts)(engine::GameObject*) = nullptr) {
        EffectPool::Handle h = EffectPool::Get()->Spawn(Template<T>(parts), at);
        T* effect = h.get()->GetComponent<T>();
        effect->skillName = skill;
        effect->srcUnit = src ? src->heroAbillity.get() : nullptr;
        effect->cardData = CardManager::instance->GetCardData(skill);
        return effect;
    }

    static void Return(engine::Component* effect) {
        EffectPool::Get()->Return(EffectPool::HandleOf(effect->gameObject()));
    }

    // Counts the hits a unit takes from here on.
    int& CountHits(HeroStateControl* unit) {
        int& n = hitCounts_.emplace_back(0);
        unit->OnEventHit += [&n](AttackInfo&) { ++n; };
        return n;
    }

private:
    std::deque<int> hitCounts_;
};
