#pragma once

#include "engine/core/EnumTable.h"

// The stat names under which heroes, cards, items, upgrades and buffs add values.
// The value indexes per-stat arrays and the rows of the stat table; the name is the
// key in data rows. Several names are irregular and are used exactly as they are.
ENGINE_ENUM(UnitStatsType,
    Damage, HP, AttackSpeed, MagicDamage, CoolDown, CriticalPer, CriticalDmg, Mana,
    ManaGen, Armor, Regist, HpGen, Blood, LuckyPer, LuckyDmg, Lucky2Per,
    Lucky2Dmg, Penet, MagicPenet, Dodge, ReduseCC, Barrior, HpPer, GoldAdd,
    ItemAdd, GageTime, GageGet, FinishDmg, BasicDmg, PotionPer, PotionCool, ReduceDmg,
    BossDmg, Block, DamageMul, MagicDamageMul, HPMul, AreaDmg, ReduceMana, KillPer,
    FrozenDmg, BurnDmg, PSNDmg, HurtDmg, ArmAD, RegAP, TranTime, BuffTime,
    BarriorDmg, BigHPDmg, SmallHPDmg, FinishReset, AttackSkillPer, SkillFinishPer, ThreeAttackBonus, AttackFinishPer,
    RacePer, RaceTime, RaceCool, FinishCritical, FinishDouble, DamageHP, ReduceBackDash, HeadShotPer,
    HeadShotDmg, SmallHPEnemyDmg, FinishLucky2, SkillDmg, BackDashDistance, BackDashTime, StunDmg, StunPer,
    StunTime, NearDmg, FarDmg, NearGetDmg, FarGetDmg, Range, NonUseManaPer, BasicDouble,
    BasicCritical, FinishCriticalDmg, FrozenPer, FrozenTime, HealPerSkill, FireDmg, FiredTime, SkillCriticalDmg,
    BasicSkillDmg, FinishKillPer, PSNAddDmg, PSNTime, HeadShotFinishPer, LuckySkillPer, HeadShotSkillPer, SkillCriticalPer,
    LowHPDmg, HealAddPer, NonUseSkillPer, RockPer, LightPer, UltimateCoolDown, DoomArrowPer, DiaAdd,
    RubyAdd, ExpAdd, ShadowCritical, HealPerkill, ShadowDmg, ShadowPerFinish, ShadowPerNormal, KillPerResource,
    KillBossDmg, DeathDotPer, DeathDotSkillPer, TunderPer, DeathMagicDmg, JungleMagicDmg, DarkMagicDmg, EleMagicDmg,
    HolyMagicDmg, HealBan, SteminaMax, Slow, NuckBack, BowDmg, DaggerDmg, AxeDmg,
    SwordDmg, StaffDmg, MagicSwordDmg, DeathMagic, JungleMagic, DarkMagic, EleMagic, HolyMagic,
    FireSkillDmg, IceSkillDmg, NatualSkillDmg, HolySkillDmg, DarkSkillDmg, IceBallPer, MagicWeaponPer, IceBallFrozenPer,
    FireBallDotPer, IceBallAddPer, GoldPerRound, RubyPerRound, WeaponAdd0, WeaponAdd1, WeaponAdd2, CastleHP,
    GetCriticalPer, GetCriticalDmg, GetDamagePer, DamageAdd, ArmorAdd, BackDamage, Revive, ReviveHP,
    ReviveDamage, LowHPDmgPer, BigHPDmgPer, SmallHPDmgPer, SmallHPEnemyDmgPer, SmallHPAttackSpeed, SmallHPCriticalPer, SlowPer,
    SlowDmg, SlowDotDmg, FireDotDmg, FrozenDotDmg, PoisonDotDmg, AreaSize, Burn, ThunderPer,
    ThunderDmgAdd, HolyPer, HolyDamageAdd, TornaldoPer, TornaldoNuckback, TornaldoThunder, TornaldoDmg, BlockPer,
    TotemTime, TotemSpeed, MoveSpeed, AllBuildingHPAdd, AllHeroHP, AllHeroDamageAdd, AllHeroAttackSpeed, AllUnitDamageAdd,
    AllUnitHP, AllUnitAttackSpeed, GoldIncMax, PlayerHPAdd, AllHeroExpAdd, StartUnitCardAdd, StartCastleCardAdd, SpeedAddPer,
    EventAdd0, EventAdd1, CastleExp0, CastleExp1, EventAdd2, StartGold, StartRuby, StartPotionImmune,
    StartPotionSkeleton, StartPotionMeteo, StartPotionEnhance, StartPotionCastleHP, StartPotionDevil, Dummy195, Dummy196, Dummy197,
    Dummy198, Dummy199, Dummy200, Dummy201, Dummy202, Dummy203, Dummy204, Dummy205,
    Dummy206, Dummy207, Dummy208, Dummy209, Dummy210, Dummy211, Dummy212, Dummy213,
    Dummy214, Dummy215, Dummy216, Dummy217, Dummy218, Dummy219, Dummy220, Dummy221,
    Dummy222, Dummy223, Dummy224, Dummy225, Dummy226, Dummy227, Dummy228, Dummy229,
    Dummy230, Dummy231, Dummy232, Dummy233, Dummy234, Dummy235, Dummy236, Dummy237,
    Dummy238, Dummy239, Dummy240, Dummy241, Dummy242, Dummy243, Dummy244, Dummy245,
    Dummy246, Dummy247, Dummy248, Dummy249, Dummy250, Dummy251, Dummy252, Dummy253,
    Dummy254, Dummy255)

inline constexpr int kUnitStatsTypeCount = 274;
