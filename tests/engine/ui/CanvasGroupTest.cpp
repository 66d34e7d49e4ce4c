/*
 * Checks how nested CanvasGroups combine for an element below them, and how ignoring parents or
 * disabling a group changes the result.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using CanvasGroupTest = engine::testing::UiTest;

TEST_F(CanvasGroupTest, EffectiveValuesCombineDownToAGroupThatIgnoresItsParents) {
    RectTransform* outer = Element("Outer", nullptr);
    RectTransform* middle = Element("Middle", outer);
    RectTransform* inner = Element("Inner", middle);
    auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* b = middle->gameObject()->AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    a->interactable = false;
    // Alphas multiply along the chain: 0.5 times 0.5 is 0.25. One group that is not interactable
    // is enough to block.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner->gameObject()));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(inner->gameObject()));

    b->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner->gameObject()));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(outer->gameObject()));

    b->SetEnabled(false);  // a disabled group counts for nothing
    // The value is again 0.5 but now comes from the outer group alone; the interaction check below
    // tells the two situations apart.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.5f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner->gameObject()));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(nullptr));
}
