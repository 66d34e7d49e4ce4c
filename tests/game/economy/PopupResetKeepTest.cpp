// The run-over popup's new run: which owned items survive, and the keep-item choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupReset.h"
#include "tests/game/roster/ResetFixture.h"

using engine::GameObject;

namespace {

// Builds the popup by hand with just the texts, roots, button and slot template that the tests
// read or press. Owned items, cards and the user record come through ResetFixture.
class PopupResetKeep : public ResetFixture {
protected:
    PopupReset* popup = nullptr;
    GameObject* select = nullptr;
    GameObject* unchosen = nullptr;
    GameObject* chosen = nullptr;
    engine::Button* confirm = nullptr;

    void SetUp() override {
        ResetFixture::SetUp();
        // Only ITEM3 has a name term, so its slot reads "Crown" while the others fall back to
        // their keys. That lets the tests tell a displayed name from an item key.
        engine::Localization::SetTerms(
            {{"ItemDesc0", "Keep {0} items"}, {"ItemDesc3", "Chosen {0}"}, {"EquipQuality", "Lv."}, {"ITEM3", "Crown"}});
        GameObject* root = GameObject::Create("PopupReset");
        popup = root->AddComponent<PopupReset>();
        select = GameObject::Create("PopupItemSelect");
        // Starts hidden, so that an active panel later shows that the popup asked its question.
        select->SetActive(false);
        popup->popupItemSelect = select;
        popup->textMain = GameObject::Create("Text", &select->transform())->AddComponent<engine::Text>();
        // A slot is listed under one of these two roots, and the tests read the choice from which
        // root holds it.
        unchosen = GameObject::Create("Unchosen", &select->transform());
        chosen = GameObject::Create("Chosen", &select->transform());
        popup->popupItemRoot = unchosen;
        popup->popupItemRootSelected = chosen;
        popup->selectText = GameObject::Create("Count", &select->transform())->AddComponent<engine::Text>();
        GameObject* btn = GameObject::Create("BtnConfirm", &select->transform());
        confirm = btn->AddComponent<engine::Button>();
        popup->equipBtn = btn;
        // The order of the children matters: 0 is the frame with its picture, 1 the name, 2 the
        // level and 3 the marker. The tests reach them with GetChild by these numbers. The slot is
        // made inactive, so the check that listed slots are active shows that the popup turned
        // them on.
        popup->popupItemSlot = engine::Template("ItemSlot", [](engine::Transform* parent) {
            GameObject* slot = GameObject::Create("ItemSlot", parent);
            slot->SetActive(false);
            GameObject* frame = GameObject::Create("Frame", &slot->transform());
            frame->AddComponent<engine::Image>();
            GameObject::Create("Picture", &frame->transform())->AddComponent<engine::Image>();
            GameObject::Create("Name", &slot->transform())->AddComponent<engine::Text>();
            GameObject::Create("Level", &slot->transform())->AddComponent<engine::Text>();
            GameObject::Create("Marker", &slot->transform());
            slot->AddComponent<engine::Button>();
            return slot;
        });
        // One step after the wiring, so the popup is already running with its fields set when a
        // test begins.
        world.Step();
    }
    // The terms are static and would otherwise stay in place for the tests that follow.
    void TearDown() override { engine::Localization::Clear(); }

    // Gives the items ITEM0 up to ITEM(n-1) with equal numbers: OwnAll(4) owns ITEM0 to ITEM3.
    void OwnAll(int n) {
        for (int i = 0; i < n; ++i) Own("ITEM" + std::to_string(i), 2, 1, 1);
    }
    // Slots marked for destruction can still be listed as children, so they are filtered out to
    // keep the indexes and counts right.
    std::vector<GameObject*> Slots(GameObject* root) const {
        std::vector<GameObject*> slots;
        for (engine::Transform* child : root->transform().children()) {
            if (!child->gameObject()->IsDestroyPending()) slots.push_back(child->gameObject());
        }
        return slots;
    }
    // Returns the displayed names, not the item keys: ITEM3 comes back as "Crown".
    std::vector<std::string> Keys(GameObject* root) const {
        std::vector<std::string> keys;
        for (GameObject* slot : Slots(root)) keys.push_back(slot->transform().GetChild(1)->gameObject()->GetComponent<engine::Text>()->text);
        return keys;
    }
    // The step lets the popup finish moving slots between the roots. Callers fetch the slots anew
    // after each tap, since indexes shift and an old pointer may no longer be valid.
    void Tap(GameObject* slot) {
        slot->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
    // An item counts as owned when its level is above 0; an item at level 0 may stay in the table.
    // The keys come in the table's own order.
    std::vector<std::string> OwnedKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, item] : *items->dicItem) {
            if (item.lv > 0) keys.push_back(key);
        }
        return keys;
    }
};

