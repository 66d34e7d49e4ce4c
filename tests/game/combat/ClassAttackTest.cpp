/*
 * Drives ClassAttack through a hand-filled AnimManager and checks how a weapon type becomes
 * animator states and how a card name becomes a playing clip. The type's name is the key into the
 * registry's two lists, the strings in those lists are keys into animDic, and the record found
 * there holds the clip. The weapon under test sits on a model parented to the body, where it is
 * linked to the body's ability and the model's own controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardInfo.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "tests/support/World.h"

namespace {

// A body with its model (animator, controller, weapon class) and a registry whose lists
// the tests fill by hand.
class ClassAttackTest : public ::testing::Test {
protected:
    engine::testing::World world{12345, 0.02f};
    AnimManager* registry = nullptr;
    HeroAbillity* ability = nullptr;
    ClassAttack* weapon = nullptr;
    engine::Animator* anim = nullptr;
    const engine::AnimationClip* slash0 = engine::AnimationClip::Define("Test/Slash0", 0.9f);
    const engine::AnimationClip* slash1 = engine::AnimationClip::Define("Test/Slash1", 1.1f);
    const engine::AnimationClip* finish = engine::AnimationClip::Define("Test/Finish", 1.4f);

    void SetUp() override {
        registry = engine::GameObject::Create("anim")->AddComponent<AnimManager>();
        AttackAnimStruct a0, a1, f0;
        a0.animClip = slash0;
        a1.animClip = slash1;
        f0.animClip = finish;
        registry->animDic.set("BowAttack0", a0);
        registry->animDic.set("BowAttack1", a1);
        registry->animDic.set("BowFinish0", f0);
        registry->_ClipAttackList.set("Bow", {"BowAttack0", "BowAttack1"});
        registry->_ClipFinishAttack.set("Bow", {"BowFinish0"});

        engine::GameObject* body = engine::GameObject::Create("body");
        ability = body->AddComponent<HeroAbillity>();
        body->AddComponent<HeroStateControl>()->isPrev = true;
        engine::GameObject* model = engine::GameObject::Create("Model", &body->transform());
        anim = model->AddComponent<engine::Animator>();
        model->AddComponent<AnimationContol>()->Init();
        // No ClassAttack is added by hand; it is on the model once the controller has been added
        // and Init has run, so this lookup has to come last.
        weapon = model->GetComponent<ClassAttack>();
    }
};

}  // namespace

TEST_F(ClassAttackTest, AClassWithoutRowsGetsOneSharedEmptyList) {
    ASSERT_NE(nullptr, weapon);
    EXPECT_EQ(ability, weapon->heroAbillity.get());
    EXPECT_EQ(weapon->GetComponent<AnimationContol>(), weapon->animControl.get());

    weapon->type = ClassAttackType::Bow;
    EXPECT_EQ((std::vector<std::string>{"BowAttack0", "BowAttack1"}), weapon->GetCurAttackList());
    EXPECT_EQ(std::vector<std::string>{"BowFinish0"}, weapon->GetCurFinishList());

    weapon->type = ClassAttackType::BossTroll;
    // The address is kept, not a copy: a query that built a new empty list each time would pass
    // the empty check and fail the comparison below.
    const std::vector<std::string>* first = &weapon->GetCurAttackList();
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(registry->_ClipAttackList.contains("BossTroll")) << "registered under the class name";
    EXPECT_EQ(first, &weapon->GetCurAttackList()) << "a later query shares it";
    EXPECT_TRUE(weapon->GetCurFinishList().empty());
    EXPECT_TRUE(registry->_ClipFinishAttack.contains("BossTroll"));

    EXPECT_EQ(slash1, weapon->GetAttackAnim("BowAttack1").animClip);
    // An unknown key gives a record without a clip, so callers have to test animClip before they
    // play it.
    EXPECT_EQ(nullptr, weapon->GetAttackAnim("Nope").animClip);
    EXPECT_FALSE(weapon->IsShoot());
}

TEST_F(ClassAttackTest, SetTypeGivesTheRangeBonusAndNumberedStates) {
    weapon->SetType(ClassAttackType::Bow);
    EXPECT_EQ(ClassAttackType::Bow, weapon->type);
    EXPECT_FLOAT_EQ(25.0f, ability->addRange);
    ASSERT_TRUE(anim->HasState("Attack0"));
    ASSERT_TRUE(anim->HasState("Attack1"));
    ASSERT_TRUE(anim->HasState("Finish0"));
    EXPECT_EQ("Attack1", anim->FindStateOfClip(slash1));
    EXPECT_EQ("Finish0", anim->FindStateOfClip(finish));

    // A state that exists gets the new clip.
    registry->_ClipAttackList.set("Bow", {"BowAttack1"});
    // The state number is the position in the list, not the digit in the record's name: BowAttack1
    // is now entry 0, so Attack0 carries slash1.
    weapon->SetType(ClassAttackType::Bow);
    EXPECT_EQ("Attack0", anim->FindStateOfClip(slash1));

    // The bonus is assigned, not added up: after Bow twice and Staff once it is still 25, and
    // Sword puts it back to 0.
    weapon->SetType(ClassAttackType::Staff);
    EXPECT_FLOAT_EQ(25.0f, ability->addRange);
    weapon->SetType(ClassAttackType::Sword);
    EXPECT_FLOAT_EQ(0.0f, ability->addRange);
}

TEST_F(ClassAttackTest, ACardAnimationNeedsItsRowAndItsRecord) {
    CardInfo card;
    card.cardName = "Active_Test";
    EXPECT_FALSE(weapon->PlayCardAnim(card)) << "no card manager, no row";

    Card table;
    CardData row;
    row.key = "Card9000";
    row.cardname = "Active_Test";
    row.valuestring = "NoRecord";
    table.dataArray.push_back(row);
    auto* cards = engine::GameObject::Create("cards")->AddComponent<CardManager>();
    // The manager holds a pointer to this local table, so the later change of valuestring takes
    // effect without assigning cardDB again.
    cards->cardDB = &table;
    EXPECT_FALSE(weapon->PlayCardAnim(card)) << "no registry record";

    table.dataArray[0].valuestring = "BowFinish0";
    // Starting from a playing state makes the fadingState check below meaningful, since a blend
    // out of Idle would show up there.
    anim->Play("Idle");
    EXPECT_TRUE(weapon->PlayCardAnim(card));
    EXPECT_EQ(anim->FindStateOfClip(finish), anim->currentStateName());
    EXPECT_EQ("", anim->GetCurrentAnimatorStateInfo().fadingState) << "every state was stopped first";

    card.cardName = "Unknown";
    EXPECT_FALSE(weapon->PlayCardAnim(card));
}
