#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/DragManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/StageManager.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/DragManagerBuilder.h"
#include "tests/game/scenes/LobbyFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The lobby's board with a returning player's army on it, worked through the pointer as a
// player's finger would: screen points come from the battlefield camera.
class DragTest : public LobbyTest {
protected:
    LegionManager* legion = nullptr;
    SaveManager* save = nullptr;
    GridIndexer* grid = nullptr;
    DragManager* drag = nullptr;
    engine::Camera* cam = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(world.RunUntil([] { return ZrGameManager::instance && StageManager::instance; }));
        world.RunFor(0.6f);
        legion = LegionManager::instance.get();
        save = SaveManager::instance.get();
        grid = GridIndexer::instance.get();
        drag = DragManager::Instance();
        ASSERT_TRUE(legion && save && grid && drag);
        cam = drag->mainCamera.get();
        ASSERT_NE(cam, nullptr);
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            r.enhanceGrade = 0;
            r.isGenerated = false;
            r.rocateIdx = 0;
        }
        // The hero (slot type ALL) on cell 7, a sword squad (MELEE) on cell 27.
        Record("NormalHuman1") = {1, 7};
        Record("UnitSword0") = {1, 27};
        legion->GenerateCharactorHeroData();
        world.Step();
    }

    struct Placement {
        int grade;
        int cell;
    };
    struct RecordRef {
        HeroSaveStruct* r;
        void operator=(Placement p) const {
            r->lv = std::max(r->lv, 1);
            r->enhanceGrade = p.grade;
            r->rocateIdx = p.cell;
            r->isGenerated = true;
        }
    };
    RecordRef Record(const std::string& key) {
        for (HeroSaveStruct& r : save->heroSaveDataDB) {
            if (r.unitStringKey == key) return {&r};
        }
        ADD_FAILURE() << "no record " << key;
        return {&save->heroSaveDataDB.front()};
    }
    int SavedCell(const std::string& key) {
        for (const HeroSaveStruct& r : save->heroSaveDataDB) {
            if (r.unitStringKey == key) return r.rocateIdx;
        }
        return -1;
    }

    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    GridSlot* Cell(int idx) const {
        GridSlot* cell = grid->CellByNumber(idx);
        EXPECT_NE(cell, nullptr) << "cell " << idx;
        return cell;
    }
    Vector2 CellPoint(int idx) const { return ScreenOf(Cell(idx)->pos); }
    // A point of the board with nothing of the interface over it.
    Vector2 Clear(Vector2 p) const {
        engine::EventSystem* events = engine::EventSystem::current();
        EXPECT_TRUE(events && events->RaycastAll(p).empty()) << "the interface covers " << p.x << "," << p.y;
        return p;
    }

    // The squad of a unit key on the board, or null.
    UnitSet* Squad(const std::string& key) const {
        for (const auto& [number, root] : legion->curRocateHeroPlayer) {
            if (!root || root->IsDestroyPending()) continue;
            auto* set = root->GetComponent<UnitSet>();
            if (set && set->cur.unitKey == key) return set;
        }
        return nullptr;
    }
    int CellOf(const std::string& key) const {
        const UnitSet* set = Squad(key);
        return set && set->centerGrid ? set->centerGrid->idx : -1;
    }

    void Press(Vector2 p) {
        engine::Input::SimulatePointer(p, true);
        world.Step();
    }
    void Move(Vector2 p) {
        engine::Input::SimulatePointer(p, true);
        world.Step();
    }
    void Release(Vector2 p) {
        engine::Input::SimulatePointer(p, false);
        world.Step();
    }
    // Press at the first point, pass over the others a frame each, release at the last.
    void DragAlong(const std::vector<Vector2>& path) {
        Press(path.front());
        for (size_t i = 1; i < path.size(); ++i) Move(path[i]);
        Release(path.back());
    }
    void Tap(Vector2 p) {
        engine::Input::SimulateClick(p);
        world.Step();
    }

    void SetState(ZrGameManager::GAME_STATE state) { ZrGameManager::instance->gameState = state; }
    bool MarkerShown(int idx) const {
        GridSlot* cell = Cell(idx);
        return cell->transform().childCount() > 0 && cell->transform().GetChild(0)->gameObject()->activeSelf();
    }
};

