// The reward popup, the grade badges of reward slots and the level-up toast of a grant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/roster/ItemManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/BackBtnManager.h"
#include "tests/game/economy/RewardSlotTemplate.h"
#include "tests/game/shell/HudFixture.h"

using engine::GameObject;

namespace {

// The reward managers of the HUD fixture with a slot template of every part (icon 1, count 2,
// skill badge 4, grade badge 5, glow 6), nine grade colours, the reward popup and a back key.
class RewardPopupTest : public HudFixture {
protected:
    ItemManager* items = nullptr;
    BackBtnManager* back = nullptr;
    GameObject* popup = nullptr;
    GameObject* row = nullptr;

    // Only red changes with the index, so comparing a colour tells which entry of the list was
    // used: index 3 has red 0.3 and index 4 has 0.4.
    static engine::Color Colour(int i) { return engine::Color(0.1f * static_cast<float>(i), 0.2f, 0.3f, 1.0f); }

    void SetUp() override {
        HudFixture::SetUp();
        rewards->rewardSlot = RewardSlotTemplate();
        items = GameObject::Create("items")->AddComponent<ItemManager>();
        for (int i = 0; i < 9; ++i) items->gradeColorList.push_back(Colour(i));
        back = GameObject::Create("back")->AddComponent<BackBtnManager>();
        popup = GameObject::Create("PopupReward");
        // Starts closed, so that an active popup later on proves that PopupRewardPanel opened it.
        popup->SetActive(false);
        row = GameObject::Create("Row", &popup->transform());
        rewards->popupReward = popup;
        rewards->popupRewardTrans = &row->transform();
        rewards->goldSprite = engine::Sprite::Get("Sprite/Gold");
        rewards->gemSprite = engine::Sprite::Get("Sprite/Gem");
        rewards->steelSprite = engine::Sprite::Get("Sprite/Steel");
        rewards->masterySprite = engine::Sprite::Get("Sprite/Mastery");
        // Sprite names count from one and the lists from zero, so chest[1] is drawn with
        // "Sprite/Chest2" and lvCard[6] with "Sprite/LvCard7".
        for (int i = 1; i <= 5; ++i) rewards->chestSprite.push_back(engine::Sprite::Get("Sprite/Chest" + std::to_string(i)));
        for (int i = 1; i <= 10; ++i) {
            rewards->lvCardSprite.push_back(engine::Sprite::Get("Sprite/LvCard" + std::to_string(i)));
        }
        // Gives the objects made above one frame before a test uses them.
        world.Step();
    }

    // Leaves out slots that are waiting to be destroyed. A refill discards the old slots, but they
    // can still hang under the row for a while, and counting them would mix two fills.
    std::vector<GameObject*> Slots() const {
        std::vector<GameObject*> slots;
        for (engine::Transform* c : row->transform().children()) {
            if (!c->gameObject()->IsDestroyPending()) slots.push_back(c->gameObject());
        }
        return slots;
    }
    // The indices used with this helper depend on the child order in RewardSlotTemplate; a part
    // inserted there shifts the ones after it.
    static engine::Transform* Part(GameObject* slot, int child) { return slot->transform().GetChild(child); }
    static std::string Icon(GameObject* slot) {
        const engine::Sprite* s = Part(slot, 1)->gameObject()->GetComponent<engine::Image>()->sprite;
        // A slot without a sprite gives an empty name, so a comparison fails instead of reading
        // through null.
        return s ? s->name() : "";
    }
    static std::string CountOf(GameObject* slot) { return Part(slot, 2)->gameObject()->GetComponent<engine::Text>()->text; }
    // badge is the child index, 4 for a skill or 5 for a grade; the text sits one level further
    // down as the badge's first child.
    static engine::Text* BadgeText(GameObject* slot, int badge) {
        return Part(slot, badge)->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    }
    static engine::Color Glow(GameObject* slot) { return Part(slot, 6)->gameObject()->GetComponent<engine::Image>()->color; }

