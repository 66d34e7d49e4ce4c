#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SaveManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/TutorialSlot.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

// A lobby with a save manager, a tutorial table of its own and one overlay per step
// ("Orphan" has a row but no overlay; "Ghost" has an overlay but no row).
class Tutorial : public ::testing::Test {
protected:
    engine::testing::World world;
    ::tutorial table;
    SaveManager* save = nullptr;
    TutorialManager* manager = nullptr;
    GameObject* panel = nullptr;

    static tutorialData Row(std::string name, std::string next, int value1) {
        tutorialData row;
        row.name = std::move(name);
        row.next = std::move(next);
        row.value1 = value1;
        return row;
    }

    void SetUp() override {
        table.dataArray = {Row("A", "B", 2), Row("B", "C", 1), Row("C", "", 1), Row("Zero", "", 0),
                           Row("Orphan", "", 1)};
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        panel = GameObject::Create("TutorialPanel");
        for (const char* key : {"A", "B", "C", "Zero", "Ghost"}) {
            GameObject::Create(key, &panel->transform())->SetActive(false);
        }
        manager = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        manager->tutorial = &table;
        manager->tutorialPanel = panel;
        world.Step();
    }

    std::vector<std::string> Visible() const {
        std::vector<std::string> shown;
        for (engine::Transform* child : panel->transform().children()) {
            if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject()->name);
        }
        return shown;
    }
    std::vector<std::string> ActiveKeys() const {
        std::vector<std::string> keys;
        for (const auto& t : save->userDataPlayer.curTutorial) keys.push_back(t.tutorialKey + ":" + std::to_string(t.count));
        return keys;
    }
    std::vector<std::string>& Cleared() { return save->userDataPlayer.cleardTutorial; }
};

using Keys = std::vector<std::string>;

}  // namespace

TEST_F(Tutorial, StepsStartCountFinishAndChain) {
    manager->TrigerTutorial("A");
    EXPECT_EQ(Visible(), Keys{"A"});
    EXPECT_EQ(ActiveKeys(), Keys{"A:0"});

    manager->CheckTutorial("A");
    EXPECT_EQ(ActiveKeys(), Keys{"A:1"});
    EXPECT_TRUE(Cleared().empty());

    // The second action reaches the row's count: A is finished and B starts in its place.
    manager->CheckTutorial("A");
    EXPECT_EQ(Cleared(), Keys{"A"});
    EXPECT_EQ(ActiveKeys(), Keys{"B:0"});
    EXPECT_EQ(Visible(), Keys{"B"});

    manager->CheckTutorial("B");
    manager->CheckTutorial("C");
    // The chain ends on a row with no next step: nothing is left shown or active.
    EXPECT_EQ(Cleared(), (Keys{"A", "B", "C"}));
    EXPECT_TRUE(ActiveKeys().empty());
    EXPECT_TRUE(Visible().empty());
}

TEST_F(Tutorial, ReportsThatDoNotApplyChangeNothing) {
    manager->TrigerTutorial("A");
    const Keys before = ActiveKeys();
    for (const char* key : {"B", "Ghost", "Nope", ""}) manager->CheckTutorial(key);
    EXPECT_EQ(ActiveKeys(), before);
    EXPECT_TRUE(Cleared().empty());

    // A key without a row is never started, but the overlays are still hidden first.
    manager->TrigerTutorial("Ghost");
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(ActiveKeys(), before);

    // A row whose step has no overlay is started all the same.
    manager->TrigerTutorial("Orphan");
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(ActiveKeys(), (Keys{"A:0", "Orphan:0"}));

    // A count of 0 finishes at the first action.
    manager->TrigerTutorial("Zero");
    manager->CheckTutorial("Zero");
    EXPECT_EQ(Cleared(), Keys{"Zero"});

    // A player record without a step list gets an empty one on the first report.
    save->userDataPlayer.curTutorial.clear();
    manager->CheckTutorial("A");
    EXPECT_TRUE(ActiveKeys().empty());
}