// A pan moves the camera's target by the pointer's viewport move times the drag speed,
// against the move (the ground follows the finger), within the limits; its height never
// changes. The camera eases a fraction min(1, 7 dt) of the way each frame.
TEST_F(DragTest, APanOnEmptyGroundMovesTheTargetAgainstThePointerWithinTheLimits) {
    const Vector3 home = drag->oriCameraPos;
    EXPECT_EQ(cam->transform().position(), home);
    const Vector2 start = Clear(Vector2(1750, 630));  // the ground right of the home controls
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    struct Case {
        const char* name;
        Vector2 move;  // in viewport fractions
        float dx;      // the target's expected change
        float dz;
    };
    const float s = DragManagerBuilder::kDragSpeed;
    const Case cases[] = {
        {"right", {0.1f, 0}, -0.1f * s, 0},
        {"up", {0, 0.1f}, 0, -0.1f * s},
        {"left and down", {-0.05f, -0.1f}, 0.05f * s, 0.1f * s},
        {"far right stops at minX", {0.9f, 0}, DragManagerBuilder::kMinX, 0},
        {"far left stops at maxX", {-0.9f, 0}, DragManagerBuilder::kMaxX, 0},
        {"far up stops at minZ", {0, 0.6f}, 0, DragManagerBuilder::kMinZ},
        {"far down stops at maxZ", {0, -0.49f}, 0, DragManagerBuilder::kMaxZ},
    };
    for (const Case& c : cases) {
        drag->targetCamarePos = home;
        cam->transform().SetPosition(home);
        Press(start);
        EXPECT_TRUE(drag->cameraDragging) << c.name;
        const Vector2 to(start.x + c.move.x * w, start.y + c.move.y * h);
        Move(to);
        const Vector3 t = drag->targetCamarePos;
        EXPECT_NEAR(t.x, home.x + c.dx, 0.01f) << c.name;
        EXPECT_NEAR(t.z, home.z + c.dz, 0.01f) << c.name;
        EXPECT_EQ(t.y, home.y) << c.name;
        Release(to);
        EXPECT_FALSE(drag->cameraDragging) << c.name;
        EXPECT_EQ(cam->transform().position().y, home.y) << c.name;
    }

    // The ease: one frame moves 7 / 60 of the way.
    cam->transform().SetPosition(home);
    drag->targetCamarePos = home + Vector3(12, 0, 0);
    world.Step();
    EXPECT_NEAR(cam->transform().position().x, home.x + 12.0f * 7.0f * world.frameTime(), 0.001f);
}

// A focus beyond the pan limits stops at them, keeps the home's height and depth, and holds
// input off until the camera's depth is within 1 of the target's.
TEST_F(DragTest, AFocusBeyondTheLimitsStopsThereAndHoldsInputUntilTheCameraArrives) {
    const Vector3 home = drag->oriCameraPos;
    cam->transform().SetPosition(home + Vector3(0, 0, 6));
    drag->SetFocus(Vector3(1000, 3, 40));
    EXPECT_EQ(drag->targetCamarePos, Vector3(home.x + DragManagerBuilder::kMaxX, home.y, home.z));
    EXPECT_TRUE(drag->isViewTrans);
    drag->SetFocus(Vector3(-1000, 0, 0));
    EXPECT_EQ(drag->targetCamarePos.x, home.x + DragManagerBuilder::kMinX);

    Press(Clear(Vector2(1750, 630)));
    EXPECT_FALSE(drag->cameraDragging) << "no pan while the view moves";
    Release(Vector2(1750, 630));
    ASSERT_TRUE(world.RunUntil([this] { return !drag->isViewTrans; }, 3.0f));
    EXPECT_LT(std::fabs(cam->transform().position().z - home.z), 1.0f);
}