    // A unit template with a portrait and a grade, and the player's record of it.
    void OwnHero(const std::string& key, UnitGradeType grade) {
        // The popup needs both halves of a hero, the template and the saved record, and they are
        // tied together by the same key. If they cannot be found, it logs an error and makes no
        // slot.
        GameObject* templ = GameObject::Create(key);
        templ->SetActive(false);
        templ->AddComponent<HeroInfo>()->heroImg = engine::Sprite::Get("CharImage/" + key);
        templ->AddComponent<HeroAbillity>()->heroTypeGrade = grade;
        legion->unitDB[key] = templ;
        HeroSaveStruct record;
        record.unitStringKey = key;
        record.lv = 1;
        save->heroSaveDataDB.push_back(record);
    }
};

TEST_F(RewardPopupTest, ARecordShowsItsAmountsInTheirOrderAndRevealsQuickly) {
    RewardManager::RewardInfo record;
    record.gold = 1234567;
    record.steel = 3;
    record.gem = 2;
    record.addMastery = 4;
    record.chest[1] = 1;
    record.lvCard[6] = 2;
    record.curAddGold = 500;  // not split in the popup
    rewards->PopupRewardPanel(record);
    EXPECT_TRUE(popup->activeSelf());
    ASSERT_EQ(back->panelStatck.size(), 1u);
    EXPECT_EQ(back->panelStatck[0].panel.get(), popup);

    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 6u);
    // The fields were filled in another order, with steel before gem. The row order is fixed:
    // gold, gem, steel, mastery, chests, level cards. addMastery is drawn with the mastery sprite.
    const std::vector<std::string> icons = {"Sprite/Gold",    "Sprite/Gem",    "Sprite/Steel",
                                            "Sprite/Mastery", "Sprite/Chest2", "Sprite/LvCard7"};
    const std::vector<std::string> counts = {"1234567", "2", "3", "4", "1", "2"};
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(Icon(slots[i]), icons[i]) << i;
        EXPECT_EQ(CountOf(slots[i]), counts[i]) << "the popup writes full numbers: " << i;
        EXPECT_FALSE(slots[i]->activeSelf()) << "made hidden: " << i;
    }
    // At 0.1 s per step, 0.25 s is enough for the first slot but not for the third. The next run
    // brings the clock to 0.85 s, past the opening of the sixth.
    world.RunFor(0.25f);
    EXPECT_TRUE(slots[0]->activeSelf()) << "0.1 s per step";
    EXPECT_FALSE(slots[2]->activeSelf());
    world.RunFor(0.6f);
    EXPECT_TRUE(slots[5]->activeSelf());

    // The next fill replaces the slots.
    rewards->PopupRewardPanel(RewardManager::RewardInfo{});
    // An empty record makes no slots, and the six old ones no longer count.
    EXPECT_TRUE(Slots().empty());
}

TEST_F(RewardPopupTest, HeroAndSkillRewardsGetTheirBadgesOtherKindsNoSlot) {
    OwnHero("OrcKing", UnitGradeType::Epic);
    CardData skill;
    skill.key = "Card900";
    // The reward names the skill by this field and not by its key, which is why the key is a
    // different text here.
    skill.cardname = "Active_OrcKing";
    skill.cardgrade = 3;
    cards.dataArray.push_back(skill);

    // Of the five rewards two get a slot. The item is passed over, while the unknown hero and the
    // unknown card are each logged and skipped without stopping the rest of the list.
    rewards->PopupRewardPanel({Rewards{"Item", "ITEM3", 1, ""}, Rewards{"Skill", "Active_OrcKing", 1, ""},
                               Rewards{"Character", "OrcKing", 1, ""}, Rewards{"Character", "Nobody", 1, ""},
                               Rewards{"Skill", "NoSuchCard", 1, ""}});
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 2u) << "the skill and the owned hero";

    GameObject* card = slots[0];
    EXPECT_TRUE(Part(card, 4)->gameObject()->activeSelf());
    EXPECT_FALSE(Part(card, 5)->gameObject()->activeSelf());
    // Card grade 3 is written as the letter A and is used as the colour index without doubling.
    EXPECT_EQ(BadgeText(card, 4)->text, "A");
    // The glow takes red, green and blue from the grade colour, but its alpha is 0.5 where the
    // list has 1.
    EXPECT_EQ(Glow(card), engine::Color(Colour(3).r, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(CountOf(card), "");

    GameObject* hero = slots[1];
    EXPECT_EQ(Icon(hero), "CharImage/OrcKing");
    EXPECT_TRUE(Part(hero, 5)->gameObject()->activeSelf());
    EXPECT_EQ(BadgeText(hero, 5)->color, Colour(4)) << "a hero's grade colour is at twice its grade";
    EXPECT_EQ(Glow(hero), engine::Color(Colour(4).r, 0.2f, 0.3f, 0.5f));

    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'Nobody' has no saved record or unit template"));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'NoSuchCard' has no card row"));
}

