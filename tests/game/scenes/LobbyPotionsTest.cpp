#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"
#include "game/skills/Potion.h"
#include "game/skills/PotionManager.h"
#include "tests/game/scenes/LobbyFixture.h"

// The potion row of the battle layout on the shipped data: one button per kind, each making
// a potion of its kind that has its card row, bound at the battle start to the saved counts.
namespace {

class LobbyPotions : public LobbyTest {
protected:
    static int& Held(PotionType kind) {
        return SaveManager::instance->equippedInfo.potionCountList[static_cast<size_t>(kind)];
    }
    static std::string PathOf(PotionType kind) {
        return "Canvas/Panels/PanelPlay/Potions/" + engine::EnumToString(kind);
    }

    // The grades of the player's placed skeleton squads.
    static std::vector<int> SkeletonGrades() {
        std::vector<int> grades;
        for (const auto& [idx, root] : LegionManager::instance->curRocateHeroPlayer) {
            const UnitSet* squad = root ? root->GetComponent<UnitSet>() : nullptr;
            if (!squad) continue;
            if (squad->cur.unitKey == "SummonArcher" || squad->cur.unitKey == "SummonSkeletonSword") {
                grades.push_back(squad->cur.grade);
            }
        }
        std::sort(grades.begin(), grades.end());
        return grades;
    }
};

// Each of the kinds from PotionCastleHP to PotionDemon has its button in the row, named after
// it, with three icon images, a slider and a count; its template makes a potion named after
// the kind (the demon potion's class is PotionDevil), and the card table has the kind's row.
TEST_F(LobbyPotions, EveryPotionButtonMakesItsKindsPotionWithACardRow) {
    WaitForLoadedLobby();
    const PotionManager* manager = PotionManager::instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->activeBtnList.size(), 6u);
    for (size_t i = 0; i < manager->activeBtnList.size(); ++i) {
        const PotionManager::PotionInfo& info = manager->activeBtnList[i];
        const std::string name = engine::EnumToString(info.potionType);
        SCOPED_TRACE(name);
        EXPECT_EQ(static_cast<size_t>(info.potionType), i);
        ASSERT_TRUE(info.activeBtn);
        EXPECT_EQ(info.activeBtn->gameObject()->name, name);
        const engine::Transform* row = info.activeBtn->transform().parent();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject()->name, "Potions");
        ASSERT_NE(row->parent(), nullptr);
        EXPECT_EQ(row->parent()->gameObject()->name, "PanelPlay");
        ASSERT_GT(info.activeBtn->transform().childCount(), 0);
        EXPECT_GE(info.activeBtn->transform().GetChild(0)->gameObject()->GetComponentsInChildren<engine::Image>(true).size(),
                  3u);
        EXPECT_TRUE(info.activeSlider);
        EXPECT_TRUE(info.count);
        EXPECT_NE(CardManager::instance->GetCardData(name), nullptr) << "the kind's card row";
        EXPECT_NE(CardManager::instance->GetImage(name), nullptr) << "the kind's picture";
        ASSERT_NE(info.activeObject, nullptr);
        engine::GameObject* made = engine::Instantiate(info.activeObject);
        const Potion* potion = made ? made->GetComponent<Potion>() : nullptr;
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->skillName, name);
        engine::DestroyImmediate(made);
    }
    EXPECT_EQ(world.log().Failures(), 0);
}

// The battle start binds the row to the saved counts: held kinds show their counts, the
// others are hidden. The skeleton potion, with upgrades worth the own squad units + 4,
// raises 7 grades: two squads of 3 and one of 1.
TEST_F(LobbyPotions, TheBattleStartBindsTheRowAndTheSkeletonPotionRaisesItsSquads) {
    WaitForLoadedLobby();
    Held(PotionType::PotionCastleHP) = 2;
    Held(PotionType::PotionSkeleton) = 1;
    StartBattle();
    world.RunFor(0.1f);
    for (const PotionManager::PotionInfo& info : PotionManager::instance->activeBtnList) {
        const bool held = info.potionType == PotionType::PotionCastleHP || info.potionType == PotionType::PotionSkeleton;
        EXPECT_EQ(info.activeBtn->gameObject()->activeInHierarchy(), held) << engine::EnumToString(info.potionType);
    }
    EXPECT_EQ(Object(PathOf(PotionType::PotionCastleHP) + "/Count")->GetComponent<engine::Text>()->text, "2");
    ASSERT_TRUE(SkeletonGrades().empty());

    int own = 0;
    for (const auto& unit : CharactorManager::instance->playerHeroList) {
        if (!unit || !unit->heroStateControl || unit->heroStateControl->isDying || unit->isItemSummon) continue;
        if (unit->unitSlotType != "UNIT" || std::count(unit->trube.begin(), unit->trube.end(), "Summon") > 0) continue;
        ++own;
    }
    std::vector<int>& levels = *SaveManager::instance->unitUpgrade.upgradeList;
    std::fill(levels.begin(), levels.end(), 1);
    levels[0] = 1 + own + 4;

    Click(PathOf(PotionType::PotionSkeleton));
    world.RunFor(1.0f);
    EXPECT_EQ(Held(PotionType::PotionSkeleton), 0);
    EXPECT_EQ(SkeletonGrades(), (std::vector<int>{1, 3, 3}));
    EXPECT_FALSE(engine::GameObject::Find(PathOf(PotionType::PotionSkeleton))) << "none left: hidden";
}

}  // namespace
