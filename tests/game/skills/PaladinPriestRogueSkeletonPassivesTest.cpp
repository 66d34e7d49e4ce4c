// The passives of the paladin, priest, rogue and skeleton warrior heroes on a small board:
// each hero from its shipped row with its cards held, set off through the game's own paths
// (time, basic hits, kills, a drop below half health).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/foundation/data/GameData.h"
#include "game/skills/PassivePaladin.h"
#include "game/skills/PassivePaladin4.h"
#include "game/skills/PassivePriest.h"
#include "game/skills/PassivePriest4.h"
#include "game/skills/PassiveRogue.h"
#include "game/skills/PassiveRogue4.h"
#include "game/skills/PassiveSkeletonWarrior4.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

// Shared ground for the cases below. With places the hero and its foe, the case then lets world
// time run or drives a hit, kill or health drop, and the outcome is read from the passive's acts
// counter, buffs, zones, shots or HP. Rows are overridden through the map given to With. An
// upgrade left out of the cards still counts with its row's value1, which is how many cases set an
// upgrade without holding it.
class HeroPassivesTest : public HeroPassiveFixture {
public:
    // Set by With alone, so a case that builds its hero directly through Hero leaves it null.
    HeroStateControl* foe = nullptr;

    // The hero with its cards and a damage of 40, a sturdy foe at x 3 as its target.
    HeroStateControl* With(const std::string& key, const Cards& heroCards, const RowOverrides& overrides = {}) {
        // The overrides go in together with the cards, so the passive starts from the changed
        // rows; a case cannot alter a period or chance through them afterwards.
        hero = Hero(key, 0, heroCards, overrides);
        // Written after the hero is built. The checks still compare with GetDamage() and not with
        // a literal 40, so whatever that call adds is on both sides.
        hero->heroAbillity->stateCalulated.damage = engine::BigInteger(40);
        // 100000 HP keeps the foe standing through long runs such as the ten pulses of the
        // skeleton's wave, so no count is cut short by its death.
        foe = Enemy("Foe", 3, 100000, 100000);
        hero->target = foe->gameObject();
        return hero;
    }

    // A basic hit of the hero on `victim` whose critical factor is `critical` (0: none).
    void HitWith(HeroStateControl* victim, float critical) {
        // The record goes through the victim's GetDamage, so the hit handlers run as they would
        // for a real blow. The damage stays at 10, small beside the foe's HP. A failed ASSERT here
        // leaves only this helper, and the calling case carries on.
        AttackInfoHandle hit = hero->animationContol->CreateAttackInfo(1, 0, victim->gameObject(), hero, false, false);
        ASSERT_TRUE(hit);
        hit->damage = engine::BigInteger(10);
        hit->isRange = true;
        hit->critical = critical;
        victim->GetDamage(hit);
    }

    // The daggers' effect entries come from the shipped effect table.
    static void EffectTable() {
        // The object is inactive while the component is added, so effectData is already set when
        // activation comes. Cases that throw daggers call this before With.
        engine::GameObject* go = engine::GameObject::Create("anims");
        go->SetActive(false);
        go->AddComponent<AnimManager>()->effectData = &GameData::Get().effect;
        go->SetActive(true);
    }

    // A back anchor on the unit's model, where the blessing's glow goes.
    static engine::Transform* Back(HeroStateControl* unit) {
        // The anchor hangs under the animation control's transform and is stored in backPos. It
        // has to exist before the blessing lands, so cases call this while still setting up.
        engine::GameObject* back = engine::GameObject::Create("Back", &unit->animationContol->transform());
        unit->animationContol->backPos = &back->transform();
        return &back->transform();
    }
    // The local scale of the glow under a back anchor (0 without one).
    static float GlowScale(engine::Transform* back) {
        // Inactive children are passed over, so a glow that is switched off but still attached
        // does not count. With several active ones the first decides.
        for (engine::Transform* child : back->children()) {
            if (child->gameObject()->activeInHierarchy()) return child->localScale().x;
        }
        return 0;
    }
};

}  // namespace

// --- The paladin's holy ground ---

