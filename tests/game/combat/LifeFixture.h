#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/combat/EffectObject.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/run/GridSlot.h"
#include "game/run/TargetFinder.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "tests/game/combat/StatFixture.h"

// A small battle: the stat managers, a target finder, the bar manager with a bar template
// (with its "Debuff" row), the buff icon and marker templates, cells on layer 14 and units
// on the sides' layers. The game is in the play state.
class LifeFixture : public StatFixture {
protected:
    TargetFinder* finder = nullptr;
    OverlayHPManager* bars = nullptr;

    static engine::GameObject* Child(const char* name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent);
    }

    static engine::Template BarTemplate(bool withDebuff) {
        return engine::Template("TestBar", [withDebuff](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create("Bar", parent);
            for (const char* part : {"Hp", "Mana", "SH"}) Child(part, &root->transform())->AddComponent<engine::Slider>();
            Child("Fill", root->transform().Find("Hp"))->AddComponent<engine::Image>();  // takes the side colour
            Child("Lv", &Child("Info", &root->transform())->transform())->AddComponent<engine::Text>();
            if (withDebuff) Child("Debuff", &root->transform());
            root->AddComponent<OverlayHP>();
            return root;
        });
    }

    void SetUp() override {
        StatFixture::SetUp();
        finder = engine::GameObject::Create("finder")->AddComponent<TargetFinder>();
        bars = engine::GameObject::Create("bars")->AddComponent<OverlayHPManager>();
        bars->overlayhp = BarTemplate(true);
        bars->curCamara = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        engine::Resources::Register("BuffIcon", [](engine::Transform* parent) {
            engine::GameObject* icon = engine::GameObject::Create("BuffIcon", parent);
            Child("Image", &icon->transform())->AddComponent<engine::Image>();
            Child("Count", &icon->transform())->AddComponent<engine::Text>();
            return icon;
        });
        for (const char* marker : {"StunEffect", "FrozenEffect"}) {
            engine::Resources::Register(marker, [marker](engine::Transform* parent) {
                return engine::GameObject::Create(marker, parent);
            });
        }
        game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
        world.Step();
    }

    static GridSlot* Cell(float x, float z) {
        engine::GameObject* go = engine::GameObject::Create("cell");
        go->layer = 14;
        go->transform().SetPosition(engine::Vector3(x, 0, z));
        go->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(3, 0.1f, 3));
        return go->AddComponent<GridSlot>();
    }

    // A body with a model child (animator and controller) as the squad builder makes one,
    // wired and started for battle.
    static HeroStateControl* Armed(HeroStateControl* unit) {
        engine::GameObject* model = engine::GameObject::Create("Model", &unit->transform());
        model->SetActive(false);
        model->AddComponent<engine::Animator>();
        model->AddComponent<AnimationContol>();
        model->SetActive(true);
        unit->StartInit();
        unit->GameStart();
        return unit;
    }

    // An effect record spawning at the unit's origin, its template "Test/" + key a new object
    // that `add` finishes.
    static EffectObject TestEffect(const std::string& key, void (*add)(engine::GameObject*)) {
        const std::string path = "Test/" + key;
        engine::Resources::Register(path, [key, add](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(key, parent);
            add(go);
            return go;
        });
        EffectObject e;
        e.effect = engine::Resources::Load(path);
        e.genPos = GenShootEffectType::Origin;
        return e;
    }

    // A row of cells at x = 0, 2, ... (z 0), made together so that they find each other.
    void Row(int count) {
        engine::BuildScope scope;
        for (int i = 0; i < count; ++i) Cell(2.0f * static_cast<float>(i), 0.0f);
    }

    // A melee unit body at x on its side's layer with a collider, a move control, 1000 HP, an attack
    // range of `range`, a detect range of 20 and a move speed of 5; wired and started for battle.
    HeroStateControl* Body(const std::string& key, bool isPlayer, float x, float range = 1.0f, bool start = true) {
        HeroAbillity* unit = Unit(key, isPlayer, isPlayer ? "UNIT" : "Enemy");
        engine::GameObject* go = unit->gameObject();
        go->layer = isPlayer ? 12 : 13;
        go->transform().SetPosition(engine::Vector3(x, 0, 0));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        go->AddComponent<HeroMoveControl>();
        unit->stateBaseCharactor.CON = 1000;
        unit->rType = RTYPE::M;  // the nearest, not a random pick
        unit->stateBaseCharactor.attackRange = range;
        unit->stateBaseCharactor.detectRange = 20;
        unit->stateBaseCharactor.moveSpeed = 5;
        auto* state = go->GetComponent<HeroStateControl>();
        state->isBig = true;  // no range jitter
        if (start) {
            state->StartInit();
            state->GameStart();
        }
        return state;
    }
};
