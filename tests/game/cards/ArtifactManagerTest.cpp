#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/ArtifactManager.h"
#include "game/cards/PanelArtifact.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/ArtifactPanelBuilder.h"
#include "game/shell/ButtonBase.h"
#include "tests/game/cards/CardFixture.h"

namespace {

using engine::GameObject;

// The lobby's artifact panel and draw, built as the lobby builds them, over a collection
// table and card rows of the test's own and a save with no artifact at first.
class Artifacts : public CardFixture {
protected:
    GameObject* managers = GameObject::Create("Managers");
    SaveManager* save = GameObject::Create("SaveManager", &managers->transform())->AddComponent<SaveManager>();
    ZrGameManager* game = GameObject::Create("game")->AddComponent<ZrGameManager>();
    GameObject* panels = GameObject::Create("Panels");
    GameObject* home = GameObject::Create("Home");
    Collection collection;
    General general;
    PanelArtifact* panel = nullptr;
    ArtifactManager* draws = nullptr;

    void SetUp() override {
        CardFixture::SetUp();
        hub->CollectionData = &collection;
        GeneralData pool;  // the card manager's start builds the skill pool from it
        pool.name = "RandomSkillPer";
        general.dataArray = {pool};
        hub->general = &general;
        save->equippedInfo.Init();
        save->equippedInfo.questList.resize(SaveManager::kQuestSlots);
        panel = ArtifactPanelBuilder::Build(&managers->transform(), &panels->transform(), &home->transform());
        draws = ArtifactManager::instance.get();
        world.Step();
    }
    void TearDown() override { engine::Localization::Clear(); }