TEST_F(HeroPassivesTest, PaladinZoneComesEveryPeriodAtTheTargetWithTheUpgradedDamage) {
    // The third upgrade is not held, yet its row's value1 of 2 shortens the period: 6 - 2 = 4 s.
    // The checks at 3.9 s and 4.1 s enclose the first zone.
    With("Paladin", {{"Passive_Paladin", 1}, {"Passive_Paladin_1", 2}},
         {{"Passive_Paladin", {{"value4", 6}}}, {"Passive_Paladin_3", {{"value1", 2}}}});
    auto* holy = Passive<PassivePaladin>(hero);
    ASSERT_NE(holy, nullptr);
    EXPECT_TRUE(holy->hooked);
    world.RunFor(3.9f);
    EXPECT_EQ(holy->acts, 0) << "the first zone waits value4 - the third upgrade (4 s)";
    world.RunFor(0.2f);
    ASSERT_EQ(holy->acts, 1);
    std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_Paladin");
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_NEAR(zones[0]->transform().position().x, 3, 0.01f) << "at the target's feet";
    ASSERT_TRUE(zones[0]->attackInfo);
    // adfactor × (1 + cardValue1 / 100): the first upgrade at level 2 is worth 2 × its perlevel1.
    const float factor = holy->cardData->adfactor * holy->cardPerValue1;
    // Without this, a factor of exactly 1 would let the damage check below pass even if the first
    // upgrade had no effect.
    EXPECT_GT(holy->cardPerValue1, 1.0f);
    EXPECT_EQ(zones[0]->attackInfo->magicDamage, Utility::MultiWithFloat(hero->heroAbillity->GetDamage(), factor));
    EXPECT_FALSE(zones[0]->isStun) << "the unheld second upgrade is worth 0: no stun";
    // The clock now stands at 8.1 s: past the second zone at 8 s and well before a third at 12 s.
    world.RunFor(4);
    EXPECT_EQ(holy->acts, 2);
}

TEST_F(HeroPassivesTest, PaladinZoneStunsOnItsChance) {
    // A stun chance of 100 takes the luck out of the roll, so a single zone is enough to decide.
    // It comes from the unheld second upgrade's row.
    With("Paladin", {{"Passive_Paladin", 1}},
         {{"Passive_Paladin", {{"value4", 2}}}, {"Passive_Paladin_2", {{"value1", 100}}}});
    auto* holy = Passive<PassivePaladin>(hero);
    world.RunFor(2.1f);
    ASSERT_EQ(holy->acts, 1);
    std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_Paladin");
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_TRUE(zones[0]->isStun);
}

TEST_F(HeroPassivesTest, PaladinPeriodAtZeroOrBelowWaitsATenthOfASecond) {
    // value4 − the third upgrade: 5 − 8 < 0.
    With("Paladin", {{"Passive_Paladin", 1}},
         {{"Passive_Paladin", {{"value4", 5}}}, {"Passive_Paladin_3", {{"value1", 8}}}});
    auto* holy = Passive<PassivePaladin>(hero);
    // At a tenth of a second per zone, 1.05 s gives about ten. The bounds of 8 and 11 leave room
    // for waits that end on frame borders, while one zone a frame would go far past them.
    world.RunFor(1.05f);
    EXPECT_GE(holy->acts, 8);
    EXPECT_LE(holy->acts, 11) << "not a zone every frame";
}

// --- The paladin's blessing ---

