#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroCard.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroStateControl.h"
#include "tests/support/World.h"

// A body is a copy of its unit template: the template's present values, its own wiring.
TEST(UnitCopy, BodyCarriesTheTemplatesPresentValuesAndItsOwnSiblings) {
    engine::testing::World world;
    engine::GameObject* templ = engine::GameObject::Create("UnitSword0");
    templ->SetActive(false);
    auto* info = templ->AddComponent<HeroInfo>();
    info->unitStringKey = "UnitSword0";
    info->forceCount = 2;
    templ->AddComponent<HeroStateControl>()->isPlayer = true;
    auto* ability = templ->AddComponent<HeroAbillity>();
    ability->unitKeyString = "UnitSword0";
    // The spawn writes level and grade on the shared template just before it copies.
    info->unitLv = 4;
    info->heroEnhGrade = 2;
    ability->lv = 4;

    engine::GameObject* body = engine::Instantiate(templ);
    body->SetActive(true);
    auto* bodyInfo = body->GetComponent<HeroInfo>();
    auto* bodyAbility = body->GetComponent<HeroAbillity>();
    ASSERT_NE(nullptr, bodyInfo);
    ASSERT_NE(nullptr, bodyAbility);
    EXPECT_EQ(4, bodyInfo->unitLv);
    EXPECT_EQ(2, bodyInfo->heroEnhGrade);
    EXPECT_EQ(2, bodyInfo->forceCount);
    EXPECT_EQ(4, bodyAbility->lv);
    EXPECT_EQ("UnitSword0", bodyAbility->unitKeyString);
    EXPECT_TRUE(body->GetComponent<HeroStateControl>()->isPlayer);
    EXPECT_EQ(bodyInfo, bodyAbility->heroInfo.get());  // its own sibling, not the template's
    EXPECT_NE(nullptr, bodyAbility->heroCard.get());
    EXPECT_EQ(body, bodyAbility->heroCard->gameObject());
    EXPECT_EQ(nullptr, templ->GetComponent<HeroCard>());  // the template never woke
}
