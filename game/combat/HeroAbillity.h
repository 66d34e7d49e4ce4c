#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "game/cards/CardInfo.h"
#include "game/combat/ARMOR.h"
#include "game/combat/ATKTYPE.h"
#include "game/combat/RTYPE.h"
#include "game/combat/SLOTTYPE.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStateBase.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/combat/UpgradeValue.h"
#include "game/roster/UnitGradeType.h"

class HeroBuffAbillity;
class HeroCard;
class HeroInfo;
class HeroItem;
class HeroStateControl;

// Identity and stats of a unit: its table row as the roster copied it, its attribute
// layers, HP, shield and mana, and its computed stats. Every stat read goes through the
// getters here. A percent stat p acts as the factor 1 + p/100; a chance succeeds when a
// draw between 0 and 100 falls below it.
class HeroAbillity : public engine::Copyable<HeroAbillity> {
public:
    using StatLayer = UnitStatsCalulated::StatLayer;

    engine::Ref<HeroCard> heroCard;
    engine::BigInteger maxHP = 1;
    engine::BigInteger curHP = 1;
    engine::BigInteger curSH = 0;
    float maxMP = 0.0f;  // from the unit's template
    float curMP = 0.0f;

    UnitStateBase stateBaseCharactor;         // the row's attributes (written by the roster)
    UnitStateBase stateBaseCharactorUpgrade;  // after the level and grade factor
    UnitStateBase stateBaseItems;             // the worn items' attribute sum
    UnitStateBase stateBase;                  // the two above added
    UpgradeValue upgradeValue;
    StatLayer itemStatsDictionary{};     // the worn items' stats
    StatLayer characterHaveDictionary{};  // the roster's collection bonus, taken at each rebuild
    StatLayer buffDictionary{};           // the roster's run buffs, taken at each rebuild
    UnitStatsCalulated stateCalulated;

    std::string unitKeyString;
    std::string unitName;
    std::string descTerm;
    std::string unitSlotType;  // "HERO", "UNIT", or another kind for enemies ("Enemy")
    UnitGradeType heroTypeGrade = UnitGradeType::Normal;
    float weight = 0.0f;
    std::vector<std::string> trube;  // tribe names
    std::string haveOpt;             // the stat or card of the row's "have" column
    std::optional<UnitStatsType> haveOptStats;  // haveOpt as a stat, none when it names no stat
    std::string skill;
    std::vector<std::string> passiveList;
    std::string uniqueOpt;
    float unitqueValue = 0.0f;
    int cardSlotStart = 0;
    std::vector<CardInfo> cardCharacterList;
    int lv = 0;
    int grade = 0;
    RTYPE rType = RTYPE::R;
    bool canAirAttack = false;  // rType is R
    SLOTTYPE slotType = SLOTTYPE::ALL;
    UNIYTYPE unitType = UNIYTYPE::SWORD;
    ATKTYPE atkType = ATKTYPE::P;
    ARMOR armorType = ARMOR::L;
    bool isItemSummon = false;
    int generateGridIdx = -1;
    int startLv = -1;
    int startGrade = -1;
    int generateSlotNum = 0;

    engine::Ref<HeroItem> heroItem;
    engine::Ref<HeroInfo> heroInfo;
    engine::Ref<HeroStateControl> heroStateControl;
    engine::Ref<HeroBuffAbillity> buffAbillity;

    float forceAttackSpeed = 0.0f;  // added to a player unit's attack speed; the attack start zeroes it
    float addRange = 0.0f;          // added to the attack range by the class attack

    // Sets haveOpt and the stat it names.
    void SetHaveOpt(std::string opt);

    // Rebuilds the attributes, levels and computed stats from the roster, the owned cards,
    // the worn items and the saved run level; then maxHP. Timed buffs still running keep
    // their values.
    void UpdateStats();
    // Level, grade, full HP and 40 % mana for battle.
    void InitHealth();

    float GetPercentValue(UnitStatsType type) const { return 1.0f + Value(type) * 0.01f; }
    // Spends mana when there is enough; false (and nothing spent) otherwise.
    bool UseMane(float mana);
    // Adds mana, more by ManaGen, capped at maxMP; refreshes the HUD.
    void AddMane(float mana);

    engine::BigInteger GetHealth() const;
    engine::BigInteger GetDamage() const;
    engine::BigInteger GetAbilPower() const { return stateCalulated.maginDmg; }
    // Seconds between two attacks, between 0.2 and 150.
    float GetAttackSpeed() const;
    // The factor on cooldowns: 100 / (v + 100) for a positive reduction v, else 1.
    float GetCoolDown(bool isUltimate, bool isRace) const;
    float GetRange() const { return stateCalulated.attackRange + addRange; }
    float GetDetectRange() const { return stateCalulated.detectRange; }
    // The computed speed, halved at most by a slow, plus the buff speed; at most 8.
    float GetMoveSpeed() const;
    float GetCritical(bool isFinish, bool isSkill) const;
    // The critical factor, 0 when none is rolled; isForce rolls against 100.
    float CriticalDamage(bool isFinish, bool isSkill, bool isForce) const;
    float GetLucky2(bool isFinish, bool isSkill) const;
    float Lucky2Damage(bool isFinish, bool isSkill, bool isForce) const;
    float GetHeadShot(bool isFinish, bool isSkill) const;
    float HeadShotDamage(bool isFinish, bool isSkill) const;
    float GetDouble(bool isFinish, bool isSkill) const;
    float DoubleDamage(bool isFinish, bool isSkill) const;
    float GetLowHPDamage() const;
    float GetBigHPDamage() const { return Value(UnitStatsType::BigHPDmg); }
    float GetSmallHPDamage() const { return Value(UnitStatsType::LowHPDmg); }
    engine::BigInteger GetDamagePerHp() const;
    float GetDodge() const { return Value(UnitStatsType::Dodge); }
    float GetBlock() const { return Value(UnitStatsType::Block); }
    float GetBlood() const { return Value(UnitStatsType::Blood); }
    float GetHpGen() const { return Value(UnitStatsType::HpGen); }
    float GetReduceCC() const { return 0.0f; }
    float GetPenet() const { return 0.0f; }
    float GetPanetReg() const { return 0.0f; }
    float GetShieldTimeInc() const { return 1.0f; }

protected:
    void Awake() override;

private:
    float Value(UnitStatsType type) const { return stateCalulated.GetValue(type); }
    bool IsPlayer() const;
    // HP below half: GetHealth() × 0.5 above curHP.
    bool IsBelowHalf() const;
    // The character layer from the row and the saved run level.
    void UpdateCharStats();
    void TakeSiblings();
};