TEST_F(HeroPassivesTest, PaladinBlessingTakesTwoRandomAlliesApartThenTheHero) {
    // value4 at 30 keeps a second blessing out of the run, which ends at about 10.65 s, so acts
    // must be exactly 1 at the end.
    With("Paladin", {{"Passive_Paladin4", 1}},
         {{"Passive_Paladin4", {{"value2", 6}, {"value4", 30}, {"perlevel1", 15}}},
          {"Passive_Paladin4_2", {{"value1", 7}}}});
    // The anchors are made for the hero and all four allies beforehand, because the two allies to
    // be blessed are drawn at random and cannot be known here.
    engine::Transform* heroBack = Back(hero);
    std::vector<HeroStateControl*> allies;
    std::vector<engine::Transform*> backs;
    for (int i = 0; i < 4; ++i) {
        allies.push_back(Ally("Ally" + std::to_string(i), -2.0f - static_cast<float>(i)));
        backs.push_back(Back(allies.back()));
    }
    // Counts instead of naming, since the draw is random. Two different allies must carry the buff
    // for the count to reach 2; the same ally drawn twice would leave it at 1.
    auto blessed = [&] {
        int n = 0;
        for (HeroStateControl* ally : allies) n += BuffOn(ally, "Passive_Paladin4") ? 1 : 0;
        return n;
    };
    // Just past the first wait of 10 s: one ally has its buff, while the next turn is still 0.2 s
    // off.
    world.RunFor(10.05f);
    EXPECT_EQ(blessed(), 1);
    world.RunFor(0.2f);
    EXPECT_EQ(blessed(), 2) << "the second 0.2 s later";
    EXPECT_EQ(BuffOn(hero, "Passive_Paladin4"), nullptr);
    world.RunFor(0.4f);
    EXPECT_EQ(blessed(), 2) << "int(cardValue1) + 2 allies with the first upgrade at 0";
    const Buff* own = BuffOn(hero, "Passive_Paladin4");
    ASSERT_NE(own, nullptr) << "the hero last";
    EXPECT_EQ(own->statsType, UnitStatsType::DamageAdd);
    EXPECT_FLOAT_EQ(own->value2, 15);
    EXPECT_FLOAT_EQ(own->Duration, 6);
    // The unheld second upgrade still yields its row's value1; its buff takes the card's name.
    const Buff* holy = BuffOn(hero, "Passive_Paladin4_2");
    ASSERT_NE(holy, nullptr);
    EXPECT_EQ(holy->statsType, UnitStatsType::HolyPer);
    EXPECT_FLOAT_EQ(GlowScale(heroBack), 2);
    // Allies passed over by the draw are skipped. The blessed ones differ from the hero in two
    // ways: the second upgrade gives them StunPer where the hero has HolyPer, and their glow is
    // 1.5 where the hero's is 2.
    for (size_t i = 0; i < allies.size(); ++i) {
        if (!BuffOn(allies[i], "Passive_Paladin4")) continue;
        const Buff* stun = BuffOn(allies[i], "Passive_Paladin4_2");
        ASSERT_NE(stun, nullptr);
        EXPECT_EQ(stun->statsType, UnitStatsType::StunPer);
        EXPECT_FLOAT_EQ(stun->value2, 7);
        EXPECT_FLOAT_EQ(GlowScale(backs[i]), 1.5f);
    }
    EXPECT_EQ(Passive<PassivePaladin4>(hero)->acts, 1);
}

TEST_F(HeroPassivesTest, PaladinBlessingPassesOverAnAllyThatFellMeanwhile) {
    // With exactly two allies and two places, both are sure to be drawn; only their order is
    // random.
    With("Paladin", {{"Passive_Paladin4", 1}}, {{"Passive_Paladin4", {{"value2", 6}, {"value4", 30}}}});
    HeroStateControl* a = Ally("A", -2);
    HeroStateControl* b = Ally("B", -3);
    world.RunFor(10.05f);
    // The ally without the buff at 10.05 s must be the second in line. Marking that one as dying
    // puts its fall between the draw and its turn, which is the moment this case is about.
    HeroStateControl* later = BuffOn(a, "Passive_Paladin4") ? b : a;
    ASSERT_EQ(BuffOn(later, "Passive_Paladin4"), nullptr);
    later->isDying = true;  // fallen (the body stays for the check)
    // Long enough for the fallen ally's turn and the hero's after it, so a sequence that stopped
    // at the fallen one would show as a missing buff on the hero.
    world.RunFor(0.6f);
    EXPECT_EQ(BuffOn(later, "Passive_Paladin4"), nullptr) << "a fallen ally is not blessed";
    EXPECT_NE(BuffOn(hero, "Passive_Paladin4"), nullptr) << "the hero still gets its turn";
}

