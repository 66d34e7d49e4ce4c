#include "bench/scenario/PassiveArmy.h"

#include <array>
#include <string>

#include "bench/scenario/HitScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/run/StageManager.h"
#include "game/skills/PassiveEffect.h"

namespace scenario {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::array<const char*, 3> kHeroes = {"Paladin", "Priest", "Rogue"};

// Each hero's two passive cards, every upgrade card of them and the single cards its
// passives read, each held at level 1 when the data has its row.
CardManager::CardList HeldCards() {
    CardManager::CardList held;
    const CardManager* cards = CardManager::instance.get();
    auto hold = [&](const std::string& name) {
        if (cards && cards->GetCardData(name)) held.push_back(CardInfo{name, "PlayerCard", 1, 0, 1});
    };
    for (const char* hero : kHeroes) {
        for (const std::string& card : {"Passive_" + std::string(hero), "Passive_" + std::string(hero) + "4"}) {
            hold(card);
            for (const char* suffix : {"_1", "_2", "_3"}) hold(card + suffix);
        }
        for (const char* single : {"1", "2", "3"}) hold("Passive_" + std::string(hero) + single);
    }
    return held;
}

}  // namespace

PassiveArmy::PassiveArmy() {
    SquadBuilder::Table squads = BattleManagers();
    board_ = engine::GameObject::Create("board")->AddComponent<CharactorManager>();
    engine::GameObject::Create("stages")->AddComponent<StageManager>()->singleMode = &GameData::Get().singleMode;
    engine::Loop::Step(kFrame);  // the managers start on an empty save, as before a battle
    CardManager::CardList held = HeldCards();
    if (CardManager* cards = CardManager::instance.get()) cards->SetCurCardDataItem(held);

    // Each hero with a bow faces an enemy in its reach, two more enemies close behind that one
    // for what strikes around; the enemies' blows wear the heroes down a little.
    for (size_t i = 0; i < kHeroes.size(); ++i) {
        const float z = 3.0f * static_cast<float>(i);
        HeroStateControl* hero = SturdyBody(kHeroes[i], squads.Of("UnitArcher0"), true, engine::Vector3(0, 0, z), 6.0f,
                                            true, UNIYTYPE::ARCHER);
        Strengthen(hero);
        board_->AddToList(hero->heroAbillity.get(), true);
        heroes_.push_back(hero);
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 at(1.2f + 0.6f * static_cast<float>(k), 0, z + (k == 0 ? 0.0f : k == 1 ? 0.5f : -0.5f));
            HeroStateControl* enemy = SturdyBody("BenchOrc", squads.defaults, false, at, 1.5f, k == 0);
            Strengthen(enemy);
            board_->AddToList(enemy->heroAbillity.get(), false);
            if (k == 0) hero->target = enemy->gameObject();
        }
    }
    for (HeroStateControl* hero : heroes_) {
        for (PassiveEffect* e : hero->GetComponentsInChildren<PassiveEffect>()) passives_.emplace_back(e);
    }
    // What the heroes' passes and the fight leave in flight grows to its peaks and stays: the
    // sparks and texts of hits that come together, a buff entry per unit and name, the room
    // for the longest expired name. Passes come up to 15 s apart and bless random allies, so
    // the warm-up runs until two minutes of play in a row allocate nothing.
    WarmUp([] { engine::Loop::Step(kFrame); }, 100000, 7200);
}

PassiveArmy::~PassiveArmy() { engine::Loop::Reset(); }

bool PassiveArmy::ok() const {
    if (passives_.size() != 2 * kHeroes.size()) return false;
    for (const engine::Ref<PassiveEffect>& e : passives_) {
        if (!e || !e->hooked) return false;
    }
    return true;
}

void PassiveArmy::Frame() const { engine::Loop::Step(kFrame); }

}  // namespace scenario
