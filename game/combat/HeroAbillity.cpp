/*
 * Builds a unit's computed stats in layers and answers combat questions from the result.
 * UpdateStats gathers the roster bonuses, attributes, cards and items into stateCalulated, has it
 * calculated and copies maxHP out. The getters read stateCalulated afresh on each call, so they
 * follow the last rebuild. InitHealth fills HP and mana from values already computed, so it
 * belongs after a rebuild. The chance methods roll once and give back a damage factor, where 0
 * means the roll failed.
 */
#include "game/combat/HeroAbillity.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroCard.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PlayerInfoUpdater.h"

namespace {

// A roll against a percent chance: a draw is made only for a chance above 0.
bool Roll(float chance) { return chance > 0.0f && engine::Random::Range(0.0f, 100.0f) < chance; }

// Player units get their cards, bonuses and calculation only in these modes. Without a game
// manager the answer is false, so a rebuild then leaves stateCalulated as InitKeepBuffs set it.
bool InBattleMode() {
    using Mode = ZrGameManager::GAME_MODE;
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game) return false;
    const Mode mode = game->curGameMode;
    return mode == Mode::GAME_STATE_SINGLE || mode == Mode::GAME_STATE_BOSS || mode == Mode::GAME_STATE_RAID;
}

// Both layers have the same type, so one index means the same stat in each.
void AddLayer(UnitStatsCalulated::StatLayer& to, const UnitStatsCalulated::StatLayer& from) {
    for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
}

}  // namespace

// Looks for siblings first, so a buff or card component already on the object is used and a second
// one is not added. HP stays at 1 until UpdateStats and InitHealth give real values.
void HeroAbillity::Awake() {
    TakeSiblings();
    if (!buffAbillity) buffAbillity = gameObject()->AddComponent<HeroBuffAbillity>();
    if (!heroCard) heroCard = gameObject()->AddComponent<HeroCard>();
    maxHP = 1;
    curHP = 1;
    curSH = 0;
}

// Overwrites each reference, with an empty one where the component is missing. InitHealth calls it
// again, which picks up components added since Awake.
void HeroAbillity::TakeSiblings() {
    heroInfo = GetComponent<HeroInfo>();
    heroStateControl = GetComponent<HeroStateControl>();
    heroItem = GetComponent<HeroItem>();
    buffAbillity = GetComponent<HeroBuffAbillity>();
    heroCard = GetComponent<HeroCard>();
}

void HeroAbillity::SetHaveOpt(std::string opt) {
    haveOpt = std::move(opt);
    // Reads the member, because opt has already been moved from.
    haveOptStats = engine::EnumFromName<UnitStatsType>(haveOpt);
}

// A unit without a state component counts as no player, so UpdateStats takes it through the enemy
// branch.
bool HeroAbillity::IsPlayer() const {
    const HeroStateControl* state = heroStateControl.get();
    return state && state->isPlayer;
}

// The comparison is strict: with a health of 1000, a curHP of 500 is not below half, but 499 is.
bool HeroAbillity::IsBelowHalf() const { return Utility::MultiWithFloat(GetHealth(), 0.5f) > curHP; }

void HeroAbillity::UpdateStats() {
    if (const LegionManager* legion = LegionManager::instance.get()) {
        characterHaveDictionary = legion->haveList;
        buffDictionary = legion->buffList;
    } else {
        // Zeroed so that bonuses from an earlier rebuild do not outlive the roster.
        characterHaveDictionary.fill(0.0f);
        buffDictionary.fill(0.0f);
    }
    UpdateCharStats();
    // Has to follow UpdateCharStats, which may rewrite the upgraded attributes summed here.
    stateBase = stateBaseCharactorUpgrade + stateBaseItems;
    upgradeValue.Init();
    // The card, item and roster layers below are added with +=, so this reset must come before
    // them, or each rebuild would stack on the last.
    stateCalulated.InitKeepBuffs();

    HeroCard* cards = heroCard.get();
    const HeroStateControl* state = heroStateControl.get();
    if (IsPlayer()) {
        if (InBattleMode()) {
            if (cards) {
                cards->SetDic(CardManager::instance.get());
                // The item stats go in through the card component, so a player unit without one
                // gets no item stats here.
                cards->UpdateStats(stateCalulated, &itemStatsDictionary);
            }
            AddLayer(stateCalulated.statsDic, characterHaveDictionary);
            AddLayer(stateCalulated.statsDic, buffDictionary);
            // Comes after all the layers, since anything added to statsDic later would miss this
            // calculation.
            stateCalulated.CalculateStats(upgradeValue.upgradeList, stateBase, true);
        }
    } else {
        // No SetDic is called on this path, so a boss's card component reads its own dictionary
        // unless it was given a manager earlier. Null means no item stats.
        if (state && state->isBigBoss && cards) cards->UpdateStats(stateCalulated, nullptr);
        upgradeValue.Init();
        // An enemy's level feeds only the Damage and HP upgrades; its grade has already scaled the
        // attributes in UpdateCharStats.
        upgradeValue.SetUpgradeValue(UnitStatsType::Damage, lv);
        upgradeValue.SetUpgradeValue(UnitStatsType::HP, lv);
        stateCalulated.CalculateStats(upgradeValue.upgradeList, stateBase, false);
    }
    // Only the maximum is renewed; curHP keeps its value until InitHealth or some other code sets
    // it.
    maxHP = stateCalulated.maxHP;
}