// --- The priest's mending ---

TEST_F(HeroPassivesTest, PriestHealsOnlyTheMostWoundedAndLeavesTheListSorted) {
    // The HP fractions are 0.2 for Low, 0.5 for Half and 1 for the unhurt hero. Half is added
    // before Low, so the expected order can only come from sorting.
    With("Priest", {{"Passive_Priest", 1}}, {{"Passive_Priest", {{"value4", 2}, {"adfactor", 1.5f}}}});
    HeroStateControl* half = Ally("Half", -2, 500, 1000);
    HeroStateControl* low = Ally("Low", -3, 200, 1000);
    world.RunFor(2.05f);
    const engine::BigInteger heal = Utility::MultiWithFloat(hero->heroAbillity->GetDamage(), 1.5f);
    EXPECT_EQ(HP(low), engine::BigInteger(200) + heal) << "int(GetDamage × adfactor × cardPerValue1)";
    EXPECT_EQ(HP(half), engine::BigInteger(500)) << "the second upgrade at 0: one unit";
    // This is the board's own list, not a copy: the pass reorders it in place, and whatever walks
    // it afterwards meets the units in the new order. The foe is not in it, hence three entries.
    const CharactorManager::UnitList& list = board->playerHeroList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get(), low->heroAbillity.get());
    EXPECT_EQ(list[1].get(), half->heroAbillity.get());
    EXPECT_EQ(list[2].get(), hero->heroAbillity.get());
    EXPECT_EQ(Passive<PassivePriest>(hero)->acts, 1);
}

TEST_F(HeroPassivesTest, PriestSortsTheFallenAndTheHealthlessLastInTheirOrder) {
    // Expected order: Hurt at 600 / 1000 = 0.6, the hero at 1, then Fallen and Empty. Those last
    // two keep the order in which they were added, so the sort has to be stable for them.
    With("Priest", {{"Passive_Priest", 1}},
         {{"Passive_Priest", {{"value4", 2}}}, {"Passive_Priest_3", {{"value1", 10}}}});
    HeroStateControl* fallen = Ally("Fallen", -2, 10, 1000);
    fallen->isDying = true;  // fallen (the body stays for the check)
    HeroStateControl* empty = Ally("Empty", -3);
    // A maximum of 0 has no HP fraction, as working it out would divide by zero. The unit must be
    // set apart before any fraction is taken.
    empty->heroAbillity->maxHP = engine::BigInteger(0);
    empty->heroAbillity->curHP = engine::BigInteger(0);
    HeroStateControl* hurt = Ally("Hurt", -4, 600, 1000);
    world.RunFor(2.05f);
    // Before, the fallen unit (HP fraction 0) would take the only place and a maximum of 0 throw.
    EXPECT_GT(HP(hurt), engine::BigInteger(600));
    const Buff* haste = BuffOn(hurt, "Passive_Priest_3");
    ASSERT_NE(haste, nullptr) << "the third upgrade's haste under its own card name";
    EXPECT_EQ(haste->statsType, UnitStatsType::AttackSpeed);
    EXPECT_FLOAT_EQ(haste->Duration, 7);
    const CharactorManager::UnitList& list = board->playerHeroList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].get(), hurt->heroAbillity.get());
    EXPECT_EQ(list[1].get(), hero->heroAbillity.get());
    EXPECT_EQ(list[2].get(), fallen->heroAbillity.get());
    EXPECT_EQ(list[3].get(), empty->heroAbillity.get());
    // At 4.05 s the second pass has run over the already sorted list, with the fallen and the
    // empty unit still in it.
    world.RunFor(2);
    EXPECT_EQ(Passive<PassivePriest>(hero)->acts, 2) << "the loop goes on";
}

// --- The priest's aura ---

