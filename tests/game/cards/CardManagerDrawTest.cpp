/*
 * Opens the card manager's offers (level, card point, in-run and chest) and checks the faces dealt
 * under the holder against the names kept in the save. A test adds card rows and sets the reward
 * counts or points, calls one of the manager's open methods, then reads the panel's active state,
 * the faces and the saved list. A saved list steers the next opening: names that still have a card
 * are dealt again, otherwise a new draw is made and saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/SaveManager.h"
#include "game/run/StageManager.h"
#include "tests/game/cards/CardFixture.h"

using engine::GameObject;

namespace {

// A card manager with its offer panel, a plain face template (a face with a button), a
// save and a stage manager, over a small card table of its own.
class CardManagerDrawTest : public CardFixture {
protected:
    SaveManager* save = GameObject::Create("save")->AddComponent<SaveManager>();
    StageManager* stages = GameObject::Create("stages")->AddComponent<StageManager>();
    GameObject* panel = GameObject::Create("CardSelect");
    GameObject* holder = GameObject::Create("CardHolder", &panel->transform());
    // The slot's button is assigned here because the template builds the face in code, with
    // nothing else to link the two.
    engine::Template face{"Test/CardFace", [](engine::Transform* parent) {
                              GameObject* go = GameObject::Create("CardFace", parent);
                              CardSlot* slot = go->AddComponent<CardSlot>();
                              slot->button = go->AddComponent<engine::Button>();
                              return go;
                          }};

    void SetUp() override {
        CardFixture::SetUp();
        save->equippedInfo.Init();
        manager->selectPanel = &panel->transform();
        manager->cardHolder = &holder->transform();
        manager->cardSlot = &face;
        // Starts closed, so that an active panel afterwards means an offer opened.
        panel->SetActive(false);
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(5);
        world.Step();
    }

    // Adds a row to the level-card pool; the tests of level offers use a grade equal to the slot
    // they open. As with AddCard, the reference lasts only until the next row is added.
    CardData& LvRow(const std::string& name, int grade, int weight) {
        CardData& row = AddCard(name);
        row.cardgroup = "SelectCardPerLv";
        row.cardgrade = grade;
        row.weight = weight;
        return row;
    }
    // The faces under the holder not on their way out, in order.
    std::vector<CardSlot*> Faces() const {
        std::vector<CardSlot*> faces;
        for (int i = 0; i < holder->transform().childCount(); ++i) {
            GameObject* go = holder->transform().GetChild(i)->gameObject();
            // Destroyed faces stay children of the holder until the frame ends, so after a second
            // offer in one frame the old ones would be counted with the new.
            if (!go->IsDestroyPending()) faces.push_back(go->GetComponent<CardSlot>());
        }
        return faces;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (CardSlot* slot : Faces()) names.push_back(slot->stringKey);
        return names;
    }
    // An unset list and an empty one both come back as no names; a test that cares about the
    // difference must look at rewardList itself.
    static std::vector<std::string> Saved(const RandomReward& reward) {
        std::vector<std::string> names;
        if (reward.rewardList) {
            for (const CardInfo& info : *reward.rewardList) names.push_back(info.cardName);
        }
        return names;
    }
    // A reference into the save, so what a test sets here is what the manager reads, and what a
    // draw stores can be read back.
    RandomReward& lv(int slot) { return save->equippedInfo.lvReward[static_cast<size_t>(slot)]; }
};

TEST_F(CardManagerDrawTest, AWeightedRowShowsOnceAndTheDrawIsSaved) {
    // Weight 3 gives the only card three chances in the draw, yet it must fill one place, not
    // three.
    LvRow("Heavy", 3, 3);
    lv(3).rewardCount = 1;
    manager->OpenLevelSelect(3, false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Names(), std::vector<std::string>{"Heavy"});
    EXPECT_EQ(Saved(lv(3)), std::vector<std::string>{"Heavy"});
    ASSERT_EQ(Faces().size(), 1u);
    EXPECT_EQ(Faces()[0]->lv, 3);
    EXPECT_EQ(Faces()[0]->transform().localScale(), engine::Vector3::one());
}

TEST_F(CardManagerDrawTest, ADrawOffersDistinctNamesFromThePool) {
    for (const char* name : {"A", "B", "C", "D"}) LvRow(name, 4, 2);
    lv(4).rewardCount = 2;
    for (int round = 0; round < 20; ++round) {
        // Without this the saved offer of the previous round would be dealt again and the later
        // rounds would draw nothing new.
        lv(4).rewardList.reset();
        manager->GenLvSelectPanel(4);
        world.Step();
        std::vector<std::string> names = Names();
        // Three faces out of four names of weight 2, so a draw that did not drop a picked card's
        // second chance would soon repeat a name over the 20 rounds.
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(Saved(lv(4)), names);
        // std::unique only finds equal neighbours, hence the sort. It comes after the comparison
        // with the save, which checks the dealt order too.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "no card twice";
    }
}

TEST_F(CardManagerDrawTest, ASavedOfferComesBackInItsOrderAndSkipsUnknownNames) {
    LvRow("A", 1, 1);
    lv(1).rewardCount = 1;
    // B stands before A here but after it in the table, so the expected order can only come from
    // the save.
    lv(1).rewardList = std::vector<CardInfo>{{"Gone", "", 0, 0, 0}, {"B", "", 0, 0, 0}, {"A", "", 0, 0, 0}};
    AddCard("B");  // no longer eligible: not a level card
    manager->OpenLevelSelect(1, false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "\"Gone\""));

    // With no usable name left the saved list is replaced, not just passed over: the pool's one
    // card, A, is both shown and saved.
    lv(1).rewardList = std::vector<CardInfo>{{"Gone", "", 0, 0, 0}};
    manager->OpenLevelSelect(1, false);
    world.Step();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"}) << "no saved name has a card: a new draw";
    EXPECT_EQ(Saved(lv(1)), std::vector<std::string>{"A"});
}

TEST_F(CardManagerDrawTest, AnEmptyPoolOpensNothing) {
    lv(6).rewardCount = 2;
    manager->OpenLevelSelect(6, false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Faces().empty());
    // An offer that could not open must not use up the reward.
    EXPECT_EQ(lv(6).rewardCount, 2);
    // Accepts either no list or an empty one, as both mean that no offer was stored.
    EXPECT_FALSE(lv(6).rewardList && !lv(6).rewardList->empty());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Log, "level-card offer of slot 6 has no card to offer"));
}

TEST_F(CardManagerDrawTest, TheCardPointOfferStopsWhenThePointsAreUsed) {
    AddCard("Stat");
    // The offer is saved beforehand, so the outcome depends on the points alone and not on whether
    // "Stat" could be drawn.
    save->userDataPlayer.curCardPoint.rewardList = std::vector<CardInfo>{{"Stat", "", 0, 0, 0}};
    struct Case {
        int points;
        size_t picked;
        bool shown;
    };
    // Points granted against cards already picked: 5 of 5 leaves none, 3 with 5 picked is
    // overdrawn and also stays closed, 5 with 4 picked leaves one and opens.
    for (const Case& c : {Case{5, 5, false}, Case{3, 5, false}, Case{5, 4, true}}) {
        panel->SetActive(false);
        save->userDataPlayer.curCardPoint.rewardCount = c.points;
        save->equippedInfo.playerCardListPlayer.assign(c.picked, CardInfo{"Stat", "", 1, 0, 0});
        manager->OpenCardSelect();
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.points << " of " << c.picked;
        // remainCardPoint holds the points granted, not what is left of them: with 5 points and 4
        // picked it is 5, not 1.
        EXPECT_EQ(manager->remainCardPoint, c.points);
    }
}

TEST_F(CardManagerDrawTest, TheInRunOfferNeedsStagePoints) {
    LvRow("Strike", 2, 1).valueway = "ActiveEffect";
    // The same call is made with 0 and then 1 stage point, so the point is the only difference
    // between the closed and the open panel.
    stages->curCardPoint = 0;
    manager->OpenPlayCardSelect(4);
    EXPECT_FALSE(panel->activeSelf());
    stages->curCardPoint = 1;
    manager->OpenPlayCardSelect(4);
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_EQ(Faces().size(), 1u);
    EXPECT_EQ(Faces()[0]->lv, 2);
    // userLv is the argument of the call, while lv matches the card's grade; the values 4 and 2
    // differ so that a mix-up would show.
    EXPECT_EQ(Faces()[0]->userLv, 4);
}

TEST_F(CardManagerDrawTest, TheChestOfferShowsTheAccountLevel) {
    CardData& row = AddCard("Chest1");
    row.cardgroup = "SelectCard";
    row.cardgrade = 1;
    row.weight = 1;
    // OpenRewardSelect is given only the chest slot, so the 7 expected on the face has to come
    // from the save.
    save->userDataPlayer.userLv = 7;
    save->equippedInfo.chestReward[1].rewardCount = 1;
    manager->OpenRewardSelect(1);
    ASSERT_EQ(Faces().size(), 1u);
    EXPECT_EQ(Faces()[0]->lv, 1);
    EXPECT_EQ(Faces()[0]->userLv, 7);
    // The draw is stored with the chest's own reward, in the slot that was opened.
    EXPECT_EQ(Saved(save->equippedInfo.chestReward[1]), std::vector<std::string>{"Chest1"});
}

}  // namespace
