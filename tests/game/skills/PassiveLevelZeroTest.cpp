// Every generic and unit-type passive effect class (PassiveClasses.h), placed from its shipped
// card at level 0 (an item card whose level truncates to 0, or a unit-type card held at 0):
// the template is made with its class, but nothing is hooked and nothing acts through 70 s
// of a battle in which its unit fights, kills and is hurt.
#include <gtest/gtest.h>

#include "game/skills/EffectClassRegistry.h"
#include "tests/game/skills/HeroPassiveFixture.h"
#include "tests/game/skills/PassiveClasses.h"

namespace {

using PassiveLevelZero = PassiveClassTable<PassiveClassRow>;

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
    ExpectIdleAtLevelZero(hero, c.className);
}

INSTANTIATE_TEST_SUITE_P(Classes, PassiveLevelZero, ::testing::ValuesIn(kPassiveClasses), PassiveLevelZero::Named);