TEST_F(HeroPassivesTest, PriestAuraBuffsThePlayersUnitsWithinSevenWithItsUpgrades) {
    // The hero stands at 0, so Near at 5 is inside the radius of 7 and Far at 9 is outside. The
    // passes fall at about 1 s and, with value4 at 5, at about 6 s; the two runs end at 1.05 s and
    // 6.05 s.
    With("Priest", {{"Passive_Priest4", 1}, {"Passive_Priest4_2", 1}},
         {{"Passive_Priest4", {{"value2", 4}, {"value4", 5}, {"perlevel1", 12}}}});
    HeroStateControl* near = Ally("Near", -5);
    HeroStateControl* far = Ally("Far", -9);
    world.RunFor(1.05f);
    auto* aura = Passive<PassivePriest4>(hero);
    EXPECT_EQ(aura->acts, 1);
    // The hero is in the loop because the aura covers its own bearer too.
    for (HeroStateControl* unit : {hero, near}) {
        const Buff* damage = BuffOn(unit, "Passive_Priest4");
        ASSERT_NE(damage, nullptr);
        EXPECT_EQ(damage->statsType, UnitStatsType::DamageAdd);
        EXPECT_FLOAT_EQ(damage->value2, 12);
        EXPECT_FLOAT_EQ(damage->Duration, 4);
        const Buff* critical = BuffOn(unit, "Passive_Priest4_2");
        ASSERT_NE(critical, nullptr);
        EXPECT_EQ(critical->statsType, UnitStatsType::CriticalPer);
        // Compared with the passive's own cardValue2, because this upgrade is held at level 1 and
        // its worth comes from the row, which this case does not override.
        EXPECT_FLOAT_EQ(critical->value2, aura->cardValue2);
        EXPECT_EQ(BuffOn(unit, "Passive_Priest4_1"), nullptr) << "an upgrade worth 0 gives nothing";
    }
    EXPECT_EQ(BuffOn(far, "Passive_Priest4"), nullptr);
    world.RunFor(5);
    EXPECT_EQ(aura->acts, 2);
}

// --- The rogue's venom ---

namespace {

// One row of the venom table. Chances are 0 or 100, so no outcome hangs on luck.
struct VenomCase {
    const char* name;
    float chance;      // perlevel1 of the rogue's row
    float critical;    // the hit's critical factor
    float rogue2;      // value1 of "Passive_Rogue2" (unheld)
    bool victimDying;  // the victim is dying when the handler runs
    bool poisoned;     // expected
};

class RogueVenom : public HeroPassivesTest, public ::testing::WithParamInterface<VenomCase> {};

// The poison has two ways in: the first roll, or after a miss a critical hit with the second card
// worth something. A factor of 1 is no critical, so 0, 1, 1 gives nothing, while 0, 2, 1 poisons.
// In the last row both ways would succeed, and the dying victim still gets no poison.
const VenomCase kVenomCases[] = {
    {"ChanceHits", 100, 0, 0, false, true},
    {"ChanceMisses", 0, 0, 0, false, false},
    {"CriticalPoisonsAfterAMiss", 0, 2, 1, false, true},
    {"CriticalWithoutTheSecondCard", 0, 2, 0, false, false},
    {"NoCriticalNoSecondPoison", 0, 1, 1, false, false},
    {"SuccessOnADyingVictimEndsTheHandler", 100, 2, 1, true, false},
};

}  // namespace

