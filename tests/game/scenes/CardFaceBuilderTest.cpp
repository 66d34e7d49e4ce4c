/*
 * Builds a card face from the CardFaceBuilder template, fills its CardSlot from one card row and
 * checks the picture, texts and unit icons it shows. The row, the localization terms and the
 * sprite list have to be in place before SetCard and Init fill the face.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSlot.h"
#include "game/scenes/CardFaceBuilder.h"
#include "tests/game/cards/CardFixture.h"

namespace {

class CardFaceBuilderTest : public CardFixture {
protected:
    // The terms are set through static calls and would carry over into later tests if they were
    // not cleared here.
    void TearDown() override { engine::Localization::Clear(); }
};

TEST_F(CardFaceBuilderTest, AFaceFromTheTemplateShowsPictureNameLevelDescriptionAndItsUnits) {
    engine::Localization::SetTerms({{"Volley", "Damage {0}"}, {"NameVolley", "Volley"}});
    CardData& row = AddCard("Volley");
    row.key = "Card1300";
    row.cardgroup = "SelectCardPerLv";
    row.cardgroup3 = "SelectHeroStats";
    row.valueway = "UnitKeyStats";
    row.cardgroup2 = "Archer";
    row.cardinfolist = {"Archer", "Ranger"};
    row.perlevel1 = 5;
    row.isname = true;
    manager->listCardSelectHeroStats.assign(100, nullptr);
    const engine::Sprite* picture = engine::Sprite::Get("Card/Card2200");
    row.key = "Card2200";
    manager->listCardSelectHeroStats[0] = picture;

    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::Template face = CardFaceBuilder::Template();
    auto* slot = engine::Instantiate<CardSlot>(face, &holder->transform());
    ASSERT_NE(slot, nullptr);
    world.Step();
    slot->SetCard("Volley", 3, 2, 0, 0);
    slot->Init(nullptr, true, false);
    world.Step();
    EXPECT_EQ(slot->cardImage->sprite, picture);
    EXPECT_EQ(slot->cardName->text, "Volley");
    EXPECT_EQ(slot->cardLv->text, "Lv. 2");
    // The row gives 5 per level and the card is at level 2, so 5 * 2 = 10 replaces {0}, written
    // with one decimal and in green.
    EXPECT_EQ(slot->cardDesc->text, "Damage <color=green>10.0</color>");
    EXPECT_EQ(slot->unitRoot->childCount(), 1) << "the stat icon of the unit";
    EXPECT_EQ(slot->unitRoot2->childCount(), 3) << "two units with an arrow between";
    EXPECT_TRUE(slot->unitRoot2->gameObject()->activeSelf());
    EXPECT_FALSE(slot->costTrans->gameObject()->activeSelf());
}

}  // namespace
