/*
 * Checks the level and grade badges shown over squads outside a battle. The badge maker
 * instantiates a template per squad and files the badge under the squad's record number; texts
 * change when UpdateInfo is called for that number, while position and visibility are refreshed as
 * the world steps. A badge ends when its squad is destroyed or moved, or when InitOverLay clears
 * them all, and a battle hides it without bringing it back. The game therefore has to be in the
 * menu state before badges are stepped.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/run/UnitSet.h"
#include "game/shell/OverlayLv.h"
#include "game/shell/UIOverlayLv.h"
#include "tests/game/combat/LifeFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The badge maker with a template as the scene builds it (level and grade texts), outside a
// battle.
class SquadBadges : public LifeFixture {
protected:
    UIOverlayLv* badges = nullptr;

    void SetUp() override {
        // Runs first because it sets up the game object whose state the next line changes.
        LifeFixture::SetUp();
        // In the play state a badge would hide itself on its first step.
        game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
        badges = GameObject::Create("UIOverlayLv")->AddComponent<UIOverlayLv>();
        badges->overlayhp = engine::Template("TestBadge", [](engine::Transform* parent) {
            GameObject* root = GameObject::Create("Badge", parent);
            root->AddComponent<engine::CanvasGroup>();
            auto* badge = root->AddComponent<OverlayLv>();
            badge->textLv = GameObject::Create("Lv", &root->transform())->AddComponent<engine::Text>();
            badge->textGrade = GameObject::Create("Grade", &root->transform())->AddComponent<engine::Text>();
            return root;
        });
        world.Step();
    }

    static UnitSet* Squad(int keynum, int lv, int grade, const Vector3& at) {
        GameObject* go = GameObject::Create("Squad" + std::to_string(keynum));
        go->transform().SetPosition(at);
        auto* squad = go->AddComponent<UnitSet>();
        // The record number is the key under which the badge is filed, so two squads with the same
        // number compete for one entry.
        squad->cur.unitKeynum = keynum;
        squad->cur.lv = lv;
        squad->cur.grade = grade;
        return squad;
    }
};

TEST_F(SquadBadges, ABadgeShowsItsSquadsLevelAndGradeUnderItsRecordsNumber) {
    UnitSet* squad = Squad(3, 5, 2, Vector3(4, 0, 2));
    OverlayLv* badge = badges->MakeOverLayHP(squad->gameObject());
    ASSERT_NE(nullptr, badge);
    EXPECT_EQ(&badges->transform(), badge->transform().parent());
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ("Lv. 5", badge->textLv->text);
    EXPECT_EQ("2", badge->textGrade->text);
    EXPECT_EQ(badge, badges->GetOverlayLv(3));
    EXPECT_EQ(nullptr, badges->GetOverlayLv(4));

    squad->cur.lv = 6;
    // Neither -1 nor 9 has a badge: both calls do nothing and log no failure. The text still says
    // 5 although the record already says 6, because it is rewritten on request alone.
    badges->UpdateInfo(-1);
    badges->UpdateInfo(9);
    EXPECT_EQ("Lv. 5", badge->textLv->text);
    badges->UpdateInfo(3);
    EXPECT_EQ("Lv. 6", badge->textLv->text);

    // A second badge of the same record takes the first one's place in the dictionary.
    OverlayLv* again = badges->MakeOverLayHP(Squad(3, 1, 0, Vector3())->gameObject());
    EXPECT_EQ(again, badges->GetOverlayLv(3));
    EXPECT_EQ(1u, badges->overlayDic.size());
    EXPECT_EQ(2, badges->transform().childCount());

    // Goes by the children and not just the dictionary, as the replaced badge, which has no entry
    // any more, disappears as well.
    badges->InitOverLay();
    world.Step();
    EXPECT_EQ(0, badges->transform().childCount());
    EXPECT_EQ(nullptr, badges->GetOverlayLv(3));
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(SquadBadges, ABadgeFollowsItsSquadUntilABattleStartsAndGoesWithIt) {
    // Half of the 1920 wide canvas, which makes the expected factor 2.
    engine::Screen::width = 960;
    UnitSet* squad = Squad(1, 2, 1, Vector3(4, 0, 2));
    engine::Ref<OverlayLv> badge = badges->MakeOverLayHP(squad->gameObject());
    world.RunFor(0.1f);
    // The squad's own position is used, with no height added, unlike the life bars.
    const Vector3 s = bars->curCamara->WorldToScreenPoint(Vector3(4, 0, 2));
    const Vector3 at = badge->transform().localPosition();
    EXPECT_NEAR(s.x * 2, at.x, 1e-3f);
    EXPECT_NEAR(s.y * 2, at.y, 1e-3f);
    EXPECT_NEAR(s.z * 2, at.z, 1e-3f);
    engine::Screen::width = 1920;

    // Its parts show exactly while the squad does.
    squad->gameObject()->SetActive(false);
    world.RunFor(0.1f);
    EXPECT_FALSE(badge->textLv->gameObject()->activeSelf());
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    squad->gameObject()->SetActive(true);
    world.RunFor(0.1f);
    EXPECT_TRUE(badge->textGrade->gameObject()->activeSelf());

    // A battle hides it for good.
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    world.RunFor(0.1f);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    world.RunFor(0.1f);
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // A shown badge whose squad is gone goes too.
    UnitSet* other = Squad(2, 1, 1, Vector3());
    engine::Ref<OverlayLv> otherBadge = badges->MakeOverLayHP(other->gameObject());
    engine::Destroy(other->gameObject());
    world.RunFor(0.1f);
    EXPECT_EQ(nullptr, otherBadge.get());
}

TEST_F(SquadBadges, MovingASquadDropsItsBadge) {
    UnitSet* squad = Squad(1, 2, 1, Vector3());
    engine::Ref<OverlayLv> badge = badges->MakeOverLayHP(squad->gameObject());
    // Repostion reaches the badge through this link. It clears the badge's unit at once, and the
    // object itself is gone after the next step.
    squad->overLv = badge;
    squad->Repostion(Cell(6, 0), Vector3());
    EXPECT_EQ(nullptr, badge->unit.get());
    world.Step();
    EXPECT_EQ(nullptr, badge.get());
    EXPECT_EQ(0, world.log().Failures());
}

}  // namespace