    // A collection row named "Artifact<i>" granting the card "Relic<i>" (a row of its own).
    CollectionData& AddArtifact(float weight, int count, int countperlv, int max) {
        const std::string n = std::to_string(collection.Count());
        AddCard("Relic" + n).cardgroup = "CollectionCard";
        CollectionData row;
        row.name = "Artifact" + n;
        row.keydesc = "ArtifactDesc" + n;
        row.cardname = "Relic" + n;
        row.weight = weight;
        row.count = count;
        row.countperlv = countperlv;
        row.max = max;
        collection.dataArray.push_back(row);
        return collection.dataArray.back();
    }
    std::vector<ArtifactInfo>& Owned() { return save->equippedInfo.artifactList; }
    int& Gem() { return save->userDataPlayer.diamond; }
    void Draw() {
        draws->AddRandomArtifact();
        world.Step();  // the old rows go at the end of the frame
    }
    // The shown row of that artifact, or null.
    GameObject* Row(const std::string& name) {
        engine::Transform* found = panel->characterRoot->Find(name);
        return found ? found->gameObject() : nullptr;
    }
    static std::string TextAt(GameObject* root, const std::string& path) {
        engine::Transform* at = root->transform().Find(path);
        return at ? at->gameObject()->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }
    static float FillOf(GameObject* row) {
        return row->transform().Find("Progress/Fill")->gameObject()->GetComponent<engine::Image>()->fillAmount;
    }
    GameObject* Popup() { return draws->popupArtifact.get(); }
};

TEST_F(Artifacts, CopiesFillTheBarToEachLevelUpUntilTheHighestLevelLeavesTheDraw) {
    AddArtifact(1, 3, 2, 3);
    Gem() = 20;
    panel->Open();
    struct Step {
        int lv, count;
        std::string progress;
    };
    // Level 1 needs 3 + 2 = 5 copies, level 2 needs 7; level 3 is the highest.
    std::vector<Step> steps{{1, 0, "0 / 5"}};
    for (int c = 1; c <= 4; ++c) steps.push_back({1, c, std::to_string(c) + " / 5"});
    steps.push_back({2, 0, "0 / 7"});
    for (int c = 1; c <= 6; ++c) steps.push_back({2, c, std::to_string(c) + " / 7"});
    steps.push_back({3, 0, "MAX"});
    for (size_t i = 0; i < steps.size(); ++i) {
        Draw();
        const Step& s = steps[i];
        ASSERT_EQ(Owned().size(), 1u);
        EXPECT_EQ(std::tie(Owned()[0].lv, Owned()[0].count), std::tie(s.lv, s.count)) << "draw " << i + 1;
        EXPECT_EQ(Gem(), 20 - static_cast<int>(i) - 1);
        GameObject* row = Row("Artifact0");
        ASSERT_NE(row, nullptr) << "draw " << i + 1;
        EXPECT_EQ(TextAt(row, "Card/Level"), "Lv. " + std::to_string(s.lv));
        EXPECT_EQ(TextAt(row, "Progress/Text"), s.progress) << "draw " << i + 1;
        const float fill = s.progress == "MAX" ? 1.0f : static_cast<float>(s.count) / (s.lv == 1 ? 5.0f : 7.0f);
        EXPECT_FLOAT_EQ(FillOf(row), fill);
    }
    EXPECT_EQ(panel->characterRoot->childCount(), 1) << "one row, rebuilt after every draw";

    // At its highest level the only artifact leaves the draw: nothing more is charged.
    Popup()->SetActive(false);
    Draw();
    EXPECT_EQ(Gem(), 20 - static_cast<int>(steps.size()));
    EXPECT_EQ(std::tie(Owned()[0].lv, Owned()[0].count), std::make_tuple(3, 0));
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(Artifacts, TheLastGemBuysOneDrawAndWithoutOneNothingHappens) {
    AddArtifact(1, 2, 1, 5);
    Gem() = 1;
    Draw();
    EXPECT_EQ(Gem(), 0);
    ASSERT_EQ(Owned().size(), 1u);
    EXPECT_EQ(Owned()[0].lv, 1);
    ASSERT_TRUE(Popup()->activeSelf());
    Popup()->SetActive(false);

    Draw();
    EXPECT_EQ(Gem(), 0) << "no debt";
    EXPECT_EQ(std::tie(Owned()[0].lv, Owned()[0].count), std::make_tuple(1, 0));
    EXPECT_FALSE(Popup()->activeSelf()) << "silent";
    EXPECT_FALSE(panel->getArtifactBtn->GetComponent<ButtonBase>()->interactable) << "the price shows it cannot be paid";
}

// Weights 3 and 1 share the draw 3 : 1 (a weight of 2.5 stands three times); a row of
// weight 0 is never drawn nor listed, but its card still counts at the stage start.
TEST_F(Artifacts, DrawsFollowTheWeightsAndARowOfWeightZeroOnlyGrantsItsCard) {
    AddArtifact(3, 1000, 0, 2);
    AddArtifact(1, 1000, 0, 2);
    AddArtifact(0, 1, 0, 5);
    AddArtifact(2.5f, 1000, 0, 2);
    Owned() = {{0, 0}, {0, 0}, {0, 2}, {0, 0}};
    engine::Random::InitState(7);
    constexpr int kDraws = 1300;
    Gem() = kDraws;
    for (int i = 0; i < kDraws; ++i) Draw();
    const int total = Owned()[0].count + Owned()[1].count + Owned()[3].count + 3;  // the first copy of each counts 0
    EXPECT_EQ(total, kDraws);
    // 7 tickets: 3, 1, none, 3.
    EXPECT_NEAR(Owned()[0].count + 1, kDraws * 3 / 7, 60);
    EXPECT_NEAR(Owned()[1].count + 1, kDraws * 1 / 7, 40);
    EXPECT_NEAR(Owned()[3].count + 1, kDraws * 3 / 7, 60);
    EXPECT_EQ(std::tie(Owned()[2].lv, Owned()[2].count), std::make_tuple(2, 0)) << "never drawn";

    EXPECT_NE(Row("Artifact0"), nullptr);
    EXPECT_EQ(Row("Artifact2"), nullptr) << "weight 0 is not listed";
    EXPECT_EQ(manager->GetCardInfo("Relic2").cardLv, 2) << "but its card is recorded by the draw's stage set-up";
    EXPECT_EQ(manager->GetCardInfo("Relic1").cardLv, 1);
}

TEST_F(Artifacts, TheResultShowsTheNewLevelAndTheEffectAtThatLevel) {
    engine::Localization::SetTerms({{"Artifact0", "Whetstone"}, {"ArtifactDesc0", "Damage +{0}%"}});
    AddArtifact(1, 1, 0, 5);
    CardData& card = cards.dataArray.back();
    card.value1 = 5;
    card.perlevel1 = 2.5f;
    Owned() = {{0, 1}};
    Gem() = 5;
    panel->Open();
    Draw();  // need(1) = 1: the copy makes level 2
    ASSERT_TRUE(Popup()->activeSelf());
    GameObject* face = Popup()->transform().GetChild(2)->gameObject();
    EXPECT_EQ(TextAt(face, "Effect"), "Damage +<color=green>10</color>%");
    EXPECT_EQ(TextAt(face, "Card/Level"), "Lv. 2");
    EXPECT_EQ(TextAt(face, "Head/Title"), "Whetstone");
    GameObject* row = Row("Artifact0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextAt(row, "Effect"), "Damage +<color=green>10</color>%");
    EXPECT_EQ(TextAt(row, "Head/Title"), "Whetstone");
    // Level 1 of the same card: 5 + 2.5 shows its fraction.
    Owned() = {{0, 1}};
    panel->InitArtifactSlots();
    world.Step();
    EXPECT_EQ(TextAt(Row("Artifact0"), "Effect"), "Damage +<color=green>7.5</color>%");

    // The new level reaches the run at once; the draw does not save by itself.
    Owned() = {{0, 1}};
    Draw();
    EXPECT_EQ(manager->GetCardInfo("Relic0").cardLv, 2);
    const CardInfo* saved = manager->FindSkillCardInfo("Relic0");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->cardLv, 2);
}

// The bar of every level below the highest: copies over need; a row that needs no copies
// (count and countperlv 0) shows a full bar instead of dividing by zero.
TEST_F(Artifacts, EachRowShowsItsCopiesTowardTheNextLevel) {
    struct Case {
        int count, countperlv, max;
        ArtifactInfo owned;
        float fill;
        std::string progress;
    };
    const std::vector<Case> cases{{3, 2, 3, {0, 1}, 0.0f, "0 / 5"},
                                  {3, 2, 3, {3, 2}, 3.0f / 7.0f, "3 / 7"},
                                  {3, 2, 3, {0, 3}, 1.0f, "MAX"},
                                  {0, 0, 3, {0, 1}, 1.0f, "0 / 0"}};
    for (const Case& c : cases) {
        AddArtifact(1, c.count, c.countperlv, c.max);
        Owned().push_back(c.owned);
    }
    panel->Open();
    world.Step();
    ASSERT_EQ(panel->characterRoot->childCount(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        GameObject* row = Row("Artifact" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_FLOAT_EQ(FillOf(row), cases[i].fill) << i;
        EXPECT_EQ(TextAt(row, "Progress/Text"), cases[i].progress) << i;
        EXPECT_EQ(TextAt(row, "Card/Level"), "Lv. " + std::to_string(cases[i].owned.lv)) << i;
    }
    EXPECT_EQ(world.log().Failures(), 0);
}

// A save written before the table grew: the missing entries are not owned, and the draw
// extends the list to the table before it writes. Entries past the table are kept.
TEST_F(Artifacts, ASavedListOfAnotherLengthThanTheTable) {
    for (int i = 0; i < 3; ++i) AddArtifact(i == 2 ? 1.0f : 0.0f, 5, 0, 3);
    Owned() = {{2, 1}};
    Gem() = 1;
    panel->Open();
    Draw();
    ASSERT_EQ(Owned().size(), 3u);
    EXPECT_EQ(std::tie(Owned()[0].lv, Owned()[0].count), std::make_tuple(1, 2));
    EXPECT_EQ(Owned()[1].lv, 0);
    EXPECT_EQ(Owned()[2].lv, 1) << "only the third is drawable";

    Owned() = {{0, 0}, {0, 0}, {0, 1}, {4, 2}, {1, 9}};
    Gem() = 1;
    Draw();
    ASSERT_EQ(Owned().size(), 5u);
    EXPECT_EQ(std::tie(Owned()[2].lv, Owned()[2].count), std::make_tuple(1, 1));
    EXPECT_EQ(std::tie(Owned()[3].count, Owned()[3].lv, Owned()[4].count, Owned()[4].lv),
              std::make_tuple(4, 2, 1, 9))
        << "kept and unused";
    EXPECT_EQ(world.log().Failures(), 0);
}

// A copy of everything: an unowned artifact becomes level 1 with 1 copy, a full bar levels
// up, and one at its highest level restarts its count.
TEST_F(Artifacts, ACopyOfEveryArtifact) {
    struct Case {
        int count, countperlv, max;
        ArtifactInfo before, after;
    };
    const std::vector<Case> cases{{3, 2, 3, {0, 0}, {1, 1}},   // unowned
                                  {3, 2, 3, {3, 1}, {4, 1}},   // toward need(1) = 5
                                  {3, 2, 3, {4, 1}, {0, 2}},   // the fifth copy
                                  {3, 2, 3, {8, 3}, {0, 3}},   // at max, need(3) = 9 reached: the count restarts
                                  {1, 0, 4, {0, 0}, {0, 2}}};  // need(1) = 1: level 2 at once
    for (const Case& c : cases) {
        AddArtifact(1, c.count, c.countperlv, c.max);
        Owned().push_back(c.before);
    }
    draws->AddArtifactAll();
    ASSERT_EQ(Owned().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(std::tie(Owned()[i].count, Owned()[i].lv), std::tie(cases[i].after.count, cases[i].after.lv)) << i;
    }
}

}  // namespace
