#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/MasteryCheck.h"
#include "game/cards/MasteryControl.h"
#include "game/cards/MasteryGroup.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "game/scenes/CardPopupBuilder.h"
#include "game/scenes/MasteryPanelBuilder.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PanelBase.h"
#include "tests/support/World.h"

// The lobby's mastery screen and card detail popup, built as the lobby builds them, over a
// card table of a few tree rows of the test's own:
//   jobs        Warrior, Rogue, Mage
//   Warrior     weapon cards Wall (tier 0) and Drill (tier 1), Stray (tier 5: no such tier);
//               weapon starts Sword and Axe (one tier, exclusive)
//   Sword       weapon mastery SwordArt; basic select Guard (combat type "Guard")
//   Axe         weapon mastery AxeArt
//   Guard       basic GuardDrill; class cards GuardClass and Unused (weight -1)
//   Rogue       weapon card Purse
// and a level card Boost that the level-card pick stores in the same list.
class MasteryFixture : public ::testing::Test {
protected:
    engine::testing::World world;
    Card table;
    SaveManager* save = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    CardManager* cards = engine::GameObject::Create("CardManager")->AddComponent<CardManager>();
    BackBtnManager* back = engine::GameObject::Create("BackBtnManager")->AddComponent<BackBtnManager>();
    engine::Transform* canvas = nullptr;
    engine::Transform* home = nullptr;
    PanelBase* panel = nullptr;
    MasteryControl* control = nullptr;

    void SetUp() override {
        Row("Warrior", "JobCard", "Warrior", "");
        Row("Rogue", "JobCard", "Rogue", "");
        Row("Mage", "JobCard", "Mage", "");
        Row("Wall", "WeaponCard", "", "Warrior", 0);
        Row("Drill", "WeaponCard", "", "Warrior", 1);
        Row("Stray", "WeaponCard", "", "Warrior", 5);
        Row("Sword", "WeaponStart", "Sword", "Warrior");
        Row("Axe", "WeaponStart", "Axe", "Warrior");
        Row("SwordArt", "WeaponMastery", "Sword", "Sword");
        Row("AxeArt", "WeaponMastery", "Axe", "Axe");
        Row("Guard", "WeaponBasicSelect", "Guard", "Sword");
        Row("GuardDrill", "WeaponBasic", "Guard", "");
        Row("GuardClass", "ClassCard", "Guard", "");
        Row("Unused", "ClassCard", "Guard", "", -1);
        Row("Purse", "WeaponCard", "", "Rogue", 0);
        Row("Boost", "SelectCardPerLv", "", "");
        cards->cardDB = &table;

        engine::GameObject* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        canvas = &root->transform();
        engine::GameObject* panels = engine::GameObject::Create("Panels", canvas);
        panels->AddComponent<engine::RectTransform>();
        engine::GameObject* homeObject = engine::GameObject::Create("PanelBasic", &panels->transform());
        homeObject->AddComponent<engine::RectTransform>();
        home = &homeObject->transform();
        CardPopupBuilder::Build(cards, canvas);
        MasteryPanelBuilder::Build(cards, save, &panels->transform(), home);
        control = cards->masteryControl.get();
        panel = control->gameObject()->GetComponent<PanelBase>();
        save->userDataPlayer.gem = 500;
        world.Step();
    }

    void Row(const std::string& name, const std::string& group, const std::string& group2, const std::string& group3,
             int weight = 0) {
        CardData row;
        row.key = "Card" + std::to_string(100 + table.Count());
        row.cardname = name;
        row.cardgroup = group;
        row.cardgroup2 = group2;
        row.cardgroup3 = group3;
        row.weight = weight;
        row.isname = true;
        table.dataArray.push_back(row);
    }

    std::vector<CardInfo>& held() { return save->equippedInfo.masteryCardList; }
    int Level(const std::string& name) const { return cards->GetMasteryInfo(name).cardLv; }

    // Opens the screen (or rebuilds it when it is open) and lets the old slots go.
    void OpenScreen() {
        if (panel->gameObject()->activeSelf()) control->AfterClear();
        else panel->Open();
        world.Step();
    }

    MasteryGroup* Group(const std::string& name) const {
        engine::Transform* t = control->transform().Find(name);
        return t ? t->gameObject()->GetComponent<MasteryGroup>() : nullptr;
    }
    engine::GameObject* Section(const std::string& group, const std::string& section) const {
        engine::Transform* t = control->transform().Find(group + "/" + section);
        return t ? t->gameObject() : nullptr;
    }
    MasteryCheck* Tier(const std::string& group, const std::string& section, int tier) const {
        engine::Transform* t = control->transform().Find(group + "/" + section + "/Tier" + std::to_string(tier));
        return t ? t->gameObject()->GetComponent<MasteryCheck>() : nullptr;
    }
    // The live slot of that card in the tier (one that is not being destroyed), or null.
    engine::GameObject* Slot(const std::string& group, const std::string& section, int tier,
                             const std::string& card) const {
        MasteryCheck* check = Tier(group, section, tier);
        if (!check) return nullptr;
        engine::Transform& t = check->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject* go = t.GetChild(i)->gameObject();
            if (go->name == card && !go->IsDestroyPending()) return go;
        }
        return nullptr;
    }
    std::string Label(engine::GameObject* slot) const {
        return slot ? slot->transform().GetChild(2)->gameObject()->GetComponent<engine::Text>()->text : "no slot";
    }
    float IconAlpha(engine::GameObject* slot) const {
        return slot->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()->color.a;
    }
    // Taps a slot of the tree, as the player does to open its popup.
    void TapSlot(engine::GameObject* slot) {
        ASSERT_NE(slot, nullptr);
        slot->GetComponent<engine::Button>()->onClick.Invoke();
    }

    engine::GameObject* Popup() const { return cards->cardPanel.get(); }
    engine::GameObject* MinusBtn() const { return cards->masteryBtn->transform().GetChild(0)->gameObject(); }
    engine::GameObject* PlusBtn() const { return cards->masteryBtn->transform().GetChild(1)->gameObject(); }
    void Press(engine::GameObject* button) {
        button->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
    // The groups shown now, as "WRM" letters.
    std::string ShownGroups() const {
        std::string s;
        s += Group("Warrior")->gameObject()->activeSelf() ? "W" : "-";
        s += Group("Rogue")->gameObject()->activeSelf() ? "R" : "-";
        s += Group("Mage")->gameObject()->activeSelf() ? "M" : "-";
        return s;
    }
};
