#include "bench/scenario/ActiveSkillScene.h"

#include <algorithm>

#include "bench/scenario/HitScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/UnitSet.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/skills/ActiveManager.h"

namespace scenario {

namespace {

using Class = ActiveActs::Class;

// Each class's card, the hero that owns it (empty for an in-run pick) and the seconds after
// the trigger until what it started is over: the effect entry's removal (at least 3 s), the
// sequences it runs, and its visuals gone.
struct Row {
    Class cls;
    const char* card;
    const char* hero;
    float settle;
};
constexpr Row kRows[] = {
    {Class::ActiveElfArcher, "Active_ElfArcher", "ElfArcherHero", 5.0f},
    {Class::ActiveElfDemonHunter, "Active_ElfDemonHunter", "ElfDemonHunter", 14.0f},
    {Class::ActiveElfHealer, "Active_ElfHealer", "ElfHealer", 5.5f},
    {Class::ActiveElfThunderTanker, "Active_ElfThunderTanker", "ElfThunderTanker", 5.5f},
    {Class::ActiveHumanFireMage, "Active_HumanFireMage", "HumanFireMage", 5.5f},
    {Class::ActiveHunter, "Active_Hunter", "Hunter", 5.5f},
    {Class::ActiveOrcKing, "Active_OrcKing", "OrcKing", 5.5f},
    {Class::ActiveOrcThrow, "Active_OrcThrow", "OrcThrow", 5.5f},
    {Class::ActiveOrcWarlock, "Active_OrcWarlock", "OrcWarlock", 5.5f},
    {Class::ActivePaladin, "Active_Paladin", "Paladin", 5.5f},
    {Class::ActivePriest, "Active_Priest", "Priest", 5.5f},
    {Class::ActiveRogue, "Active_Rogue", "Rogue", 5.5f},
    {Class::ActiveSummon, "Active_SkeletonWarrior", "SkeletonWarrior", 5.5f},
    {Class::ActiveUndeadLichKing, "Active_UndeadLichKing", "UndeadLichKing", 5.5f},
    {Class::ActiveUndeadMage, "Active_UndeadMageHero", "UndeadMageHero", 5.5f},
    {Class::ActiveUndeadSilvanas, "Active_UndeadSilvanas", "UndeadSilvanas", 14.5f},
    {Class::CastleHP, "PlayHealCastle", "", 3.5f},
    {Class::UnitHP, "PlayHealUnit", "", 3.5f},
};

size_t At(Class c) { return static_cast<size_t>(c); }

// The enemies the heroes face: a pack of the stage's own kinds.
constexpr int kEnemies = 24;

}  // namespace

ActiveSkillScene::ActiveSkillScene() : folder_(MidGameSave()) {
    if (!Boot(folder_.path()) || !HeadlessGuest::EnterLobby(kFrameTime) || !PressPlay()) return;
    SpawnManager* spawner = SpawnManager::instance.get();
    LegionManager* legion = LegionManager::instance.get();
    CardManager* cards = CardManager::instance.get();
    if (!spawner || !legion || !cards || !ActiveManager::instance) return;
    spawner->StopGen();  // no more waves: the board stays as made here
    const std::vector<std::string> enemyKeys = spawner->curEnemyUnitKey;
    if (enemyKeys.empty()) return;

    // The heroes' skills held as a deployed hero's are: the skill card equipped (in the run's
    // skill list and the owned cards), and each of its three upgrade cards picked once.
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    for (const Row& r : kRows) {
        if (*r.hero == '\0' || !cards->GetCardData(r.card)) continue;
        auto& actives = save->equippedInfo.equipedActiveList;
        if (std::find(actives.begin(), actives.end(), r.card) == actives.end()) actives.emplace_back(r.card);
        cards->SetSkillInfo(r.card, 1, false);
        for (const char* suffix : {"_1", "_2", "_3"}) {
            const std::string upgrade = std::string(r.card) + suffix;
            if (cards->GetCardData(upgrade)) cards->SetMasteryInfo(upgrade, cards->GetMasteryInfo(upgrade).cardLv + 1);
        }
    }
    cards->SetCurCardDataSkill();

    for (const Row& r : kRows) {
        Skill& s = skills_[At(r.cls)];
        s.row = cards->GetCardData(r.card);
        s.card = *r.hero == '\0' ? CardInfo{r.card, "PlayerCard", 1, 0, 0} : cards->GetSkillCardInfo(r.card);
        s.settle = r.settle;
        if (!s.row) engine::Debug::LogError(std::string("The bench's skill card ") + r.card + " has no row.");
        if (*r.hero == '\0') continue;
        engine::GameObject* squad = legion->GenerateUnit(r.hero, 1, 1, -1, false, false);
        engine::Transform* body = squad && squad->transform().childCount() > 0 ? squad->transform().GetChild(0) : nullptr;
        s.hero = body ? body->gameObject()->GetComponent<HeroAbillity>() : nullptr;
        if (!s.hero) engine::Debug::LogError(std::string("The bench found no cell for the hero ") + r.hero + ".");
    }
    for (int i = 0; i < kEnemies; ++i) {
        spawner->AddSpawnUnitGen(enemyKeys[static_cast<size_t>(i) % enemyKeys.size()], 0, EnemyType::NORMAL);
    }
    engine::Loop::Step(kFrameTime);  // the new bodies start
    NoOneDies();
    if (const CardData* pact = skills_[At(Class::ActiveOrcWarlock)].row) golemKey_ = pact->valuetype;
    // The enemies walk in and the two sides meet.
    Run(10.0f);
    ok_ = InPlay();
}

ActiveSkillScene::~ActiveSkillScene() { engine::Loop::Reset(); }

bool ActiveSkillScene::Has(ActiveActs::Class c) const {
    if (c >= Class::Count) return false;
    const Skill& s = skills_[At(c)];
    return s.row && (s.hero || c == Class::CastleHP || c == Class::UnitHP);
}

bool ActiveSkillScene::Fire(ActiveActs::Class c) {
    if (!Has(c)) return false;
    const Skill& s = skills_[At(c)];
    bool taken = true;
    if (s.hero) {
        taken = ActiveManager::instance->ActiveSkillCard(s.hero, *s.row, s.card);
        // An animated skill holds its hero until the clip's end.
        const AnimationContol* control =
            s.hero->heroStateControl ? s.hero->heroStateControl->animationContol.get() : nullptr;
        for (int f = 0; f < 600 && control && control->isAttacking; ++f) engine::Loop::Step(kFrameTime);
    } else {
        CardManager::instance->ActiveCardEffect(s.card);
    }
    Run(s.settle);
    return taken;
}

void ActiveSkillScene::Tidy(ActiveActs::Class c) {
    if (c == Class::ActiveUndeadSilvanas || c == Class::ActiveUndeadLichKing) {
        // Both take HP straight off the player's units, cast after cast: filled up again, or the
        // drained units fall to the next blow and the board is no longer the one made here.
        CharactorManager* units = CharactorManager::instance.get();
        if (!units) return;
        for (const engine::Ref<HeroAbillity>& entry : units->GetHeroList(true)) {
            HeroAbillity* unit = entry.get();
            const HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
            if (state && !state->isDying) unit->curHP = unit->GetHealth();
        }
        return;
    }
    if (c != Class::ActiveOrcWarlock || golemKey_.empty()) return;
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return;
    for (HeroAbillity* golem : legion->FindUnitByName(golemKey_, false)) {
        engine::Transform* root = golem->transform().parent();
        const UnitSet* set = root ? root->gameObject()->GetComponent<UnitSet>() : nullptr;
        if (set) legion->RemoveCurRocateHero(set->unitIdx);
    }
    engine::Loop::Step(kFrameTime);  // gone at the frame's end
}

void ActiveSkillScene::GolemTemplate(bool present) {
    LegionManager* legion = LegionManager::instance.get();
    if (!legion || golemKey_.empty()) return;
    if (present) {
        if (golemTemplate_) legion->unitDB.set(golemKey_, golemTemplate_);
        golemTemplate_ = {};
    } else if (auto it = legion->unitDB.find(golemKey_); it != legion->unitDB.end()) {
        golemTemplate_ = it->second;
        legion->unitDB.erase(golemKey_);
    }
}

int ActiveSkillScene::golems() const {
    LegionManager* legion = LegionManager::instance.get();
    return legion && !golemKey_.empty() ? static_cast<int>(legion->FindUnitByName(golemKey_, false).size()) : 0;
}

void ActiveSkillScene::Run(float seconds) const { scenario::Run(seconds); }

}  // namespace scenario
