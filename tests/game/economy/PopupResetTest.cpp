// The run-over popup's lose sequence: the lives going out, the lose description, the
// run-over Steel shown and granted, then the new-run step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/run/StageManager.h"
#include "tests/game/shell/HudFixture.h"

using engine::GameObject;

namespace {

// Stands up a popup by hand on one chapter of ten stages, with a run that has reached stage 5 and
// has no lives left. The root is inactive before the component is added, so a later active root
// can be put down to Open.
class PopupResetTest : public HudFixture {
protected:
    SingleMode chapters;
    PopupReset* popup = nullptr;
    GameObject* lives = nullptr;
    std::vector<GameObject*> icons;

    // Parents the new object to the popup, so popup must already be set when this is called; SetUp
    // creates the component first for that reason.
    GameObject* Part(const char* name, bool active = true) {
        GameObject* go = GameObject::Create(name, &popup->transform());
        go->SetActive(active);
        return go;
    }

    void SetUp() override {
        HudFixture::SetUp();
        SingleModeData chapter;
        chapter.gem2 = 10;  // the first chapter's Steel: min(80, 10 × 10) + 20 = 100
        chapters.dataArray = {chapter};
        auto* stages = GameObject::Create("stages")->AddComponent<StageManager>();
        stages->countPerRound = 10;
        stages->singleMode = &chapters;

        GameObject* root = GameObject::Create("PopupReset");
        root->SetActive(false);
        popup = root->AddComponent<PopupReset>();
        lives = Part("Lives", false);
        // Six icons are one more than the five lives of the first test, so an icon lit beyond the
        // life count would appear in Shown as index 5.
        for (int i = 0; i < 6; ++i) {
            GameObject* icon = GameObject::Create("Life" + std::to_string(i), &lives->transform());
            icon->AddComponent<engine::Image>();
            icon->SetActive(false);
            icons.push_back(icon);
            popup->playerHpList.emplace_back(icon);
        }
        popup->playerHPSlotLose = lives;
        // These panels and buttons start active, so that finding them hidden straight after Open
        // proves that Open turned them off.
        popup->loseDescPanel = Part("LoseDesc");
        popup->rewardPanel = Part("RewardPanel");
        popup->loseRewardPanel = Part("LoseReward");
        popup->closeBtn = Part("BtnClose");
        popup->adButton = Part("BtnAd");
        popup->popupItemSelect = Part("PopupItemSelect", false);
        popup->equipBtn = GameObject::Create("BtnEquip", &popup->popupItemSelect->transform());
        popup->equipBtn->AddComponent<engine::Button>();
        popup->equipBtn->SetActive(false);

        user().curSelectStage = 0;
        user().clearStageMode = 0;
        user().curStage = 5;
        user().playerHP = 0;
        world.Step();
    }

    // Lit and Dim are not opposites: an icon of some other colour fails both, so a half-finished
    // fade cannot pass for either state.
    static bool Lit(GameObject* icon) { return icon->GetComponent<engine::Image>()->color == engine::Color(1, 1, 1, 1); }
    static bool Dim(GameObject* icon) {
        return icon->GetComponent<engine::Image>()->color == engine::Color(0.5f, 0.5f, 0.5f, 1);
    }
    // Reads each icon's own flag, not its parent's, so the result stays the same whether or not
    // the Lives object is active.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < icons.size(); ++i) {
            if (icons[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(PopupResetTest, TheLoseSequenceTakesTheLivesOutPaysTheSteelAndThenStartsTheNewRun) {
    // The card adds 2 × 1 to the three lives a run has without it, as the next test shows. It also
    // guards the order at the end: a new run that read its lives after dropping the cards would
    // start with 3, not 5.
    OwnGlobalCard("Lives", "PlayerHPAdd", 2, 1);  // five lives a run
    const int stone = user().stone;
    popup->Open();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    for (const auto& hidden : {popup->closeBtn, popup->adButton, popup->loseDescPanel, popup->loseRewardPanel,
                               popup->rewardPanel}) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    }
    EXPECT_TRUE(popup->equipBtn->activeSelf());
    EXPECT_FALSE(popup->equipBtn->GetComponent<engine::Button>()->interactable);

    // The waits add up to checks at 1.05, 3.05, 4.05, 7.05 and 9.05 seconds after Open. Changing
    // one wait shifts the later checks too, so they must be adjusted together.
    world.RunFor(1.05f);
    EXPECT_TRUE(lives->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Lit(icons[0]));
    // Four of the five lives are already spent when the row appears; icon 0 stands for the last
    // one and is the one that goes out during the sequence.
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(Dim(icons[static_cast<size_t>(i)])) << i;

    world.RunFor(2.0f);
    EXPECT_TRUE(Dim(icons[0])) << "the last life has gone out";
    EXPECT_EQ(Shown().size(), 5u);

    world.RunFor(1.0f);
    EXPECT_FALSE(lives->activeSelf());
    EXPECT_TRUE(popup->loseDescPanel->activeSelf());
    EXPECT_EQ(user().stone, stone) << "nothing paid yet";

    world.RunFor(3.0f);
    // The run's stage 5 is five stages into chapter 0, so the payment is 100 × 5 / 10 = 50.
    EXPECT_EQ(user().stone, stone + 50) << "5 of the chapter's 10 stages × its 100 Steel";
    EXPECT_TRUE(popup->rewardPanel->activeSelf());
    EXPECT_TRUE(popup->loseRewardPanel->activeSelf());
    EXPECT_EQ(popup->loseRewardPanel->transform().childCount(), 1) << "the Steel icon";
    EXPECT_FALSE(popup->closeBtn->activeSelf());
    EXPECT_EQ(user().playerHP, 0) << "no new run yet";

    world.RunFor(2.0f);
    EXPECT_TRUE(popup->closeBtn->activeSelf());
    EXPECT_FALSE(popup->adButton->activeSelf()) << "this popup offers no double Steel";
    // Nothing owned: the new run starts at once, its lives read before the run's cards go.
    EXPECT_EQ(user().playerHP, 5);
    EXPECT_EQ(user().curStage, 0);
    EXPECT_FALSE(popup->popupItemSelect->activeSelf());
    EXPECT_EQ(popup->maxSelectItem, 3);
    EXPECT_EQ(user().stone, stone + 50) << "granted once, and kept by the reset";
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popup stays up until closed";
    popup->Close();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupResetTest, FewerLifeIconsThanLivesShowWhatThereIs) {
    // Cuts the popup's list and not the objects: icons 2 to 5 still exist and must stay off.
    // Without a card the run has three lives, one more than the two icons left.
    popup->playerHpList.resize(2);
    popup->Open();
    world.RunFor(1.05f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "2 life icons for 3 lives"));
}

}  // namespace
