// Every generic and unit-type passive effect class (PassiveClasses.h), placed from its shipped
// card at level 0 (an item card whose level truncates to 0, or a unit-type card held at 0):
// the template is made with its class, but nothing is hooked and nothing acts through 70 s
// of a battle in which its unit fights, kills and is hurt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/skills/EffectClassRegistry.h"
#include "tests/game/skills/HeroPassiveFixture.h"
#include "tests/game/skills/PassiveClasses.h"

namespace {

class PassiveLevelZero : public HeroPassiveFixture, public ::testing::WithParamInterface<PassiveClassRow> {};

std::string Named(const ::testing::TestParamInfo<PassiveClassRow>& info) { return info.param.className; }

}  // namespace

TEST_P(PassiveLevelZero, IsMadeButHooksAndDoesNothing) {
    const PassiveClassRow& c = GetParam();
    if (!EffectClassRegistry::Has(c.className)) GTEST_SKIP() << c.className << " is not built yet";
    // Chances certain and waits short, so that a hook that should not be there would show.
    ShippedRow(c.card, {{"value4", 100}, {"perlevel1", 100}});
    HeroStateControl* hero = nullptr;
    if (c.unitType) {
        ownedCards.push_back(CardInfo{c.card, "PlayerCard", 0, 0, 1});
        cardManager->SetCurCardDataItem(ownedCards);
        hero = Carrier("Carrier", 0, c.type);
    } else {
        hero = WithItem("Carrier", 0, c.card, 0, c.type);
    }
    PassiveEffect* effect = Passive(hero);
    ASSERT_NE(effect, nullptr) << "the template is made";
    EXPECT_EQ(EffectClassRegistry::NameOf(*effect), c.className);
    EXPECT_EQ(effect->cardInfo.cardLv, 0);
    EXPECT_FALSE(effect->hooked);

    Provoke(hero);
    EXPECT_EQ(effect->acts, 0);
    EXPECT_FALSE(effect->hooked);
}

INSTANTIATE_TEST_SUITE_P(Classes, PassiveLevelZero, ::testing::ValuesIn(kPassiveClasses), Named);
