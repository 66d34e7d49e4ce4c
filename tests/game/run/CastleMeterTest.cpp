/*
 * Checks which castle decorations show at a level, how the damage meter turns hits into rows, and
 * what a hit on a castle block does. The first test builds a castle by hand; the others use the
 * loaded lobby, where panel, manager, castle and audio are already connected. A hit enters the
 * manager's totals through AddDamage, and the panel redraws its rows from those totals at most
 * every half second, unless a resize forces it. The meter tests therefore move time between hits
 * and read the result back from the row objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/SaveManager.h"
#include "game/run/CasleBlock.h"
#include "game/run/Castle.h"
#include "game/run/MeterManager.h"
#include "game/run/PanelMeter.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "tests/game/scenes/LobbyFixture.h"
#include "tests/support/World.h"

namespace {

using engine::BigInteger;
using engine::GameObject;

// Which of the objects show, as a string of their names.
std::string Shown(const std::vector<GameObject*>& objects) {
    // Names follow the order of the list passed in, not the order of activation, so one string
    // comparison covers the whole set.
    std::string s;
    for (const GameObject* o : objects) {
        if (o->activeSelf()) s += o->name;
    }
    return s;
}

TEST(Castle, ReachedLevelsShowTheirObjectsAndEveryReachedDisableListHidesItsObjects) {
    engine::testing::World world;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    GameObject* d = GameObject::Create("d");
    const std::vector<GameObject*> all{a, b, c, d};
    GameObject* host = GameObject::Create("Castle");
    // The host stays off while the castle is set up, so that the castle first starts with its list
    // and level in place.
    host->SetActive(false);
    auto* castle = host->AddComponent<Castle>();
    // Level 1 disables a, which level 0 shows and level 2 shows again; each entry first hides
    // its own objects, so an unreached later entry hides what an earlier one showed.
    castle->ListCastleObj = {{0, {a, b}, {}}, {1, {c}, {a}}, {2, {d, a}, {}}};
    castle->castleLv = 1;
    host->SetActive(true);
    world.Step();
    EXPECT_EQ(Shown(all), "bc") << "applied when the castle starts";

    struct Case {
        int lv;
        const char* shown;
    };
    // Level 0 shows only b, because the unreached entry 2 also lists a and hides it. At level 2 a
    // stays off although entry 2 lists it: the disable list of the reached entry 1 wins. Level 7
    // lies past the last entry and looks like 2. The closing -1 checks that going down clears what
    // the higher levels had shown.
    for (const Case k : {Case{-1, ""}, Case{0, "b"}, Case{1, "bc"}, Case{2, "bcd"}, Case{7, "bcd"}, Case{-1, ""}}) {
        castle->castleLv = k.lv;
        castle->ActivateObjectsBasedOnLevel();
        EXPECT_EQ(Shown(all), k.shown) << "castle level " << k.lv;
    }
}

// The lobby with its save loaded, the battle layout shown and the meter started, with no
// battle running so only the test's hits count.
class MeterTest : public LobbyTest {
protected:
    MeterManager* meter = nullptr;
    PanelMeter* panel = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(WaitForLoadedLobby());
        meter = MeterManager::instance.get();
        ASSERT_NE(meter, nullptr);
        panel = meter->playerMeter.get();
        ASSERT_NE(panel, nullptr);
        // The meter sits in the play layout, and a panel under an inactive parent would not be
        // active in the hierarchy.
        PanelObject(PanelController::PanelPlay)->SetActive(true);
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
        // The tests count on their first hit being drawn at once, so the wait after this call must
        // stay longer than half a second.
        meter->StartPlay();
        world.RunFor(0.6f);  // past the refresh throttle
    }

    // A copy of what one row showed at the time of reading. The texts do not change with later
    // refreshes, while obj tells whether a later row is the same object.
    struct Row {
        GameObject* obj;
        std::string term;
        std::string damage;
        std::string percent;
        float bar;
        bool operator==(const Row&) const = default;
    };

    // The rows the panel shows, top first.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        engine::Transform* list = panel->slotPanel.get();
        for (int i = 0; i < list->childCount(); ++i) {
            GameObject* row = list->GetChild(i)->gameObject();
            // An object marked for destruction can still be a child of the list until the frame is
            // over, so rows just removed have to be skipped by hand.
            if (row->IsDestroyPending() || !row->activeSelf()) continue;
            // A live row needs children called Name, Damage, Percent and Bar with the components
            // read here. Only the Localize on Name may be absent; the term is then empty.
            auto text = [&](const char* name) { return row->transform().Find(name)->GetComponent<engine::Text>()->text; };
            const auto* binding = row->transform().Find("Name")->GetComponent<engine::Localize>();
            rows.push_back({row, binding ? binding->Term() : "", text("Damage"), text("Percent"),
                            row->transform().Find("Bar")->GetComponent<engine::Image>()->fillAmount});
        }
        return rows;
    }
    // One string per row, so a single comparison checks order, totals and percents together.
    std::vector<std::string> Terms() const {
        std::vector<std::string> terms;
        for (const Row& r : Rows()) terms.push_back(r.term + " " + r.damage + " " + r.percent);
        return terms;
    }
};

TEST_F(MeterTest, ANameGetsOneRowThatLaterRefreshesUpdateAtMostEveryHalfSecond) {
    meter->AddDamage("Archer", BigInteger(1200));
    ASSERT_EQ(Rows().size(), 1u);
    const Row first = Rows()[0];
    EXPECT_EQ(first.term, "NameUnitArcher0") << "a unit-type row is named after the type's current unit";
    EXPECT_EQ(first.damage, "1,200");
    EXPECT_EQ(first.percent, "100%");
    EXPECT_FALSE(first.obj->transform().GetChild(0)->gameObject()->activeSelf());

    // This hit comes 0.3 seconds after the refresh and changes only the total. Another 0.3 makes
    // 0.6, and the Hunter hit then redraws both rows, so a hit held back by the throttle does not
    // start the wait again.
    world.RunFor(0.3f);
    meter->AddDamage("Archer", BigInteger(600));
    EXPECT_EQ(Rows()[0].damage, "1,200") << "within half a second the panel waits";
    EXPECT_EQ(meter->dicDamagePlayer.at("Archer"), BigInteger(1800)) << "the total does not";

    world.RunFor(0.3f);
    meter->AddDamage("Hunter", BigInteger(1800));
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].obj, first.obj) << "the name keeps its row";
    EXPECT_EQ(Terms(), (std::vector<std::string>{"NameUnitArcher0 1,800 50%", "Hunter 1,800 50%"}))
        << "equal totals keep the order of their first hit";
    EXPECT_EQ(rows[1].obj->transform().Find("Name")->GetComponent<engine::Text>()->text, "Hunter")
        << "another unit's row shows its name's term";
    EXPECT_FLOAT_EQ(rows[1].bar, 0.5f);

    world.RunFor(0.6f);
    // The sum is now 3601. Hunter's 1801 is 50.01 percent and Archer's 1800 is 49.99, which are
    // cut to 50 and 49, so the shown percents need not add up to 100.
    meter->AddDamage("Hunter", BigInteger(1));
    EXPECT_EQ(Terms(), (std::vector<std::string>{"Hunter 1,801 50%", "NameUnitArcher0 1,800 49%"}))
        << "largest first, percents cut";
}

// The sort moves names between the kept rows: each keeps room for the longest name, so a
// refresh that reorders them writes every name into room it already has.
TEST_F(MeterTest, EveryKeptRowHasRoomForTheLongestNameWhateverTheOrder) {
    // At 28 characters the name is longer than the inline buffer of the common std::string
    // implementations, so the capacity check below cannot pass on that buffer alone.
    const std::string longName = "AUnitWithAVeryLongNameIndeed";
    meter->AddDamage("Sword", BigInteger(30));
    // Held back by the throttle, as it follows the first hit at once. The later hit brings this
    // name to 110, ahead of Sword's 30.
    meter->AddDamage(longName, BigInteger(10));
    world.RunFor(0.6f);
    meter->AddDamage(longName, BigInteger(100));  // the long name goes first now
    ASSERT_EQ(panel->SortedRows().size(), 2u);
    EXPECT_EQ(panel->SortedRows()[0].unit, longName);
    for (const PanelMeter::sortItem& row : panel->SortedRows()) {
        EXPECT_GE(row.unit.capacity(), longName.size()) << row.unit;
    }
}

TEST_F(MeterTest, ResizingRefreshesAtOnceAndShrinkingScrollsToTheBottom) {
    meter->AddDamage("Sword", BigInteger(10));
    // Still inside the half second, so the 15 expected below can only have been drawn by SizeUp.
    world.RunFor(0.1f);
    meter->AddDamage("Sword", BigInteger(5));
    panel->SizeUp();
    EXPECT_TRUE(panel->isBig);
    EXPECT_EQ(panel->sizePanel->sizeDelta, engine::Vector2(260, 450));
    EXPECT_TRUE(panel->smallBtn->activeSelf());
    EXPECT_FALSE(panel->upBtn->activeSelf());
    EXPECT_EQ(Rows()[0].damage, "15") << "no throttle on a resize";

    meter->AddDamage("Sword", BigInteger(5));
    // Scrolled to the top first, so that the 0 at the end proves SizeSmall moved it.
    panel->scroll->SetVerticalNormalizedPosition(1.0f);
    panel->SizeSmall();
    EXPECT_FALSE(panel->isBig);
    EXPECT_EQ(panel->sizePanel->sizeDelta, engine::Vector2(260, 250));
    EXPECT_TRUE(panel->upBtn->activeSelf());
    EXPECT_FALSE(panel->smallBtn->activeSelf());
    EXPECT_EQ(Rows()[0].damage, "20");
    EXPECT_FLOAT_EQ(panel->scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(MeterTest, NothingDealtShowsZeroPercentAndAnEmptyBar) {
    meter->AddDamage("Mage", BigInteger(0));
    meter->AddDamage("Shield", BigInteger(0));
    // The resize draws both rows without waiting. All totals are 0 here, so a share worked out as
    // part over sum would divide 0 by 0.
    panel->SizeUp();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const Row& r : rows) {
        EXPECT_EQ(r.percent, "0%") << r.term;
        EXPECT_FLOAT_EQ(r.bar, 0.0f) << r.term;
    }
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(MeterTest, AHiddenPanelSkipsItsRefreshesAndOpeningRefreshesOnlyPastTheThrottle) {
    panel->HidePanel();
    meter->AddDamage("Rogue", BigInteger(3));  // the stamp moves though nothing is built
    // Rows looks at each row's own active flag, not the panel's, so an empty result means that no
    // row was built.
    EXPECT_TRUE(Rows().empty());
    panel->Open();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Rows().empty()) << "opened within half a second of the last stamp";
    // The total of 3 was kept while the panel was hidden. Once the wait is over, Open builds the
    // row from it without a new hit.
    world.RunFor(0.6f);
    panel->Open();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].term, "Rogue");
}

TEST_F(MeterTest, ClearingEmptiesTotalsAndRowsAndTheRunOverPopupClosesThePanel) {
    meter->AddDamage("Archer", BigInteger(4));
    ASSERT_EQ(Rows().size(), 1u);
    panel->InitMeter();
    EXPECT_TRUE(meter->dicDamagePlayer.empty());
    EXPECT_TRUE(panel->dicPanel.empty());
    EXPECT_TRUE(Rows().empty());
    // The pointer must still lead to the manager's map after clearing; with a map of its own the
    // panel would miss later hits.
    EXPECT_EQ(panel->dic, &meter->dicDamagePlayer) << "the panel shows the manager's own totals";

    ZrGameManager::instance->resetPanel->Open();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MeterTest, AHitOnACastleBlockPlaysItsSoundAndTakesItsDamageOffTheCastle) {
    GameObject* block = GameObject::Find("Battlefield/PlayerCastle/CastleBlock0");
    ASSERT_NE(block, nullptr);
    auto* part = block->GetComponent<CasleBlock>();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->isPlayer);
    PlayerInfoUpdater* castle = ZrGameManager::instance->castleUpdater.get();
    ASSERT_NE(castle, nullptr);
    // Clips are compared by pointer, and isPlaying is asked as well because a source that has
    // stopped may still hold its clip.
    auto playing = [](const engine::AudioClip* clip) {
        for (const auto& source : AudioManager::instance->audioSourceEffectMiddleList) {
            if (source && source->isPlaying() && source->clip == clip) return true;
        }
        return false;
    };
    const engine::AudioClip* sound = engine::AudioClip::Define("CastleMeterTest.Hit", 1.0f);
    struct Case {
        const engine::AudioClip* sound;
        float damage;
    };
    // The silent case has to come first: after the other one the clip may still be playing, and
    // the check for silence would fail.
    for (const Case c : {Case{nullptr, 1.0f}, Case{sound, 3.0f}}) {
        part->sound = c.sound;
        // Read again for each case, so the losses of 1 and 3 are measured separately.
        const BigInteger before = castle->curPlayerCastleHP;
        part->GetDamage(c.damage);
        EXPECT_EQ(before - castle->curPlayerCastleHP, BigInteger(static_cast<int>(c.damage)));
        EXPECT_EQ(playing(sound), c.sound != nullptr);
    }
}

TEST_F(MeterTest, TheLobbyCastleShowsTheDecorationOfItsLevel) {
    ASSERT_NE(Castle::instance.get(), nullptr);
    EXPECT_EQ(Castle::instance->castleLv, 1);
    engine::Transform& decoration = Castle::instance->transform();
    auto shown = [&](const char* name) {
        engine::Transform* part = decoration.Find(std::string("Decoration/") + name);
        // An ASSERT cannot be used in a lambda that returns a value. A missing part is reported
        // here and then counts as not shown.
        EXPECT_NE(part, nullptr) << name;
        return part && part->gameObject()->activeSelf();
    };
    EXPECT_TRUE(shown("RoofPlain"));
    EXPECT_TRUE(shown("Banner0"));
    EXPECT_FALSE(shown("Tower0"));
    EXPECT_FALSE(shown("RoofGold"));
    // The level is set before the call, which works from the castleLv it finds.
    Castle::instance->castleLv = 2;
    Castle::instance->ActivateObjectsBasedOnLevel();
    EXPECT_TRUE(shown("Tower0"));
    EXPECT_TRUE(shown("RoofGold"));
    EXPECT_FALSE(shown("RoofPlain")) << "the gilded roof takes the plain one's place";
}

}  // namespace