TEST_P(RogueVenom, Poisons) {
    const VenomCase& c = GetParam();
    With("Rogue", {{"Passive_Rogue", 1}, {"Passive_Rogue2", 0}},
         {{"Passive_Rogue", {{"perlevel1", c.chance}, {"value3", 3}}}, {"Passive_Rogue2", {{"value1", c.rogue2}}}});
    // The dying case invokes the event directly and leaves GetDamage out, so the handler is
    // certain to see a victim whose isDying is already set.
    if (c.victimDying) {
        // A record of a victim that is dying by the time the handler runs.
        foe->isDying = true;
        AttackInfoHandle hit = hero->animationContol->CreateAttackInfo(1, 0, foe->gameObject(), hero, false, false);
        ASSERT_TRUE(hit);
        hit->critical = c.critical;
        hero->OnEventBasicHit.Invoke(*hit);
    } else {
        HitWith(foe, c.critical);
    }
    HeroStateControl* victim = foe;
    const Buff* poison = BuffOn(victim, "Passive_Rogue");
    EXPECT_EQ(poison != nullptr, c.poisoned);
    // The rows that expect no poison are done here; the rest reads the buff's fields.
    if (!poison) return;
    auto* venom = Passive<PassiveRogue>(hero);
    EXPECT_FLOAT_EQ(poison->Duration, 5);
    EXPECT_FLOAT_EQ(poison->value3, 3);
    // A percentage plus the poison damage bonus, scaled by 0.15: a cardValue3 of 100 with no bonus
    // would give 15% of the hero's damage.
    const float factor = (venom->cardValue3 / 100 + hero->heroAbillity->GetPercentValue(UnitStatsType::PSNDmg)) * 0.15f;
    EXPECT_EQ(poison->value1, Utility::MultiWithFloat(hero->heroAbillity->GetDamage(), factor));
    EXPECT_TRUE(victim->buffManager->IsPoison().second > 0) << "the mark the extra daggers look for";
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, RogueVenom, ::testing::ValuesIn(kVenomCases),
                         [](const ::testing::TestParamInfo<VenomCase>& info) { return std::string(info.param.name); });

// A chance of 100 and a critical factor of 2 open both ways to the poison, so the null victim is
// the one thing left that can stop the handler.
TEST_F(HeroPassivesTest, RogueHitWithoutAVictimPoisonsNobody) {
    With("Rogue", {{"Passive_Rogue", 1}, {"Passive_Rogue2", 1}}, {{"Passive_Rogue", {{"perlevel1", 100}}}});
    AttackInfoHandle hit = hero->animationContol->CreateAttackInfo(1, 0, nullptr, hero, false, false);
    ASSERT_TRUE(hit);
    hit->critical = 2;
    hero->OnEventBasicHit.Invoke(*hit);
    EXPECT_EQ(Passive<PassiveRogue>(hero)->acts, 0);
}

TEST_F(HeroPassivesTest, RogueKillsPayTheFirstCardsWholeValueOnHalfOfThem) {
    // "Passive_Rogue1" unheld: its row's value1 counts.
    With("Rogue", {{"Passive_Rogue", 1}, {"Passive_Rogue1", 0}},
         {{"Passive_Rogue", {{"perlevel1", 0}}}, {"Passive_Rogue1", {{"value1", 7.9f}}}});
    // What a kill brings by itself, learnt from a unit without passives.
    const engine::BigInteger before = save->userDataPlayer.gold;
    // The plain unit's kill measures the ordinary reward, which is later taken out of the total.
    // This relies on every kill in the case being worth the same.
    Kill(Ally("Plain", -5), -3);
    const engine::BigInteger reward = save->userDataPlayer.gold - before;
    const engine::BigInteger start = save->userDataPlayer.gold;
    // With even odds about 20 of 40 kills pay. Fewer than 6 or more than 34 would come up roughly
    // once in a million runs, so the bounds show a real share without making the case flaky.
    constexpr int kKills = 40;
    for (int i = 0; i < kKills; ++i) Kill(hero, 2);
    const int paid = Passive<PassiveRogue>(hero)->acts;
    EXPECT_GT(paid, 5);
    EXPECT_LT(paid, kKills - 5);
    // The 7.9 is cut to 7 per payment, not summed first: 20 payments bring 140, not 158. Using
    // acts as the count keeps the sum exact however the rolls fall.
    EXPECT_EQ(save->userDataPlayer.gold, start + reward * engine::BigInteger(kKills) + engine::BigInteger(7 * paid));
}

// --- The rogue's extra daggers ---

