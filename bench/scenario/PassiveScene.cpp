#include "bench/scenario/PassiveScene.h"

#include <array>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Loop.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/StageManager.h"
#include "game/run/UnitSet.h"
#include "game/scenes/RosterBuilder.h"
#include "game/scenes/SquadBuilder.h"
#include "game/foundation/data/GameData.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveSteps.h"

namespace scenario {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long long kLowHP = 1;

// The passive card at level 1 and every upgrade card of it that has a row, at level 1.
CardManager::CardList HeldCards(const PassiveCase& c) {
    CardManager::CardList held;
    const CardManager* cards = CardManager::instance.get();
    if (c.holder == PassiveCase::Holder::Card) held.push_back(CardInfo{c.card, "PlayerCard", 1, 0, 1});
    static constexpr std::array<std::string_view, 6> kSuffixes = {"_1", "_2", "_3", "_Stats_1", "_Stats_2", "_Stats_3"};
    for (std::string_view suffix : kSuffixes) {
        const std::string name = std::string(c.card) + std::string(suffix);
        if (cards && cards->GetCardData(name)) held.push_back(CardInfo{name, "PlayerCard", 1, 0, 1});
    }
    return held;
}

// The carrier's key: a hero card names its hero.
std::string CarrierKey(const PassiveCase& c) {
    if (c.carrierKey) return c.carrierKey;
    const CardManager* cards = CardManager::instance.get();
    const CardData* row = cards ? cards->GetCardData(c.card) : nullptr;
    if (c.holder == PassiveCase::Holder::Card && row && row->valueway == "PassiveEffect") return row->valuestring2;
    return "BenchCarrier";
}

// The carrier wears one item whose unique option names the card at level 1.
void WearItem(const std::string& key, const std::string& card) {
    ItemManager* items = ItemManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (!items || !save || !items->dicItem) return;
    ZrItem item;
    item.itemKey = "ITEMBench";
    item.lv = 1;
    item.grade = 1;
    item.itemSlotType = ItemSlotType::Ring;
    item.uniqueType = card;
    item.uniqueValue = 1.0f;
    items->dicItem->set(item.itemKey, item);
    HeroSaveStruct record;
    record.unitStringKey = key;
    record.lv = 1;
    record.enhanceGrade = 1;
    record.InitStats();
    record.itemList = std::vector<std::string>{item.itemKey};
    save->heroSaveDataDB.push_back(std::move(record));
}

// The roster's unit templates with their squad parts, and a few free cells of the player's
// board well behind the fight: what a passive raises is placed there.
void SummonBoard(const SquadBuilder::Table& squads) {
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return;
    const GameData& data = GameData::Get();
    RosterBuilder::Build(legion, data.charactorHero);
    SquadBuilder::Build(legion, squads, data.charactorHero);
    legion->Init();
    legion->ReadCharactorHeroData(data.charactorHero.dataArray);
    auto* grid = engine::GameObject::Create("grid")->AddComponent<GridIndexer>();
    engine::GameObject* cells = engine::GameObject::Create("cells");
    {
        engine::BuildScope scope;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = engine::GameObject::Create("cell", &cells->transform());
            go->transform().SetPosition(engine::Vector3(-30.0f - 3.0f * static_cast<float>(i), 0, 0));
            auto* cell = go->AddComponent<GridSlot>();
            cell->canRocate = true;
            cell->isPlayer = true;
        }
    }
    grid->GridPlayerHead = cells;
    grid->AddGridSlot();
}

}  // namespace

PassiveScene::PassiveScene(const PassiveCase& c) : case_(c) {
    squads_ = BattleManagers();
    SummonBoard(squads_);
    board_ = engine::GameObject::Create("board")->AddComponent<CharactorManager>();
    // A kill's reward reads the stage's chapter row.
    engine::GameObject::Create("stages")->AddComponent<StageManager>()->singleMode = &GameData::Get().singleMode;
    // The managers start on an empty save first, as the lobby does before a battle.
    engine::Loop::Step(kFrame);
    CardManager::CardList held = HeldCards(c);
    if (CardManager* cards = CardManager::instance.get()) cards->SetCurCardDataItem(held);
    const std::string key = CarrierKey(c);
    if (c.holder == PassiveCase::Holder::Item) WearItem(key, c.card);

    const SquadBuilder::Squad& bow = squads_.Of("UnitArcher0");
    carrier_ = SturdyBody(key, bow, true, engine::Vector3(0, 0, 0), 6.0f, true, c.type);
    board_->AddToList(carrier_->heroAbillity.get(), true);
    for (float z : {1.0f, -1.0f}) {
        HeroStateControl* ally = SturdyBody("BenchAlly", squads_.defaults, true, engine::Vector3(-1, 0, z), 1.0f, false);
        board_->AddToList(ally->heroAbillity.get(), true);
    }
    for (int i = 0; i < 10; ++i) {
        const engine::Vector3 at(1.5f + 0.25f * static_cast<float>(i), 0, i % 2 == 0 ? 0.5f : -0.5f);
        HeroStateControl* enemy = SturdyBody("BenchOrc", squads_.defaults, false, at, 1.0f, false);
        board_->AddToList(enemy->heroAbillity.get(), false);
        enemies_.emplace_back(enemy);
    }
    victim_ = SturdyBody("BenchVictim", squads_.defaults, false, engine::Vector3(2, 0, 2), 1.0f, false);
    board_->AddToList(victim_->heroAbillity.get(), false);
    Respawn(victim_, kLowHP);
    carrier_->target = enemies_.front()->gameObject();
    if (AnimationContol* anim = carrier_->animationContol.get()) {
        record_ = anim->CreateAttackInfo(1.0f, 0.0f, enemies_.front()->gameObject(), carrier_, false, false);
    }
    if (!ok()) engine::Debug::LogError(std::string("PassiveScene: ") + c.className + " was not placed and hooked");
}