// In play a press never picks a squad: a drag that starts on one pans. While paused a press
// on a squad does nothing at all: no pick, no pan.
TEST_F(DragTest, InPlayAPressOnASquadPansAndWhilePausedItDoesNothing) {
    const Vector2 hero = Clear(CellPoint(7));
    SetState(ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    Press(hero);
    EXPECT_FALSE(drag->target);
    EXPECT_FALSE(drag->tempObj);
    EXPECT_TRUE(drag->cameraDragging);
    Release(hero);

    SetState(ZrGameManager::GAME_STATE::GAME_STATE_PAUSE);
    const Vector3 before = drag->targetCamarePos;
    Press(hero);
    EXPECT_FALSE(drag->target);
    EXPECT_FALSE(drag->tempObj);
    EXPECT_FALSE(drag->cameraDragging);
    Move(Vector2(hero.x + 300, hero.y));
    EXPECT_EQ(drag->targetCamarePos, before);
    Release(Vector2(hero.x + 300, hero.y));
    EXPECT_EQ(CellOf("NormalHuman1"), 7);
    SetState(ZrGameManager::GAME_STATE::GAME_STATE_MENU);
}

// The see-through copy: built from the squad's own recipe as a preview (no cell taken),
// every shape in the drag colour, its box off; the picked squad stays shown. It snaps from
// valid cell to valid cell and stays put over an invalid one.
TEST_F(DragTest, TheDragCopyIsASeeThroughPreviewThatSnapsToValidCells) {
    Press(Clear(CellPoint(27)));
    ASSERT_TRUE(drag->target);
    ASSERT_TRUE(drag->tempObj);
    EXPECT_TRUE(drag->_mouseState);
    EXPECT_TRUE(drag->target->activeSelf());
    engine::GameObject* copy = drag->tempObj.get();
    auto* set = copy->GetComponent<UnitSet>();
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->isPrev);
    EXPECT_EQ(copy->transform().childCount(), Squad("UnitSword0")->transform().childCount());
    for (auto* state : copy->GetComponentsInChildren<HeroStateControl>(true)) EXPECT_TRUE(state->isPrev);
    const auto shapes = copy->GetComponentsInChildren<engine::ShapeRenderer>(true);
    EXPECT_FALSE(shapes.empty());
    for (auto* shape : shapes) EXPECT_EQ(shape->color, drag->prevMat);
    EXPECT_LT(drag->prevMat.a, 1.0f);
    EXPECT_FALSE(copy->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(MarkerShown(17)) << "the free cells' markers show";

    Move(Clear(CellPoint(17)));
    world.Step();
    EXPECT_EQ(copy->transform().position(), Cell(17)->pos);
    EXPECT_EQ(drag->lastGrid.get(), Cell(17)->gameObject());
    EXPECT_FALSE(Cell(17)->rocateUnit) << "the copy takes no cell";
    Move(Clear(CellPoint(7)));  // the hero's cell: refused
    EXPECT_EQ(copy->transform().position(), Cell(17)->pos);
    EXPECT_EQ(drag->lastGrid.get(), Cell(17)->gameObject());
    const engine::Ref<engine::GameObject> kept = copy;
    Release(CellPoint(7));
    EXPECT_FALSE(kept) << "the copy is gone";
    EXPECT_FALSE(MarkerShown(12)) << "the markers hide after the drop";
    EXPECT_EQ(CellOf("UnitSword0"), 17) << "dropped on the last valid cell";
    EXPECT_EQ(CellOf("NormalHuman1"), 7);
    EXPECT_EQ(world.log().Failures(), 0);
}

// Drops: what each slot type may be dropped on, and the saved cell that follows. MELEE
// stays off the castle, ALL may stand there; another squad's cell is refused (the squad goes
// to the last valid cell passed over, or stays); its own cell rebuilds it in place.
TEST_F(DragTest, DropsFollowTheSlotTypeAndTheSavedCellFollowsTheDrop) {
    const int freeCastle = 10005;
    ASSERT_FALSE(Cell(freeCastle)->rocateUnit);
    struct Case {
        const char* name;
        const char* key;
        std::vector<int> path;  // cells passed over after the press, the last one released on
        int expected;           // the squad's cell afterwards
    };
    const Case cases[] = {
        {"MELEE on a free castle cell", "UnitSword0", {freeCastle}, 27},
        {"MELEE onto the hero", "UnitSword0", {7}, 27},
        {"MELEE over a free cell, then onto the hero", "UnitSword0", {17, 7}, 17},
        {"MELEE back on its own cell", "UnitSword0", {17}, 17},
        {"ALL on a free board cell", "NormalHuman1", {22}, 22},
        {"ALL on a free castle cell", "NormalHuman1", {freeCastle}, freeCastle},
    };
    for (const Case& c : cases) {
        const int from = CellOf(c.key);
        const UnitSet* before = Squad(c.key);
        ASSERT_NE(before, nullptr) << c.name;
        const int bodies = before->transform().childCount();
        std::vector<Vector2> path{Clear(CellPoint(from))};
        for (int cell : c.path) path.push_back(Clear(CellPoint(cell)));
        DragAlong(path);
        world.Step();
        EXPECT_EQ(CellOf(c.key), c.expected) << c.name;
        EXPECT_EQ(SavedCell(c.key), c.expected) << c.name;
        ASSERT_NE(Squad(c.key), nullptr) << c.name;
        EXPECT_EQ(Squad(c.key)->transform().childCount(), bodies) << c.name << ": the same bodies";
        EXPECT_FALSE(drag->tempObj) << c.name;
        EXPECT_FALSE(drag->target) << c.name;
    }
    // A squad on the castle cannot be picked up again; the next deployment keeps it there.
    Press(CellPoint(freeCastle));
    EXPECT_FALSE(drag->target);
    Release(CellPoint(freeCastle));
    legion->GenerateCharactorHeroData();
    world.Step();
    EXPECT_EQ(CellOf("NormalHuman1"), freeCastle);
    EXPECT_EQ(SavedCell("NormalHuman1"), freeCastle);
    EXPECT_EQ(CellOf("UnitSword0"), 17);
    EXPECT_EQ(world.log().Failures(), 0);
}

// The drag ends without a drop when the release comes over the interface (the last valid
// cell is taken), when the application's focus changes, or when the squad is deployed anew
// under the finger: the copy goes and no stale squad is moved.
TEST_F(DragTest, InterfaceReleasesFocusChangesAndRedeploysEndTheDrag) {
    // The release over the interface drops on the last valid cell.
    const Vector2 ui = *engine::RectTransform::ScreenCenterOf(Object("Canvas/Tabs/TabSetting"));
    DragAlong({Clear(CellPoint(7)), Clear(CellPoint(22)), ui});
    EXPECT_EQ(CellOf("NormalHuman1"), 22);
    EXPECT_FALSE(drag->tempObj);

    // A focus change ends the drag where the squad stood.
    Press(CellPoint(22));
    Move(CellPoint(12));
    ASSERT_TRUE(drag->tempObj);
    engine::Loop::SendApplicationFocus(false);
    EXPECT_FALSE(drag->_mouseState);
    EXPECT_FALSE(drag->target);
    world.Step();
    EXPECT_FALSE(drag->tempObj);
    Release(CellPoint(12));
    EXPECT_EQ(CellOf("NormalHuman1"), 22);
    EXPECT_EQ(SavedCell("NormalHuman1"), 22);
    engine::Loop::SendApplicationFocus(true);

    // The army deployed again under the drag: nothing is dropped.
    Press(CellPoint(22));
    Move(CellPoint(12));
    ASSERT_TRUE(drag->tempObj);
    legion->GenerateCharactorHeroData();
    world.Step();
    EXPECT_FALSE(drag->_mouseState);
    EXPECT_FALSE(drag->tempObj);
    Move(CellPoint(2));
    Release(CellPoint(2));
    world.Step();
    EXPECT_EQ(CellOf("NormalHuman1"), 22);
    EXPECT_EQ(SavedCell("NormalHuman1"), 22);
    EXPECT_EQ(world.log().Failures(), 0);
}

// The camera heads home when a battle starts and when it ends, and to the squad that a
// bought unit-type step deploys (its x, within the limits).
TEST_F(DragTest, TheCameraGoesHomeForBattlesAndLooksAtABoughtSquad) {
    const Vector3 home = drag->oriCameraPos;
    const Vector3 away = home + Vector3(-10, 0, 6);
    drag->targetCamarePos = away;
    Click("Canvas/Panels/PanelBasic/BtnPlay");
    ASSERT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    EXPECT_EQ(drag->targetCamarePos, home);
    drag->targetCamarePos = away;
    ZrGameManager::instance->ExitMode();
    EXPECT_EQ(drag->targetCamarePos, home);
    ZrGameManager::instance->CloseStagePopupLast();
    world.Step();

    ASSERT_TRUE(UpgradeManager::instance);
    UpgradeManager::instance->Upgrade(UNIYTYPE::SHIELD);
    world.Step();
    const UnitSet* shield = Squad("UnitShield0");
    ASSERT_NE(shield, nullptr);
    const float x = std::clamp(shield->transform().position().x, home.x + DragManagerBuilder::kMinX,
                               home.x + DragManagerBuilder::kMaxX);
    EXPECT_EQ(drag->targetCamarePos, Vector3(x, home.y, home.z));
    EXPECT_NE(x, home.x);
}

// A summon in play waits 0.1 s, then hides the battle's exit and shows the free cells'
// markers; a tap on a taken cell keeps waiting, a tap on a free cell places the unit there.
TEST_F(DragTest, ASummonWaitsForATapOnAFreeCell) {
    Click("Canvas/Panels/PanelBasic/BtnPlay");
    ASSERT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
    ASSERT_TRUE(world.RunUntil([this] { return !drag->isViewTrans; }, 3.0f));
    engine::GameObject* exit = Object("Canvas/Panels/PanelPlay/BtnExit");
    ASSERT_TRUE(exit->activeSelf());

    drag->StartUnitGen("UnitSword1", 1, 1);
    world.Step();
    EXPECT_FALSE(drag->isSelectGridMode);
    EXPECT_FALSE(MarkerShown(17));
    world.RunFor(0.1f);
    EXPECT_TRUE(drag->isSelectGridMode);
    EXPECT_TRUE(MarkerShown(17));
    EXPECT_FALSE(exit->activeSelf());

    Tap(Clear(CellPoint(7)));
    EXPECT_TRUE(drag->isSelectGridMode) << "a taken cell places nothing";
    EXPECT_EQ(Squad("UnitSword1"), nullptr);
    Tap(Clear(CellPoint(17)));
    EXPECT_FALSE(drag->isSelectGridMode);
    EXPECT_EQ(CellOf("UnitSword1"), 17);
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_FALSE(MarkerShown(22));

    // Outside play a summon places nothing.
    SetState(ZrGameManager::GAME_STATE::GAME_STATE_PAUSE);
    drag->StartUnitGen("UnitSword2", 1, 1);
    world.RunFor(0.2f);
    EXPECT_FALSE(drag->isSelectGridMode);
    SetState(ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
}

// The battle's end ends a waiting summon, its delay too: the interface shows again, the
// markers hide, and no unit can be placed in the menu.
TEST_F(DragTest, TheBattleEndEndsTheSummonsWait) {
    for (const float delay : {0.2f, 0.05f}) {
        Click("Canvas/Panels/PanelBasic/BtnPlay");
        ASSERT_EQ(ZrGameManager::instance->gameState, ZrGameManager::GAME_STATE::GAME_STATE_PLAY);
        ASSERT_TRUE(world.RunUntil([this] { return !drag->isViewTrans; }, 3.0f));
        engine::GameObject* exit = Object("Canvas/Panels/PanelPlay/BtnExit");
        drag->StartUnitGen("UnitSword1", 1, 1);
        world.RunFor(delay);
        ZrGameManager::instance->ExitMode();
        ASSERT_TRUE(ZrGameManager::InMenu());
        world.RunFor(0.3f);
        EXPECT_FALSE(drag->isSelectGridMode) << delay;
        EXPECT_TRUE(exit->activeSelf()) << delay;
        EXPECT_FALSE(MarkerShown(17)) << delay;
        EXPECT_TRUE(world.log().Contains("the summon of 'UnitSword1' is dropped")) << delay;
        ZrGameManager::instance->CloseStagePopupLast();
        world.RunFor(0.6f);
        ASSERT_TRUE(world.RunUntil([this] { return !drag->isViewTrans; }, 3.0f));
        Tap(CellPoint(17));
        world.Step();
        EXPECT_EQ(Squad("UnitSword1"), nullptr) << delay;
    }
}

}  // namespace
