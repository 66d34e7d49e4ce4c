/*
 * Builds a battle in which one bow unit can fire five kinds of skill on demand, and steps the
 * frame loop until each has done its damage. The constructor registers fixture prefabs, derives
 * fixture records, cards and an effect row from shipped ones, points the managers at the scene's
 * own tables and fills one Skill slot per kind. Cast then reads such a slot, starts the skill and
 * runs the frames. The constructor's order matters: prefabs are registered before they are loaded,
 * and rows are appended before pointers to them are taken.
 */
#include "bench/scenario/SkillScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackAnimStruct.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/HitCounter.h"
#include "game/foundation/data/GameData.h"
#include "game/skills/ActiveEffect.h"

namespace scenario {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::GameObject* Carrier(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<ActiveEffect>();
    return go;
}

}  // namespace

SkillScene::SkillScene() {
    const GameData& data = GameData::Get();
    // The fixture rows go into the scene's own tables, so GameData keeps just the shipped ones.
    cards_ = data.card;
    effects_ = data.effect;
    AnimManager* registry = AnimManager::instance.get();

    // The shot whose impact carries the inert ActiveEffect, and the carrier of the skill
    // without animation.
    engine::Resources::Register("Bench/SkillImpact", [](engine::Transform* parent) {
        return Carrier("BenchSkillImpact", parent);
    });
    engine::Resources::Register("Bench/SkillShot", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("BenchSkillShot", parent);
        auto* shot = go->AddComponent<HeroShootObj>();
        shot->speed = 30.0f;
        // Looked up when a shot is built, so the impact prefab has to be registered by then.
        shot->effectHit = engine::Resources::Load("Bench/SkillImpact");
        return go;
    });
    engine::Resources::Register("Bench/SkillCarrier", [](engine::Transform* parent) {
        return Carrier("BenchSkillCarrier", parent);
    });

    // Each fixture record has a clip of its own, as the shipped ones do: its "SkillFinish"
    // event names the card.
    auto addRecord = [&](const char* name, const char* card) {
        // A copy keeps the archer's other settings; just the clip and the shot effect change. The
        // archer's record must exist and its clip must have at least one event.
        AttackAnimStruct record = registry->animDic.find("Active_ElfArcherHero")->second;
        const engine::AnimationClip* like = record.animClip;
        // Only this first event goes into the new clip, with its time and function name kept and
        // its argument replaced by the card name.
        engine::AnimationEvent finish = like->events().front();
        finish.stringParameter = card;
        record.animClip = engine::AnimationClip::Define(std::string("Bench/") + name, like->length(), false, {finish});
        record.shootObj.effect = engine::Resources::Load("Bench/SkillShot");
        registry->animDic[name] = record;
    };
    addRecord("BenchShot", "Active_BenchShot");
    addRecord("BenchBurst", "ClassBow1");

    auto addCard = [&](const char* like, const char* name, const char* record) {
        // Edited as a copy and appended afterwards. For "Active_BenchShot" the key becomes
        // "BenchActive_BenchShot" while cardname stays plain, and cardname is what the slots below
        // look up.
        CardData row = *cards_.Find(like);
        row.key = std::string("Bench") + name;
        row.cardname = name;
        row.valuestring = record;
        cards_.dataArray.push_back(row);
    };
    addCard("Active_ElfArcherHero", "Active_BenchShot", "BenchShot");
    addCard("Active_SkeletonWarrior", "Active_BenchCarrier", "Active_SkeletonWarrior");
    // The burst card is redirected in place, not added, so it is still cast under its shipped
    // name.
    for (CardData& row : cards_.dataArray) {
        if (row.cardname == "ClassBow1") row.valuestring = "BenchBurst";
    }
    CardManager::instance->cardDB = &cards_;

    EffectData carrier = *effects_.Find("BuffNormal");
    carrier.name = "Active_BenchCarrier";
    carrier.effectstring = "Bench/SkillCarrier";
    carrier.audiosource.clear();
    effects_.dataArray.push_back(carrier);
    registry->effectData = &effects_;
    registry->effectDic["Active_BenchCarrier"] = registry->CreateAttackAnimStructData("Active_BenchCarrier");

    HeroStateControl* archer = scene_.archer;
    scene_.AtWork(archer);
    HeroAbillity* unit = archer->heroAbillity.get();
    unit->maxMP = 10.0f;
    unit->stateCalulated.StatsBuff(UnitStatsType::LuckySkillPer, 100.0f, false);  // every skill hit doubles

    // The melee skills' target stands in the bow unit's melee reach for a blow (1.5) but
    // beyond its reach for a basic attack (1.1), so that only the skills strike.
    HeroStateControl* near = SturdyBody("BenchOrc", scene_.squads.defaults, false,
                                        archer->transform().position() + engine::Vector3(1.3f, 0, 0), 1.0f, false);
    auto& guard = near->heroAbillity->stateCalulated;
    guard.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
    guard.StatsBuff(UnitStatsType::Block, 20.0f, false);
    HeroStateControl* cluster = scene_.enemies[5];
    struct Made {
        Kind kind;
        const char* card;
        HeroStateControl* target;
        float settle;
    };
    // One row per Kind, stored at the enum's value: Shot fills slot 0, NoAnim slot 4. A new kind
    // needs a row here and a larger skills_.
    for (const Made& m : {Made{Kind::Shot, "Active_BenchShot", near, 0.6f},
                          Made{Kind::Zone, "Active_ElfHealer", cluster, 2.5f},
                          Made{Kind::Melee, "Active_SkeletonWarrior", near, 0.2f},
                          Made{Kind::Burst, "ClassBow1", near, 1.3f},
                          Made{Kind::NoAnim, "Active_BenchCarrier", near, 0.2f}}) {
        Skill& s = skills_[static_cast<int>(m.kind)];
        s.info.cardName = m.card;
        s.info.cardType = "PlayerCard";
        s.info.cardLv = 1;
        // Taken only now, because a later push_back could move the rows.
        s.row = cards_.Find(m.card);
        // valuestring is the key into animDic and must be present there. "Active_BenchCarrier"
        // carries "Active_SkeletonWarrior", so its slot points to that melee record.
        s.record = &registry->animDic.find(s.row->valuestring)->second;
        s.target = m.target;
        s.settle = m.settle;
    }
}