// Slot types other than the three named below keep the lv and upgraded attributes they had.
void HeroAbillity::UpdateCharStats() {
    int savedGrade = 0;
    if (const SaveManager* save = SaveManager::instance.get()) {
        savedGrade = save->GetHeroSaveStruct(unitKeyString).enhanceGrade;
    }
    grade = std::max(savedGrade, 1);

    if (unitSlotType == "UNIT" || unitSlotType == "HERO") {
        lv = 1;
        stateBaseCharactorUpgrade = stateBaseCharactor;
    } else if (unitSlotType == "Enemy") {
        const HeroInfo* info = heroInfo.get();
        float perGrade = 0.0f;
        if (const GoogleDataManager* hub = GoogleDataManager::instance.get()) {
            perGrade = hub->GetGeneralValue<float>("EnemyUpgradeValue");
        } else {
            engine::Debug::LogError("Enemy '" + unitKeyString + "' rebuilt without a table hub; its grade adds nothing.");
        }
        // With 0.1 per grade and grade 5 the factor is 1.5, so a STR of 20 becomes 30. A negative
        // grade counts as 0, and without a hub the factor is 1.
        const float f = 1.0f + perGrade * static_cast<float>(std::max(info ? info->heroEnhGrade : 0, 0));
        // Scales a copy, so the row's attributes stay as they were and repeated rebuilds do not
        // compound the factor.
        UnitStateBase up = stateBaseCharactor;
        up.STR *= f;
        up.DEX *= f;
        up.CON *= f;
        up.INT *= f;
        up.WIS *= f;
        stateBaseCharactorUpgrade = up;
        if (info) lv = info->unitLv;
    }
}

// Takes lv from HeroInfo for player and enemy alike. The grade differs: a player's comes from the
// save, at least 1, and an enemy's from HeroInfo.
void HeroAbillity::InitHealth() {
    TakeSiblings();
    const HeroInfo* info = heroInfo.get();
    if (IsPlayer()) {
        if (info) lv = info->unitLv;
        const int saved = SaveManager::instance ? SaveManager::instance->GetHeroSaveStruct(unitKeyString).enhanceGrade : 0;
        grade = saved > 0 ? saved : 1;
    } else if (info) {
        lv = info->unitLv;
        grade = info->heroEnhGrade;
    }
    const engine::BigInteger h = GetHealth();
    maxHP = h;
    curHP = h;
    curMP = maxMP * 0.4f;
}

bool HeroAbillity::UseMane(float mana) {
    // A cost equal to curMP passes and leaves 0.
    if (mana > curMP) return false;
    // The inner max keeps the upper bound from falling below the lower one, since std::clamp is
    // undefined for reversed bounds.
    curMP = std::clamp(curMP - mana, 0.0f, std::max(maxMP, 0.0f));
    return true;
}

void HeroAbillity::AddMane(float mana) {
    // With ManaGen 50, a gain of 10 adds 15; from 90 of 100 mana that stops at 100.
    curMP = std::min(curMP + (1.0f + Value(UnitStatsType::ManaGen) * 0.01f) * mana, maxMP);
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
}

engine::BigInteger HeroAbillity::GetHealth() const {
    return maxHP + engine::BigInteger(Value(UnitStatsType::HpPer));
}

engine::BigInteger HeroAbillity::GetDamage() const {
    return stateCalulated.damage + engine::BigInteger(Value(UnitStatsType::DamageAdd));
}

// A bonus of 50 gives factor 1.5 and a 1.0 s interval. From 650 on, the factor is 7.5 or more and
// the interval stays at 0.2 s.
float HeroAbillity::GetAttackSpeed() const {
    float v = Value(UnitStatsType::AttackSpeed);
    if (IsBelowHalf()) v += Value(UnitStatsType::SmallHPAttackSpeed);
    if (IsPlayer()) v += forceAttackSpeed;
    // At -100 or below the factor would be 0 or negative: the slowest units attack every 150 s.
    const float factor = std::max((v + 100.0f) * 0.01f, 0.01f);
    return std::max(1.5f / factor, 0.2f);
}

// Ultimate wins when both flags are set. A reduction of 25 gives 0.8 and one of 100 gives 0.5, so
// the factor shrinks without reaching 0.
float HeroAbillity::GetCoolDown(bool isUltimate, bool isRace) const {
    const float v = isUltimate ? Value(UnitStatsType::UltimateCoolDown)
                    : isRace   ? Value(UnitStatsType::RaceCool)
                               : Value(UnitStatsType::CoolDown);
    return v > 0.0f ? 100.0f / (v + 100.0f) : 1.0f;
}

