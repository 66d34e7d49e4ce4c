// Every hero passive class (HeroPassiveClasses.h), its card in the owned cards at level 0:
// the hero's battle start makes the template with its class, but nothing is hooked and
// nothing acts through 70 s of a battle in which the hero shoots, hits, kills and is hurt.
#include <gtest/gtest.h>

#include <string>

#include "game/skills/EffectClassRegistry.h"
#include "tests/game/skills/HeroPassiveClasses.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

class HeroPassiveLevelZero : public HeroPassiveFixture, public ::testing::WithParamInterface<HeroPassiveClassRow> {};

std::string Named(const ::testing::TestParamInfo<HeroPassiveClassRow>& info) { return info.param.className; }

}  // namespace

TEST_P(HeroPassiveLevelZero, IsMadeButHooksAndDoesNothing) {
    const HeroPassiveClassRow& c = GetParam();
    if (!EffectClassRegistry::Has(c.className)) GTEST_SKIP() << c.className << " is not built yet";
    // Chances certain and waits short, so that a hook that should not be there would show.
    ShippedRow(c.card, {{"value4", 1}, {"perlevel1", 100}});
    ownedCards.push_back(CardInfo{c.card, "PlayerCard", 0, 0, 1});
    cardManager->SetCurCardDataItem(ownedCards);
    HeroStateControl* hero = Hero(c.hero, 0, {});
    PassiveEffect* effect = Passive(hero);
    ASSERT_NE(effect, nullptr) << "the template is made";
    EXPECT_EQ(EffectClassRegistry::NameOf(*effect), c.className);
    EXPECT_EQ(effect->cardInfo.cardLv, 0);
    EXPECT_FALSE(effect->hooked);

    HeroStateControl* foe = Enemy("Foe", 1.5f);
    hero->target = foe->gameObject();
    for (int i = 0; i < 5; ++i) {
        Kill(hero, 2.0f);
        BasicHit(hero, foe);
        Shoot(hero);
        world.RunFor(14.0f);
    }
    WithHP(hero, 1, 0);  // below half, then dead
    BasicHit(foe, hero);
    EXPECT_EQ(effect->acts, 0);
    EXPECT_FALSE(effect->hooked);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeroPassiveLevelZero, ::testing::ValuesIn(kHeroPassiveClasses), Named);