TEST_F(Tutorial, FinishedStepsAreNotStartedAgain) {
    manager->TrigerTutorial("C");
    manager->CheckTutorial("C");
    ASSERT_EQ(Cleared(), Keys{"C"});

    manager->CheckFirstTutorial("C");
    manager->TrigerTutorial("C");
    EXPECT_TRUE(ActiveKeys().empty());
    EXPECT_TRUE(Visible().empty());

    // Before it is finished, the first-time check starts it.
    manager->CheckFirstTutorial("B");
    EXPECT_EQ(ActiveKeys(), Keys{"B:0"});
    EXPECT_EQ(Visible(), Keys{"B"});
}

TEST_F(Tutorial, StartingAnActiveStepAgainKeepsOneRecordSoItStaysFinished) {
    manager->TrigerTutorial("C");
    manager->CheckFirstTutorial("C");
    manager->TrigerTutorial("C");
    EXPECT_EQ(ActiveKeys(), Keys{"C:0"});

    manager->CheckTutorial("C");
    EXPECT_TRUE(ActiveKeys().empty());

    // What a restart does with the saved records: no finished step comes back.
    manager->EnableCurTutorial();
    EXPECT_TRUE(Visible().empty());
    manager->CheckTutorial("C");
    EXPECT_EQ(Cleared(), Keys{"C"});
}

TEST_F(Tutorial, RestoreShowsOnlyTheLastActiveStep) {
    save->userDataPlayer.curTutorial = {{"A", 1}, {"B", 0}};
    manager->EnableCurTutorial();
    EXPECT_EQ(Visible(), Keys{"B"});

    // A last record without a row leaves nothing shown.
    save->userDataPlayer.curTutorial = {{"A", 1}, {"Ghost", 0}};
    manager->EnableCurTutorial();
    EXPECT_TRUE(Visible().empty());
}

TEST_F(Tutorial, FirstLobbyStartShowsTheFirstStepHalfASecondAfterTheLoad) {
    table.dataArray.push_back(Row("tutorial1", "", 1));
    GameObject::Create("tutorial1", &panel->transform())->SetActive(false);
    auto* game = GameObject::Create("ZrGameManager")->AddComponent<ZrGameManager>();
    world.Step();
    ASSERT_TRUE(save->userDataPlayer.isFirstOpen);
    save->userDataPlayer.curTutorial = {{"A", 0}};

    game->AfterLoad();
    world.RunFor(0.4f);
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(ActiveKeys(), Keys{"A:0"});
    world.RunFor(0.15f);
    // The first step starts, then the restore shows the last active one: the new step.
    EXPECT_EQ(ActiveKeys(), (Keys{"A:0", "tutorial1:0"}));
    EXPECT_EQ(Visible(), Keys{"tutorial1"});

    // A returning player (not first opened) only gets the restore.
    save->userDataPlayer.isFirstOpen = false;
    save->userDataPlayer.curTutorial = {{"B", 0}, {"A", 0}};
    game->AfterLoad();
    world.RunFor(0.55f);
    EXPECT_EQ(ActiveKeys(), (Keys{"B:0", "A:0"}));
    EXPECT_EQ(Visible(), Keys{"A"});
}

TEST(TutorialSlotTest, ShowsItsListWhileShownAndSkipsMissingObjects) {
    engine::testing::World world;
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->SetActive(false);
    GameObject* arrow = GameObject::Create("Arrow");
    GameObject* gone = GameObject::Create("Gone");
    arrow->SetActive(false);
    auto* slot = overlay->AddComponent<TutorialSlot>();
    slot->enableList = {arrow, gone};
    engine::Object::DestroyImmediate(gone);

    overlay->SetActive(true);
    EXPECT_TRUE(arrow->activeSelf());
    overlay->SetActive(false);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(world.log().Failures(), 0);
}
