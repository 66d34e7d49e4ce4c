/*
 * Drives a quest manager through reports of quest texts and checks which row becomes current, how
 * far it has counted and when its reward can be claimed. A small three-row table and a real save
 * component stand behind it; the saved position picks the row and the saved count holds the
 * progress. CheckQuest sets the current quest up when there is none and does not count that
 * report, so the tests make one such call, or call UpdatePanel, before expecting progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/SaveManager.h"
#include "tests/support/World.h"

namespace {

class QuestManagerTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below create game objects as the fixture is
    // constructed, in declaration order, and the world has to exist by then.
    engine::testing::World world;
    Quest table;
    SaveManager* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    QuestManager* quests = engine::GameObject::Create("quests")->AddComponent<QuestManager>();
    ButtonBase* claim = engine::GameObject::Create("claim")->AddComponent<ButtonBase>();
    engine::GameObject* claimMark = engine::GameObject::Create("rewardText");
    engine::GameObject* arrow0 = engine::GameObject::Create("arrow0");
    engine::GameObject* arrow1 = engine::GameObject::Create("arrow1");

    void SetUp() override {
        // The counts are 2, 1 and 3, so the rows can be told apart by how many reports each needs.
        table.dataArray = {Row("Q1", "Reset Card", 2, 0), Row("Q2", "Upgrade Item", 1, 1), Row("Q3", "Wave Next", 3, 1)};
        // Row 0 points at index 1 of arrowList, not 0, so a manager that showed the first arrow
        // regardless would fail.
        table.dataArray[0].arrowidx = {1};
        quests->quest = &table;
        quests->panelBtn = claim;
        quests->rewardText = claimMark;
        quests->arrowList = {arrow0, arrow1};
    }

    // Leaves the reward and arrow fields at their defaults; a test that needs them writes them
    // into the table row afterwards.
    static QuestData Row(const std::string& name, const std::string& desc, int count, int repeat) {
        QuestData row;
        row.questname = name;
        row.questdesc = desc;
        row.count = count;
        row.repeat = repeat;
        return row;
    }

    // Returns a reference into the save component, so tests can both set the saved state and see
    // what the manager wrote to it.
    SaveManager::UserDataPlayer& user() { return save->userDataPlayer; }
};

}  // namespace

TEST_F(QuestManagerTest, ACountedQuestBecomesClaimableOnTheReportThatReachesItsCount) {
    EXPECT_EQ(quests->curQuest, nullptr) << "no quest until the first refresh";
    quests->CheckQuest("Wave Next");  // no current quest yet: the set-up runs, nothing counts
    // Compares addresses: curQuest points into the table's own array, so adding or removing rows
    // after this point could leave it dangling.
    ASSERT_EQ(quests->curQuest, &table.dataArray[0]);
    EXPECT_EQ(user().questClearCount, 0);
    EXPECT_FALSE(claim->interactable);
    EXPECT_FALSE(arrow0->activeSelf());
    EXPECT_TRUE(arrow1->activeSelf()) << "the quest's pointer shows while it is unfinished";

    quests->CheckQuest("Upgrade Item");
    EXPECT_EQ(user().questClearCount, 0) << "another quest's text changes nothing";
    quests->CheckQuest("Reset Card");
    EXPECT_EQ(user().questClearCount, 1);
    EXPECT_FALSE(claim->interactable);
    EXPECT_FALSE(claimMark->activeSelf());
    quests->CheckQuest("Reset Card");
    EXPECT_EQ(user().questClearCount, 2);
    EXPECT_TRUE(claim->interactable);
    EXPECT_TRUE(claimMark->activeSelf());
    EXPECT_FALSE(arrow1->activeSelf());
}

TEST_F(QuestManagerTest, TheCurrentQuestFollowsTheSavedPosition) {
    // Set before the first refresh, so the manager has to start from the saved position instead of
    // from row 0.
    user().questClearNumber = 1;
    user().questClearCount = 0;
    quests->UpdatePanel();
    EXPECT_EQ(quests->curQuest, &table.dataArray[1]);
    // Row 1 needs one report, and UpdatePanel has already done the set-up, so this single call
    // counts and takes the quest from 0 to 1 of 1.
    quests->CheckQuest("Upgrade Item");
    EXPECT_TRUE(claim->interactable);

    // The position moved on (a claim, or rows added to the table): the next refresh takes
    // the listed row and starts its count again.
    user().questClearNumber = 2;
    quests->UpdatePanel();
    EXPECT_EQ(quests->curQuest, &table.dataArray[2]);
    EXPECT_EQ(user().questClearCount, 0);
    EXPECT_FALSE(claim->interactable);
}

TEST_F(QuestManagerTest, InLoopModeTheSavedLoopQuestKeepsItsProgress) {
    user().questClearNumber = 3;  // the list has ended
    user().curQuestNumber = 2;
    user().isQuestLoop = true;
    // Two of the three reports are already saved. The first call below sets the quest up and must
    // keep the 2; the second makes it 3. A set-up that cleared the count would end at 1.
    user().questClearCount = 2;
    quests->CheckQuest("Wave Next");
    EXPECT_EQ(quests->curQuest, &table.dataArray[2]);
    EXPECT_TRUE(quests->isLoopQuest);
    EXPECT_EQ(quests->curQuestIdx, 2);
    quests->CheckQuest("Wave Next");
    EXPECT_EQ(user().questClearCount, 3);
    EXPECT_TRUE(claim->interactable);

    // A saved loop quest outside the table shows nothing and counts nothing.
    QuestManager* other = engine::GameObject::Create("other")->AddComponent<QuestManager>();
    other->quest = &table;
    // The second manager has no current quest yet, so its first report must look up row 7 of a
    // table whose last index is 2. The count stays at the 3 left by the first manager, as both
    // work on the same save.
    user().curQuestNumber = 7;
    other->CheckQuest("Wave Next");
    EXPECT_EQ(other->curQuest, nullptr);
    EXPECT_EQ(user().questClearCount, 3);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "loop quest 7"));
}

TEST_F(QuestManagerTest, TheViewShowsProgressAndTheFirstRewardOfGoldRubyAndDiamond) {
    auto* desc = engine::GameObject::Create("desc")->AddComponent<engine::Text>();
    auto* bar = engine::GameObject::Create("bar")->AddComponent<engine::Slider>();
    auto* barText = engine::GameObject::Create("barText")->AddComponent<engine::Text>();
    auto* amount = engine::GameObject::Create("amount")->AddComponent<engine::Text>();
    auto* icon = engine::GameObject::Create("icon")->AddComponent<engine::Image>();
    quests->questDesc = desc;
    quests->slider = bar;
    quests->sliderText = barText;
    quests->questRewardGold = amount;
    quests->rewardImg = icon;
    quests->gold = engine::Sprite::Get("Sprite/Gold");
    quests->ruby = engine::Sprite::Get("Sprite/Ruby");
    quests->dia = engine::Sprite::Get("Sprite/Gem");
    // Row 0 has no gold, so ruby is shown although diamond is set too; row 1 has gold and ruby, so
    // gold wins. Row 2 keeps its defaults and stands for a quest without a reward.
    table.dataArray[0].rewardgold = 0;
    table.dataArray[0].rewardruby = 30;
    table.dataArray[0].rewarddia = 5;
    table.dataArray[1].rewardgold = 100;
    table.dataArray[1].rewardruby = 30;

    // The quest's text doubles as the localization key. CheckQuest still matches on the
    // untranslated text, while the label shows the term.
    engine::Localization::SetTerms({{"Reset Card", "Reset your cards"}});
    quests->CheckQuest("Reset Card");  // the set-up
    quests->CheckQuest("Reset Card");
    EXPECT_EQ(barText->text, "1 / 2");
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_EQ(desc->text, "Reset your cards (1 / 2)") << "the term's text and the progress";
    // The terms are set through the class and not through an object of this fixture, so they are
    // cleared here to keep them out of other tests.
    engine::Localization::Clear();
    EXPECT_EQ(icon->sprite, quests->ruby);
    EXPECT_EQ(amount->text, "x30");

    user().questClearNumber = 1;
    quests->UpdatePanel();
    EXPECT_EQ(barText->text, "0 / 1");
    EXPECT_EQ(icon->sprite, quests->gold) << "gold before ruby";
    EXPECT_EQ(amount->text, "x100");

    user().questClearNumber = 2;  // a quest without a reward keeps the last icon and amount
    quests->UpdatePanel();
    EXPECT_EQ(barText->text, "0 / 3");
    EXPECT_EQ(icon->sprite, quests->gold);
    EXPECT_EQ(amount->text, "x100");
}
