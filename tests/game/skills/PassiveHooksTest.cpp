// The event-hook passives, placed from an item the unit wears and set off through the
// game's own paths: kills, a drop below half health, basic shots.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/SaveManager.h"
#include "game/run/BattleDump.h"
#include "game/skills/PassiveEffectFullHeal.h"
#include "game/skills/PassiveEffectHoly.h"
#include "game/skills/PassiveEffectImmune.h"
#include "game/skills/PassiveEffectThreeAttack.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

class PassiveHooks : public HeroPassiveFixture {
public:
    HeroStateControl* hero = nullptr;
    HeroStateControl* foe = nullptr;

    // The hero wearing the item card at level `lv`, a foe beside it as its target.
    PassiveEffect* Wearing(const std::string& card, const Overrides& overrides, int lv = 1) {
        ShippedRow(card, overrides);
        hero = WithItem("Hero", 0, card, lv);
        foe = Enemy("Foe", 1);
        hero->target = foe->gameObject();
        return Passive(hero);
    }

    // 1000 gold plus what `kills` kills bring by themselves (a unit without passives kills one
    // to learn its reward; the balance is put back).
    engine::BigInteger GoldOfKills(int kills) {
        const engine::BigInteger now = save->userDataPlayer.gold;
        Kill(Ally("Plain", -5), -3);
        const engine::BigInteger reward = save->userDataPlayer.gold - now;
        save->userDataPlayer.gold = now;
        return engine::BigInteger(1000) + reward * engine::BigInteger(kills);
    }
};

enum class Trigger { Kill, Under50, Shot, ShotWithoutTarget };

struct HookCase {
    const char* name;
    const char* card;
    HeroPassiveFixture::Overrides overrides;
    Trigger trigger;
    int times;  // triggers in a row
    int acts;   // actions expected
    // What the case checks besides the count (may be null).
    void (*expect)(PassiveHooks& t);
};

class PassiveHookCases : public PassiveHooks, public ::testing::WithParamInterface<HookCase> {};

std::string Named(const ::testing::TestParamInfo<HookCase>& info) { return info.param.name; }

void Fire(PassiveHooks& t, Trigger trigger, HeroStateControl* hero, HeroStateControl* foe, float& x);