PassiveScene::~PassiveScene() = default;

PassiveEffect* PassiveScene::effect() const {
    if (effect_ || !carrier_) return effect_.get();
    for (PassiveEffect* e : carrier_->GetComponentsInChildren<PassiveEffect>()) {
        if (!effect_ && e->skillName == case_.card) effect_ = e;
    }
    return effect_.get();
}

bool PassiveScene::ok() const {
    const PassiveEffect* e = effect();
    return e && e->hooked && record_;
}

AttackInfoHandle PassiveScene::Blow(HeroStateControl* from, HeroStateControl* to, long long damage) {
    AttackInfoHandle info = AttackInfo::Create(engine::BigInteger(damage), 0.0f, 0.0f, 0.0f);
    info->srcUnit = from;
    info->tgtUnit = to->gameObject();
    info->isRange = true;
    return info;
}

void PassiveScene::Respawn(HeroStateControl* unit, long long hp) const {
    unit->StopAllCoroutines();
    unit->isDying = false;
    unit->heroAbillity->curHP = engine::BigInteger(hp);
}

void WholeEnemies(PassiveEffect& /*effect*/) {
    CharactorManager* board = CharactorManager::instance.get();
    if (!board) return;
    for (const engine::Ref<HeroAbillity>& entry : board->GetHeroList(false)) {
        if (HeroAbillity* enemy = entry.get()) enemy->curHP = enemy->GetHealth();
    }
}

int PassiveScene::Trigger() {
    PassiveEffect* e = effect();
    if (!e || !record_) return 0;
    const int before = e->acts;
    AnimationContol* anim = carrier_->animationContol.get();
    // A hit and the half-HP blow come from the first enemy: none while it is gone (a case
    // whose passive wears it down makes it whole again through `rearm`).
    HeroStateControl* front = enemies_.front().get();
    const bool timed = case_.trigger == PassiveCase::Trigger::Time || case_.trigger == PassiveCase::Trigger::Rearm;
    const bool struck = case_.trigger == PassiveCase::Trigger::Hit || case_.trigger == PassiveCase::Trigger::Under50;
    if (struck && !front) {
        engine::Loop::Step(kFrame);
        return 0;
    }
    auto frames = [&] {
        for (float t = 0.0f; t < case_.limit && e->acts == before; t += kFrame) engine::Loop::Step(kFrame);
    };
    switch (case_.trigger) {
        case PassiveCase::Trigger::Time:
            frames();
            break;
        case PassiveCase::Trigger::Rearm:
            if (case_.rearm) case_.rearm(*e);
            e->OnEndGame();
            e->OnGameStart();
            frames();
            break;
        case PassiveCase::Trigger::Shot:
            if (case_.rearm) case_.rearm(*e);
            if (anim) anim->OnBasicAttack(*record_);
            break;
        case PassiveCase::Trigger::Hit:
            if (case_.rearm) case_.rearm(*e);
            if (AttackInfoHandle hit = anim ? anim->CreateAttackInfo(1.0f, 0.0f, front->gameObject(), carrier_, false,
                                                                      false)
                                            : AttackInfoHandle()) {
                front->GetDamage(hit);
            }
            break;
        case PassiveCase::Trigger::Kill:
            // The killing blow's record raised on the killer as the pipeline raises it (a body
            // the blow killed is removed at the end of its frame, so none is killed for real).
            if (case_.rearm) case_.rearm(*e);
            carrier_->OnKill(*record_);
            break;
        case PassiveCase::Trigger::Under50: {
            if (case_.rearm) case_.rearm(*e);
            // Just above half, no shield left from an earlier trigger (a phoenix's grants one):
            // a blow of a tenth of the carrier's HP takes it below half whatever its armour
            // lets through, and is far from killing it.
            HeroAbillity* unit = carrier_->heroAbillity.get();
            carrier_->under50 = false;
            unit->curSH = 0;
            unit->curHP = unit->GetHealth() / 2 + engine::BigInteger(5);
            carrier_->GetDamage(Blow(front, carrier_, static_cast<long long>(unit->maxHP / 10)));
            unit->curHP = unit->GetHealth();
            unit->curSH = 0;
            break;
        }
        case PassiveCase::Trigger::Die:
            carrier_->OnDie(*record_);
            break;
    }
    // What the event set off (zones, shots, visuals) runs on, as in a battle.
    if (!timed) engine::Loop::Step(kFrame);
    return e->acts - before;
}

bool PassiveScene::SummonOnce() {
    const CardManager* cards = CardManager::instance.get();
    const CardData* row = cards ? cards->GetCardData(case_.card) : nullptr;
    if (!row) return false;
    engine::GameObject* squad = PassiveSteps::Summon(row->valuetype, static_cast<int>(row->perlevel1));
    if (!squad) return false;
    // Taken off the board again as a squad is removed, its cell free for the next.
    const UnitSet* set = squad->GetComponent<UnitSet>();
    LegionManager* legion = LegionManager::instance.get();
    if (set && legion && legion->RemoveCurRocateHero(set->unitIdx) >= 0) {
        engine::Loop::Step(kFrame);
        return true;
    }
    engine::Destroy(squad);
    engine::Loop::Step(kFrame);
    return true;
}

}  // namespace scenario
