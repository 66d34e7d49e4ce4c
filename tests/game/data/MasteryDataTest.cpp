// The shipped card table against the lobby's mastery screen: one job card per group, every
// tree card in a tier the screen has, and an English name for each.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardManager.h"
#include "game/cards/MasteryCheck.h"
#include "game/cards/MasteryControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/MasteryPanelBuilder.h"
#include "tests/game/data/DataChecks.h"
#include "tests/support/World.h"

namespace {

using data_checks::Problems;

// The tree's card groups and the section each fills.
const std::map<std::string, std::string> kSections{
    {"JobCard", "jopCardSlots"},          {"WeaponCard", "weaponCardSlots"},
    {"WeaponStart", "weaponStartSlots"},  {"WeaponMastery", "waponMasterySlots"},
    {"WeaponBasicSelect", "weaponBasicSelectSlots"}, {"WeaponBasic", "weaponBasicSlots"},
    {"ClassCard", "classCardSlots"},
};

// Counts the job cards under "cardgroup2/cardname" and compares the whole map at once, so a
// missing, extra, doubled or misplaced card fails alike. A second Mage row would give
// {"Mage/Mage", 2}, and a Mage card filed under Rogue would add the key "Rogue/Mage".
TEST(MasteryData, EachGroupHasOneJobCardOfItsName) {
    GameData::EnsureLoaded();
    std::map<std::string, int> jobs;
    for (const CardData& row : GameData::Get().card.dataArray) {
        if (row.cardgroup == "JobCard") ++jobs[row.cardgroup2 + "/" + row.cardname];
    }
    const std::map<std::string, int> expected{{"Mage/Mage", 1}, {"Rogue/Rogue", 1}, {"Warrior/Warrior", 1}};
    EXPECT_EQ(jobs, expected);
}

// Builds the real mastery panel from the shipped table, then looks up each tree card's tier by its
// path in the built hierarchy. Problems are collected rather than asserted one by one, so a single
// run lists them all.
TEST(MasteryData, EveryTreeCardNamesATierOfTheScreenAndHasAName) {
    engine::Application::ResetForTests();
    GameData::EnsureLoaded();
    // Stops here if the terms do not load, since otherwise each tree card would be reported as
    // having no name.
    ASSERT_TRUE(engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string()));
    engine::testing::World world;
    auto* save = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    auto* cards = engine::GameObject::Create("CardManager")->AddComponent<CardManager>();
    cards->cardDB = &GameData::Get().card;
    engine::GameObject* panels = engine::GameObject::Create("Panels");
    panels->AddComponent<engine::RectTransform>();
    MasteryPanelBuilder::Build(cards, save, &panels->transform(), &panels->transform());
    engine::Transform& screen = cards->masteryControl->transform();

    Problems problems;
    for (const CardData& row : GameData::Get().card.dataArray) {
        const auto section = kSections.find(row.cardgroup);
        // Rows of other card groups, such as "PlayerCard", have no section in the tree and are
        // skipped.
        if (section == kSections.end()) continue;
        if (!engine::Localization::Has("Name" + row.cardname)) problems.push_back(row.cardname + ": no term Name" + row.cardname);
        // A card with a negative weight still needs its name, checked just above, but no tier is
        // looked up for it.
        if (row.weight < 0) continue;
        for (const char* group : {"Warrior", "Rogue", "Mage"}) {
            // A WeaponCard of weight 2 is looked up as "Warrior/weaponCardSlots/Tier2", then under
            // Rogue and Mage. The card's own cardgroup2 plays no part, so one bad weight can add
            // three problems.
            engine::Transform* tier =
                screen.Find(std::string(group) + "/" + section->second + "/Tier" + std::to_string(row.weight));
            if (!tier || !tier->gameObject()->GetComponent<MasteryCheck>()) {
                problems.push_back(row.cardname + ": " + group + " has no " + section->second + " tier " +
                                   std::to_string(row.weight));
            }
        }
    }
    EXPECT_NO_PROBLEMS(problems);
    // The terms are held statically, outside the world, so they are dropped by hand to keep them
    // from later tests.
    engine::Localization::Clear();
}

}  // namespace