TEST_F(RewardPopupTest, AnEmptyRewardListLeavesThePopupClosed) {
    // The type is written out to choose the overload that takes a list over the one that takes a
    // record. With nothing to show, the popup must not enter the back stack either.
    rewards->PopupRewardPanel(std::vector<Rewards>{});
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(back->panelStatck.empty());
}

TEST_F(RewardPopupTest, ItemGradeBadgesTakeTheirColourAndAnIndexPastTheListNone) {
    // The fourth argument turns on the grade badge. The sixth is the grade, used directly as the
    // colour index here because the last argument is false.
    GameObject* item = rewards->MakeSlot(nullptr, "", &row->transform(), true, false, 2, false);
    EXPECT_EQ(BadgeText(item, 5)->color, Colour(2));
    EXPECT_EQ(Glow(item), engine::Color(Colour(2).r, 0.2f, 0.3f, 0.5f));

    // Leaves indices 0 to 4. Grade 4 with the last argument true is doubled to 8, which was the
    // last valid index of nine colours and now lies past the end.
    items->gradeColorList.resize(5);
    GameObject* myth = rewards->MakeSlot(nullptr, "", &row->transform(), true, false, 4, true);
    // A slot made without a badge keeps the glow of the template, so the check needs no fixed
    // default colour.
    const engine::Color untouched = rewards->MakeSlot(nullptr, "", &row->transform(), false, false, 0, false)
                                        ->transform().GetChild(6)->gameObject()->GetComponent<engine::Image>()->color;
    EXPECT_TRUE(Part(myth, 5)->gameObject()->activeSelf()) << "the badge still shows its grade";
    EXPECT_EQ(Glow(myth), untouched) << "no colour 8: no tint";
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "no colour 8"));
}

// The popup and the icon row share one running reveal. Starting another leaves the remaining slots
// of the first row hidden, even though 2 s would have been plenty for three steps of 0.1 s.
TEST_F(RewardPopupTest, AStartedRevealStopsTheOneBefore) {
    RewardManager::RewardInfo record;
    record.gem = 1;
    record.steel = 2;
    record.mastery = 3;
    rewards->PopupRewardPanel(record);
    world.RunFor(0.25f);
    // Taken before the second reveal starts: the first slot is open by now and the second is not,
    // so the stop falls between them.
    const auto first = Slots();
    GameObject* other = GameObject::Create("OtherRow");
    rewards->curRewardInfo.gem = 5;
    rewards->MakeCurrentRewardIcon(&other->transform(), false);
    world.RunFor(2.0f);
    EXPECT_TRUE(first[0]->activeSelf());
    EXPECT_FALSE(first[1]->activeSelf()) << "the first row's reveal ended";
    EXPECT_FALSE(first[2]->activeSelf());
    EXPECT_TRUE(other->transform().GetChild(0)->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, AGrantShowsTheLevelUpToastOnlyWhenAHeroGainedARunLevel) {
    auto* game = GameObject::Create("game")->AddComponent<ZrGameManager>();
    GameObject* toast = GameObject::Create("ToastLevelUp");
    toast->SetActive(false);
    game->toastLevelUp = toast;
    save->heroSaveDataDB = {HeroSaveStruct{}};
    save->heroSaveDataDB[0].unitStringKey = "Knight";
    save->heroSaveDataDB[0].enhanceGrade = 1;

    struct Case {
        const char* what;
        std::vector<std::string> heroList;
        int heroExp;
        bool wantToast;
    };
    // The order matters, because the save carries over from case to case. The second case leaves
    // Knight 10 experience, so the last reaches 10 + 80 = 90, over the 80 needed. The toast is not
    // hidden between cases, so the one that shows it has to come last.
    const std::vector<Case> cases = {
        {"nothing to grant", {"Knight"}, 0, false},
        {"experience short of a level", {"Knight"}, 10, false},
        {"no hero to receive it", {}, 500, false},
        {"a run level reached", {"Knight"}, 80, true},
    };
    for (const Case& c : cases) {
        save->equippedInfo.heroList = c.heroList;
        const int before = user().heroExp;
        rewards->curRewardInfo.heroExp = c.heroExp;
        rewards->GetReward(false);
        EXPECT_EQ(toast->activeSelf(), c.wantToast) << c.what;
        EXPECT_EQ(user().heroExp, before + c.heroExp) << "the balance takes it in every case: " << c.what;
    }
}

}  // namespace
