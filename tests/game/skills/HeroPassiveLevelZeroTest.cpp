// Every hero passive class (HeroPassiveClasses.h), its card in the owned cards at level 0:
// the hero's battle start makes the template with its class, but nothing is hooked and
// nothing acts through 70 s of a battle in which the hero shoots, hits, kills and is hurt.
#include <gtest/gtest.h>

#include "game/skills/EffectClassRegistry.h"
#include "tests/game/skills/HeroPassiveClasses.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

using HeroPassiveLevelZero = PassiveClassTable<HeroPassiveClassRow>;

}  // namespace

TEST_P(HeroPassiveLevelZero, IsMadeButHooksAndDoesNothing) {
    const HeroPassiveClassRow& c = GetParam();
    if (!EffectClassRegistry::Has(c.className)) GTEST_SKIP() << c.className << " is not built yet";
    // Chances certain and waits short, so that a hook that should not be there would show.
    ShippedRow(c.card, {{"value4", 1}, {"perlevel1", 100}});
    ownedCards.push_back(CardInfo{c.card, "PlayerCard", 0, 0, 1});
    cardManager->SetCurCardDataItem(ownedCards);
    ExpectIdleAtLevelZero(Hero(c.hero, 0, {}), c.className);
}

INSTANTIATE_TEST_SUITE_P(Classes, HeroPassiveLevelZero, ::testing::ValuesIn(kHeroPassiveClasses),
                         HeroPassiveLevelZero::Named);