// The allowance is 3 plus WeaponAdd2, cut to a whole number and not below 0: 3 + 1.9 = 4.9 allows
// four, and 3 - 5 = -2 allows none. The popup asks only when more items are owned than that, so
// four owned items ask at 3 but not at 4.
TEST_F(PopupResetKeep, OwnedItemsWithinTheAllowanceSurviveWithoutAQuestion) {
    struct Case {
        const char* what;
        int owned;
        float weaponAdd2;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"nothing owned", 0, 0.0f, false},
        {"as many as the allowance", 3, 0.0f, false},
        {"one more than the allowance", 4, 0.0f, true},
        {"WeaponAdd2 1.9 allows four", 4, 1.9f, false},
        {"a negative allowance keeps nothing", 1, -5.0f, true},
    };
    for (const Case& c : cases) {
        // The cases share one popup and one world, so the items, cards, health and panel are all
        // set again before each.
        items->InitItem();
        OwnAll(c.owned);
        // A value of 0 stands for having no such card at all, not for a card worth 0.
        GlobalCards(c.weaponAdd2 != 0.0f ? std::vector<std::pair<std::string, float>>{{"WeaponAdd2", c.weaponAdd2}}
                                         : std::vector<std::pair<std::string, float>>{});
        // Health 0 makes the reset visible: it becomes 3 once the new run has started and stays 0
        // while the popup waits.
        user().playerHP = 0;
        select->SetActive(false);

        popup->ResetAndStartNew();
        world.Step();

        EXPECT_EQ(select->activeSelf(), c.asks) << c.what;
        EXPECT_EQ(user().playerHP, c.asks ? 0 : 3) << c.what << ": the reset waits for the choice";
        if (!c.asks) {
            EXPECT_EQ(static_cast<int>(OwnedKeys().size()), c.owned) << c.what << ": every owned item kept";
        }
    }
    // These two checks read what the last case left behind, so the negative allowance has to stay
    // at the end of the list.
    EXPECT_EQ(popup->maxSelectItem, 0) << "never below 0";
    EXPECT_TRUE(confirm->interactable) << "keeping nothing can be confirmed at once";
}

// Follows one choice from the listing to the confirm, with four items owned and three allowed.
// Each tap moves a slot, so the indexes below depend on the taps before them.
TEST_F(PopupResetKeep, TheChoiceListsTheOwnedItemsByRarityAndConfirmsAtTheAllowance) {
    OwnAll(4);
    Own("ITEM3", 1, 0, 0);  // no stars: only a damaged save holds one, it is listed all the same
    user().playerHP = 0;
    popup->ResetAndStartNew();
    world.Step();
    ASSERT_TRUE(select->activeSelf());
    EXPECT_EQ(popup->textMain->text, "Keep <color=green>3</color> items");
    // The names show the sorted order, and the object names checked next show the same order by
    // key.
    EXPECT_EQ(Keys(unchosen), (std::vector<std::string>{"ITEM0", "ITEM2", "ITEM1", "Crown"})) << "rarest last";
    std::vector<std::string> names;
    for (GameObject* slot : Slots(unchosen)) names.push_back(slot->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ITEM0", "ITEM2", "ITEM1", "ITEM3"})) << "named after their keys";
    for (GameObject* slot : Slots(unchosen)) {
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_FALSE(slot->transform().GetChild(3)->gameObject()->activeSelf()) << "the marker is hidden";
    }
    // Child 2 is the level text: the "EquipQuality" term "Lv." followed by the 2 that OwnAll gave.
    EXPECT_EQ(Slots(unchosen)[0]->transform().GetChild(2)->gameObject()->GetComponent<engine::Text>()->text, "Lv.2");
    EXPECT_EQ(popup->selectText->text, "Chosen ( 0 / 3 )");
    EXPECT_FALSE(confirm->interactable);

    // The unchosen slots are ITEM0, ITEM2, ITEM1, ITEM3, so index 3 is ITEM3. Index 2 is then
    // ITEM1, and ITEM0 and ITEM2 remain.
    Tap(Slots(unchosen)[3]);
    Tap(Slots(unchosen)[2]);
    // The list keeps the order of the taps, not that of rarity.
    EXPECT_EQ(popup->selectedItemList, (std::vector<std::string>{"ITEM3", "ITEM1"}));
    EXPECT_EQ(Keys(chosen), (std::vector<std::string>{"Crown", "ITEM1"}));
    EXPECT_EQ(Keys(unchosen), (std::vector<std::string>{"ITEM0", "ITEM2"}));
    EXPECT_FALSE(confirm->interactable);
    // Index 1 is now ITEM2, the third choice, which fills the allowance and enables the confirm
    // button.
    Tap(Slots(unchosen)[1]);
    EXPECT_EQ(popup->selectText->text, "Chosen ( 3 / 3 )");
    EXPECT_TRUE(confirm->interactable);

    Tap(Slots(unchosen)[0]);  // the allowance is reached: only the item's information
    EXPECT_EQ(popup->selectedItemList.size(), 3u);
    Tap(Slots(chosen)[0]);  // a chosen tap un-chooses
    EXPECT_EQ(popup->selectedItemList, (std::vector<std::string>{"ITEM1", "ITEM2"}));
    EXPECT_FALSE(confirm->interactable);
    // ITEM3 was un-chosen and now follows ITEM0 among the unchosen. Choosing it again puts it at
    // the end of the list, behind ITEM1 and ITEM2.
    Tap(Slots(unchosen)[1]);
    EXPECT_EQ(popup->selectedItemList, (std::vector<std::string>{"ITEM1", "ITEM2", "ITEM3"}));
    EXPECT_EQ(user().playerHP, 0) << "nothing reset before the confirm";

    confirm->onClick.Invoke();
    world.Step();
    // Only ITEM0, the one item left unchosen, is lost. The health of 3 shows that the new run
    // began with the confirm.
    EXPECT_EQ(OwnedKeys(), (std::vector<std::string>{"ITEM1", "ITEM2", "ITEM3"}));
    EXPECT_EQ(user().playerHP, 3);
    EXPECT_FALSE(select->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