namespace {

// One row of the dagger table. The three values are chances in percent, again only 0 or 100.
struct DaggerCase {
    const char* name;
    float chance;        // value1 of the rogue's row
    float second;        // value1 of the second upgrade (unheld)
    float poisonBonus;   // value1 of the third upgrade (unheld)
    bool poisoned;       // the victim carries the rogue's poison
    int daggers;         // daggers that reach the victim
};

class RogueDaggers : public HeroPassivesTest, public ::testing::WithParamInterface<DaggerCase> {};

// The second chance is tried only once a first dagger is won, so 0 and 100 give none. The bonus
// adds to the first chance against a poisoned victim: 0 + 100 throws one, and without the poison
// it stays at 0.
const DaggerCase kDaggerCases[] = {
    {"One", 100, 0, 0, false, 1},
    {"Two", 100, 100, 0, false, 2},
    {"TheSecondOnlyAfterAFirst", 0, 100, 0, false, 0},
    {"PoisonedVictimBonus", 0, 0, 100, true, 1},
    {"BonusOnlyAgainstPoison", 0, 0, 100, false, 0},
};

}  // namespace

TEST_P(RogueDaggers, Throws) {
    const DaggerCase& c = GetParam();
    EffectTable();
    With("Rogue", {{"Passive_Rogue4", 1}},
         {{"Passive_Rogue4", {{"value1", c.chance}}}, {"Passive_Rogue4_2", {{"value1", c.second}}},
          {"Passive_Rogue4_3", {{"value1", c.poisonBonus}}}});
    if (c.poisoned) {
        // Put on by hand under the venom's key, since this hero holds only Passive_Rogue4 and its
        // own hit would not poison.
        foe->buffManager->AddDotBuff("Passive_Rogue", 30, engine::BigInteger(1), 1, 1, false, false, false, nullptr);
    }
    HitWith(foe, 0);
    int hits = 0;  // the daggers' blows, not the poison's ticks
    // Subscribed after HitWith, so the basic hit that sets off the daggers is not counted among
    // them.
    foe->OnEventHit += [&hits](AttackInfo& info) { hits += info.isDot ? 0 : 1; };
    world.RunFor(0.1f);
    EXPECT_EQ(Shots("PassiveRogue4"), 0) << "the first dagger leaves 0.2 s after the hit";
    world.RunFor(2);
    EXPECT_EQ(hits, c.daggers);
    // acts goes up once per hit that throws, not per dagger: the row with two daggers still
    // expects 1.
    EXPECT_EQ(Passive<PassiveRogue4>(hero)->acts, c.daggers > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RogueDaggers, ::testing::ValuesIn(kDaggerCases),
                         [](const ::testing::TestParamInfo<DaggerCase>& info) { return std::string(info.param.name); });

TEST_F(HeroPassivesTest, RogueDaggerSkipsARecordWithoutAVictimAndAFallenTarget) {
    EffectTable();
    With("Rogue", {{"Passive_Rogue4", 1}}, {{"Passive_Rogue4", {{"value1", 100}}}});
    AttackInfoHandle none = hero->animationContol->CreateAttackInfo(1, 0, nullptr, hero, false, false);
    ASSERT_TRUE(none);
    hero->OnEventBasicHit.Invoke(*none);
    // A victim that falls before the dagger leaves gets none.
    HeroStateControl* weak = Enemy("Weak", 2, 1, 1000);
    // Weak has 1 HP left, so the hit that would earn a dagger also kills it. The dagger is due 0.2
    // s later and finds its target dying.
    BasicHit(hero, weak, 100);
    ASSERT_TRUE(weak->isDying);
    world.RunFor(1);
    EXPECT_EQ(Shots("PassiveRogue4"), 0);
}

// --- The skeleton warrior's last stand ---

TEST_F(HeroPassivesTest, SkeletonWaveHurtsTheNearEnemiesAndHealsPerEnemyStruck) {
    // The foe at 3 and Second at -4 are near enough for the wave, Distant at 14 is not. int(30 +
    // 2.7) = 32 shows that the sum is cut, not rounded to 33.
    With("SkeletonWarrior", {{"Passive_SkeletonWarrior4", 1}},
         {{"Passive_SkeletonWarrior4", {{"perlevel1", 30}, {"adfactor", 0.5f}}},
          {"Passive_SkeletonWarrior4_1", {{"value1", 4.5f}}},
          {"Passive_SkeletonWarrior4_2", {{"value1", 2.7f}}}});
    HeroStateControl* second = Enemy("Second", -4, 100000, 100000);
    HeroStateControl* distant = Enemy("Distant", 14, 100000, 100000);
    std::vector<engine::BigInteger> physical;
    // The listeners must be on before DropBelowHalf, because the first pulse strikes within that
    // call.
    for (HeroStateControl* enemy : {foe, second}) {
        enemy->OnEventHit += [&physical](AttackInfo& info) { physical.push_back(info.damage); };
    }
    // Has to stay a reference to the fixture's counter. A plain int would copy the 0 of this
    // moment, and the check at the end would pass whatever happened.
    int& far = CountHits(distant);
    auto* stand = Passive<PassiveSkeletonWarrior4>(hero);
    DropBelowHalf(hero, foe);
    const engine::BigInteger after = HP(hero);
    // The first pulse at once: both near enemies, int(30 + 2.7) physical each.
    ASSERT_EQ(physical.size(), 2u);
    EXPECT_EQ(physical[0], engine::BigInteger(32));
    EXPECT_EQ(stand->acts, 1);
    world.RunFor(0.45f);
    EXPECT_EQ(HP(hero), after) << "the heal came with the first pulse";
    world.RunFor(5);
    EXPECT_EQ(stand->acts, 10) << "ten pulses";
    // Ten pulses on two enemies each.
    EXPECT_EQ(physical.size(), 20u);
    EXPECT_EQ(far, 0);
    // Filled up again so that health can cross the half mark a second time; otherwise the second
    // drop would prove nothing.
    hero->heroAbillity->curHP = hero->heroAbillity->GetHealth();
    DropBelowHalf(hero, foe);
    world.RunFor(6);
    EXPECT_EQ(stand->acts, 10) << "one wave a battle: the half-health event comes once";
}

TEST_F(HeroPassivesTest, SkeletonWaveHealsTwiceTheAmountForTwoEnemies) {
    With("SkeletonWarrior", {{"Passive_SkeletonWarrior4", 1}},
         {{"Passive_SkeletonWarrior4", {{"perlevel1", 30}}}, {"Passive_SkeletonWarrior4_1", {{"value1", 4.5f}}}});
    Enemy("Second", -4, 100000, 100000);
    // Half plus 5, so the coming hit of 10 carries the hero across the mark and starts the wave.
    hero->heroAbillity->curHP = hero->heroAbillity->GetHealth() / 2 + engine::BigInteger(5);
    const engine::BigInteger before = HP(hero);
    // The enemies' own hits are taken out of the count: only the wave's heal is left.
    engine::BigInteger& taken = CountDamage(hero);
    BasicHit(foe, hero, 10);
    // Adding back the damage taken cancels it: a loss of 10 and a heal of 68 leave HP 58 higher,
    // and 58 + 10 = 68 = 2 × 34.
    EXPECT_EQ(HP(hero) + taken - before, engine::BigInteger(2 * 34)) << "2 × int(30 + 4.5)";
}

TEST_F(HeroPassivesTest, SkeletonWaveWithNobodyNearDealsAndHealsNothing) {
    // Built through Hero and not With, which would put a foe at 3, within the wave's reach.
    hero = Hero("SkeletonWarrior", 0, {{"Passive_SkeletonWarrior4", 1}});
    HeroStateControl* distant = Enemy("Distant", 20, 100000, 100000);
    int& hits = CountHits(distant);
    hero->heroAbillity->curHP = hero->heroAbillity->GetHealth() / 2 + engine::BigInteger(5);
    engine::BigInteger& taken = CountDamage(hero);
    const engine::BigInteger before = HP(hero);
    // The blow comes from the distant enemy itself, so the wave starts while nobody stands near.
    BasicHit(distant, hero, 10);
    world.RunFor(6);
    EXPECT_EQ(HP(hero) + taken, before);
    EXPECT_EQ(hits, 0);
    // acts counts pulses whether or not they strike anyone, so it reaches 10 here with no hit and
    // no heal.
    EXPECT_EQ(Passive<PassiveSkeletonWarrior4>(hero)->acts, 10) << "the pulses still run";
}