float HeroAbillity::GetMoveSpeed() const {
    const HeroStateControl* state = heroStateControl.get();
    const BuffManager* buffs = state ? state->buffManager.get() : nullptr;
    const float slow = buffs ? buffs->IsSlow().second : 0.0f;
    const float buffSpeed = buffAbillity ? buffAbillity->moveSpeed : 0.0f;
    const float speed = stateCalulated.moveSpeed;
    // The slow cuts only the computed speed, not the buff speed. At speed 4, a slow of 30 leaves
    // 2.8, and a slow of 80 counts as 50 and leaves 2.
    const float answer = slow > 0.0f ? (100.0f - std::min(slow, 50.0f)) * speed * 0.01f + buffSpeed : speed + buffSpeed;
    return std::min(answer, 8.0f);
}

// Exactly one of the finish, skill and basic bonuses applies, and finish wins over skill.
float HeroAbillity::GetCritical(bool isFinish, bool isSkill) const {
    float c = Value(UnitStatsType::CriticalPer);
    if (IsBelowHalf()) c += Value(UnitStatsType::SmallHPCriticalPer);
    if (isFinish) c += Value(UnitStatsType::FinishCritical);
    else if (isSkill) c += Value(UnitStatsType::SkillCriticalPer);
    else c += Value(UnitStatsType::BasicCritical);
    return c;
}

float HeroAbillity::CriticalDamage(bool isFinish, bool isSkill, bool isForce) const {
    const float c = isForce ? 100.0f : GetCritical(isFinish, isSkill);
    if (!Roll(c)) return 0.0f;
    // Unlike in the chance, finish and skill bonuses can both count here: CriticalDmg 50,
    // FinishCriticalDmg 30 and SkillCriticalDmg 20 give 2.0.
    float factor = 1.0f + Value(UnitStatsType::CriticalDmg) * 0.01f;
    if (isFinish) factor += Value(UnitStatsType::FinishCriticalDmg) * 0.01f;
    if (isSkill) factor += Value(UnitStatsType::SkillCriticalDmg) * 0.01f;
    return factor;
}

float HeroAbillity::GetLucky2(bool isFinish, bool /*isSkill*/) const {
    return Value(UnitStatsType::Lucky2Per) + (isFinish ? Value(UnitStatsType::FinishLucky2) : 0.0f);
}

float HeroAbillity::Lucky2Damage(bool isFinish, bool isSkill, bool isForce) const {
    // A forced hit makes no draw at all, whereas a forced critical still rolls against 100.
    if (!isForce && !Roll(GetLucky2(isFinish, isSkill))) return 0.0f;
    return 1.0f + Value(UnitStatsType::Lucky2Dmg) * 0.01f;
}

float HeroAbillity::GetHeadShot(bool isFinish, bool isSkill) const {
    return Value(UnitStatsType::HeadShotPer) + (isSkill && !isFinish ? Value(UnitStatsType::HeadShotSkillPer) : 0.0f);
}

float HeroAbillity::HeadShotDamage(bool isFinish, bool isSkill) const {
    if (!Roll(GetHeadShot(isFinish, isSkill))) return 0.0f;
    // Starts from 1.5 where the other factors start from 1, so HeadShotDmg 20 gives 1.7.
    return 1.5f + Value(UnitStatsType::HeadShotDmg) * 0.01f;
}

// A skill that is no finish uses LuckySkillPer alone; LuckyPer counts only for finishes and basic
// attacks.
float HeroAbillity::GetDouble(bool isFinish, bool isSkill) const {
    if (isSkill && !isFinish) return Value(UnitStatsType::LuckySkillPer);
    return Value(UnitStatsType::LuckyPer) +
           (isFinish ? Value(UnitStatsType::FinishDouble) : Value(UnitStatsType::BasicDouble));
}

float HeroAbillity::DoubleDamage(bool isFinish, bool isSkill) const {
    if (!Roll(GetDouble(isFinish, isSkill))) return 0.0f;
    return 1.0f + Value(UnitStatsType::LuckyDmg) * 0.01f;
}

// With SmallHPDmgPer 10 the threshold is 0.4, so at a health of 1000 the bonus starts below 400
// HP. The result is the raw stat, not a factor.
float HeroAbillity::GetLowHPDamage() const {
    const float threshold = 0.3f + Value(UnitStatsType::SmallHPDmgPer) * 0.01f;
    return Utility::MultiWithFloat(GetHealth(), threshold) > curHP ? Value(UnitStatsType::SmallHPDmg) : 0.0f;
}

// A share of full health, not of curHP: DamageHP 5 at a health of 2000 gives 100.
engine::BigInteger HeroAbillity::GetDamagePerHp() const {
    return Utility::MultiWithFloat(GetHealth(), Value(UnitStatsType::DamageHP) * 0.01f);
}