// The body runs before the members are destroyed, so the loop is reset while the battle and its
// tables still exist.
SkillScene::~SkillScene() { engine::Loop::Reset(); }

const SkillScene::Skill& SkillScene::Of(Kind kind) const { return skills_[static_cast<int>(kind)]; }

void SkillScene::Cast(Kind kind) {
    const Skill& s = Of(kind);
    HeroStateControl* unit = scene_.archer;
    AnimationContol* control = unit->animationContol.get();
    unit->target = s.target->gameObject();
    // Each burst starts from the same mana, whatever the cast before it left.
    if (kind == Kind::Burst) unit->heroAbillity->curMP = 4.0f;
    if (kind == Kind::NoAnim) {
        control->Skill(*s.row, s.info);
        // This path waits for no clip event, so the finish step is called directly with the card's
        // name.
        control->SkillFinish(s.row->cardname);
    } else {
        control->classAttack->PlayCardAnim(s.info);
        control->isAttacking = true;
        // Has to come before StartCoroutine, or it would stop the new skill as well as leftovers
        // of the last one.
        control->StopAllCoroutines();
        control->isGlobalCoolDown = false;
        control->StartCoroutine(control->Skill(s.record));
    }
    // 600 frames of 1/60 s cap the wait at 10 s, so a flag that stays set cannot hang the run.
    for (int f = 0; f < 600 && control->isAttacking; ++f) engine::Loop::Step(kFrame);
    Run(s.settle);
}

std::uint64_t SkillScene::hits() const { return HitCounter::counts().hits; }

}  // namespace scenario