const HookCase kHookCases[] = {
    // A kill grants the whole part of perlevel1 with a chance of value4: 0 never, above 100 always.
    {"GetGoldNever", "ItemMidas", {{"value4", 0}, {"perlevel1", 7.9f}}, Trigger::Kill, 3, 0,
     [](PassiveHooks& t) { EXPECT_EQ(t.save->userDataPlayer.gold, t.GoldOfKills(3)); }},
    {"GetGoldAlways", "ItemMidas", {{"value4", 150}, {"perlevel1", 7.9f}}, Trigger::Kill, 3, 3,
     [](PassiveHooks& t) { EXPECT_EQ(t.save->userDataPlayer.gold, t.GoldOfKills(3) + engine::BigInteger(3 * 7)); }},
    // A kill may speed up the hero's attacks.
    {"GetDamageBuffs", "ItemRampage", {{"value4", 100}, {"value1", 4}, {"perlevel1", 25}}, Trigger::Kill, 2, 2,
     [](PassiveHooks& t) {
         const Buff* buff = HeroPassiveFixture::BuffOn(t.hero, "ItemRampage");
         ASSERT_NE(buff, nullptr);
         EXPECT_EQ(buff->statsType, UnitStatsType::AttackSpeed);
         EXPECT_FLOAT_EQ(buff->value2, 2 * 25) << "each kill adds to the buff of its name";
         EXPECT_FLOAT_EQ(buff->Duration, 4);
         EXPECT_EQ(HeroPassiveFixture::CopiesOf("Effect/WeaponGlow").size(), 2u);
     }},
    {"GetDamageNever", "ItemRampage", {{"value4", 0}}, Trigger::Kill, 3, 0,
     [](PassiveHooks& t) { EXPECT_EQ(HeroPassiveFixture::BuffOn(t.hero, "ItemRampage"), nullptr); }},
    // Below half health: healed to full with a shield of 100, once a battle.
    {"FullHealHealsToFull", "ItemPhoenix", {}, Trigger::Under50, 1, 1,
     [](PassiveHooks& t) {
         HeroAbillity* a = t.hero->heroAbillity.get();
         EXPECT_EQ(a->curHP, a->GetHealth());
         EXPECT_EQ(a->curSH, engine::BigInteger(100));
         EXPECT_EQ(HeroPassiveFixture::Copies("Effect/BodyGlow"), 1);
     }},
    {"FullHealOnce", "ItemPhoenix", {}, Trigger::Under50, 3, 1,
     [](PassiveHooks& t) { EXPECT_TRUE(HeroPassiveFixture::Passive<PassiveEffectFullHeal>(t.hero)->isActived); }},
    // Below half health: all damage reduced for perlevel1 seconds, once a battle.
    {"ImmuneOnce", "ItemAegis", {{"perlevel1", 5}}, Trigger::Under50, 2, 1,
     [](PassiveHooks& t) {
         const Buff* buff = HeroPassiveFixture::BuffOn(t.hero, "ItemAegis");
         ASSERT_NE(buff, nullptr);
         EXPECT_EQ(buff->statsType, UnitStatsType::ReduceDmg);
         EXPECT_FLOAT_EQ(buff->value2, 100);
         EXPECT_FLOAT_EQ(buff->Duration, 5);
     }},
    // The 4th and 8th shot with a target strike; shots without one count but never strike.
    {"HolyEveryFourthShot", "ItemHolyArrow", {}, Trigger::Shot, 9, 2, nullptr},
    {"HolyNeedsATarget", "ItemHolyArrow", {}, Trigger::ShotWithoutTarget, 9, 0,
     [](PassiveHooks& t) { EXPECT_EQ(HeroPassiveFixture::Passive<PassiveEffectHoly>(t.hero)->shotCount, 9); }},
    // The 4th shot deals perlevel1 as magic damage to the target.
    {"ThreeAttackFourthShot", "ItemTripleShot", {{"perlevel1", 60}}, Trigger::Shot, 4, 1,
     [](PassiveHooks& t) {
         EXPECT_EQ(t.foe->heroAbillity->curHP, t.foe->heroAbillity->maxHP - engine::BigInteger(60));
         EXPECT_EQ(HeroPassiveFixture::Passive<PassiveEffectThreeAttack>(t.hero)->shotCount, 0);
     }},
    // The 21st shot speeds up attacks, with or without a target.
    {"ThreeAttack2TwentyFirstShot", "ItemQuickShot", {{"value1", 5}, {"perlevel1", 30}},
     Trigger::ShotWithoutTarget, 42, 2,
     [](PassiveHooks& t) {
         const Buff* buff = HeroPassiveFixture::BuffOn(t.hero, "ItemQuickShot");
         ASSERT_NE(buff, nullptr);
         EXPECT_EQ(buff->statsType, UnitStatsType::AttackSpeed);
         EXPECT_FLOAT_EQ(buff->value2, 2 * 30);
     }},
};

void Fire(PassiveHooks& t, Trigger trigger, HeroStateControl* hero, HeroStateControl* foe, float& x) {
    switch (trigger) {
        case Trigger::Kill:
            t.Kill(hero, x += 0.5f);
            break;
        case Trigger::Under50:
            HeroPassiveFixture::DropBelowHalf(hero, foe);
            hero->under50 = false;  // a new drop may raise it again; the effect must not act twice
            break;
        case Trigger::Shot:
            hero->target = foe->gameObject();
            HeroPassiveFixture::Shoot(hero);
            break;
        case Trigger::ShotWithoutTarget:
            hero->target = nullptr;
            HeroPassiveFixture::Shoot(hero);
            break;
    }
}

}  // namespace

TEST_P(PassiveHookCases, ActsOnItsEvent) {
    const HookCase& c = GetParam();
    save->userDataPlayer.gold = engine::BigInteger(1000);
    PassiveEffect* effect = Wearing(c.card, c.overrides);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->hooked);
    float x = 1.5f;
    for (int i = 0; i < c.times; ++i) Fire(*this, c.trigger, hero, foe, x);
    EXPECT_EQ(effect->acts, c.acts);
    if (c.expect) c.expect(*this);
    EXPECT_EQ(world.log().Failures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hooks, PassiveHookCases, ::testing::ValuesIn(kHookCases), Named);

// Holy's counter runs on through shots without a target; the first shot with one strikes.
TEST_F(PassiveHooks, HolyCountsShotsWithoutATargetAndStrikesAtTheNextWithOne) {
    auto* holy = static_cast<PassiveEffectHoly*>(Wearing("ItemHolyArrow", {}));
    hero->target = nullptr;
    for (int i = 0; i < 6; ++i) Shoot(hero);
    EXPECT_EQ(holy->acts, 0);
    hero->target = foe->gameObject();
    Shoot(hero);
    EXPECT_EQ(holy->acts, 1);
    EXPECT_EQ(holy->shotCount, 0);
}

// An item passive keeps the item card's level (its unique value, truncated); the dump lists
// it under its unit while the body is there.
TEST_F(PassiveHooks, AnItemPassiveKeepsItsItemLevelAndShowsInTheDump) {
    save->userDataPlayer.gold = engine::BigInteger(0);
    ShippedRow("ItemMidas", {{"value4", 100}});
    hero = WithItem("Hero", 0, "ItemMidas", 3);
    Kill(hero, 1.5f);
    PassiveEffect* effect = Passive(hero);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->cardInfo.cardLv, 3);
    EXPECT_EQ(effect->cardInfo.cardType, "ItemCard");

    const nlohmann::json dump = BattleDump::Passives();
    ASSERT_EQ(dump.size(), 1u) << dump.dump();
    EXPECT_EQ(dump[0]["unit"], "Hero");
    EXPECT_EQ(dump[0]["class"], "PassiveEffectGetGold");
    EXPECT_EQ(dump[0]["card"], "ItemMidas");
    EXPECT_EQ(dump[0]["lv"], 3);
    EXPECT_EQ(dump[0]["hooked"], true);
    EXPECT_EQ(dump[0]["acts"], 1);
    hero->isDying = true;
    EXPECT_EQ(BattleDump::Passives().size(), 1u) << "a dying body still shows what its passives did";
    engine::Destroy(hero->gameObject());
    world.Step();
    EXPECT_TRUE(BattleDump::Passives().empty()) << "a removed body is gone";
}

// An item whose unique option names no card, and a passive card whose effect template does not
// exist, place nothing on the wearers and say so once, however many units wear them.
TEST_F(PassiveHooks, AnItemOrCardThatPlacesNothingIsToldOnce) {
    CardData row = *Shipped("ItemMidas");
    row.cardname = "ItemWithoutEffect";
    row.valuestring = "PassiveEffectNobodyBuilt";
    cards.dataArray.push_back(row);
    for (const char* card : {"ItemNobodyWrote", "ItemWithoutEffect"}) {
        SCOPED_TRACE(card);
        for (int i = 0; i < 2; ++i) {
            HeroStateControl* wearer = WithItem(std::string(card) + std::to_string(i), static_cast<float>(i), card, 2);
            EXPECT_EQ(Passive(wearer), nullptr);
        }
    }
    auto count = [&](std::string_view fragment) {
        int n = 0;
        for (const auto& line : world.log().lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("names ItemNobodyWrote, which is neither a stat nor a card"), 1);
    EXPECT_EQ(count("names the effect Effect/PassiveEffectNobodyBuilt, which does not exist"), 1);
}
