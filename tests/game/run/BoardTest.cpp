#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/UnitSet.h"
#include "game/scenes/GameLayers.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A small board: cells on layer 14 with their final collider size under the two heads,
// made together so that they wake together, and the board index over them.
class BoardTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GridIndexer* grid = nullptr;
    GameObject* playerHead = nullptr;
    GameObject* enemyHead = nullptr;

    void SetUp() override {
        GameLayers::Register();
        grid = GameObject::Create("grid")->AddComponent<GridIndexer>();
        playerHead = GameObject::Create("player");
        enemyHead = GameObject::Create("enemy");
        grid->GridPlayerHead = playerHead;
        grid->GridEnemyHead = enemyHead;
    }

    static GridSlot* Cell(GameObject* head, float x, float z, bool placeable = true) {
        GameObject* go = GameObject::Create("cell", &head->transform());
        go->layer = 14;
        go->transform().SetPosition(Vector3(x, 0, z));
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 0.1f, 3));
        GameObject::Create("marker", &go->transform());
        auto* cell = go->AddComponent<GridSlot>();
        cell->canRocate = placeable;
        cell->gridType = head->name == "player" ? GRIDTYPE::PLAYER : GRIDTYPE::ENEMY;
        return cell;
    }

    // Columns at x 0, 2, ... and rows at z 1, 3, ... (each within `jitter` of it).
    void Board(int columns, int rows, float jitter = 0.0f) {
        engine::BuildScope scope;
        // Made back to front and top to bottom, so the numbering cannot come from creation.
        for (int c = columns - 1; c >= 0; --c) {
            for (int r = rows - 1; r >= 0; --r) {
                const float wobble = ((c + r) % 2 == 0 ? 1.0f : -1.0f) * jitter;
                Cell(playerHead, 2.0f * static_cast<float>(c) + wobble, 1.0f + 2.0f * static_cast<float>(r) - wobble);
            }
        }
    }

    static std::vector<Vector3> Positions(const GridIndexer::CellList& list) {
        std::vector<Vector3> out;
        for (const auto& c : list) out.push_back(c->pos);
        return out;
    }
};

TEST_F(BoardTest, CellsAreNumberedByColumnThenRowTheSameAtEveryLoad) {
    Board(3, 2, 0.08f);
    {
        engine::BuildScope scope;
        Cell(enemyHead, 40, 1, false);
        Cell(enemyHead, 42, 3, false);
        Cell(enemyHead, 42, 1, false);
    }
    grid->AddGridSlot();
    const std::vector<Vector3> first = Positions(grid->gridListPlayer);
    ASSERT_EQ(6u, first.size());
    for (size_t i = 0; i < grid->gridListPlayer.size(); ++i) EXPECT_EQ(static_cast<int>(i), grid->gridListPlayer[i]->idx);
    // Columns of x ascending (cells within 0.2 of a column's first share it), each by z.
    const float wantX[] = {0, 0, 2, 2, 4, 4};
    const float wantZ[] = {1, 3, 1, 3, 1, 3};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(wantX[i], first[i].x, 0.09f) << i;
        EXPECT_NEAR(wantZ[i], first[i].z, 0.09f) << i;
    }
    // The enemy's board runs the other way: descending x, then descending z.
    ASSERT_EQ(3u, grid->gridListEnemy.size());
    EXPECT_EQ(Vector3(42, 0, 3), grid->gridListEnemy[0]->pos);
    EXPECT_EQ(Vector3(42, 0, 1), grid->gridListEnemy[1]->pos);
    EXPECT_EQ(Vector3(40, 0, 1), grid->gridListEnemy[2]->pos);
    EXPECT_EQ(6u, grid->canRocateGridListSlot.size());

    // A second after-load builds the same board, not one appended to the first.
    grid->AddGridSlot();
    EXPECT_EQ(first, Positions(grid->gridListPlayer));
    EXPECT_EQ(6u, grid->canRocateGridListSlot.size());
    EXPECT_EQ(6u, grid->swordGridListSlot.size());
    EXPECT_EQ(3u, grid->gridListEnemy.size());
}

TEST_F(BoardTest, CellsFindTheirNeighboursWhateverTheWakeOrder) {
    Board(3, 3);
    grid->AddGridSlot();
    GridSlot* middle = grid->gridListPlayer[4].get();
    EXPECT_EQ(8u, middle->nearGridArray.size());  // the eight around it, not itself
    EXPECT_EQ(3u, grid->gridListPlayer[0]->nearGridArray.size());
}

TEST(BoardNearness, GroupsWithinATenthOfAStepThenLargerXFirst) {
    engine::testing::World world;
    struct Case {
        std::string what;
        std::vector<Vector3> cells;
        std::vector<int> order;  // indices into cells, nearest first
    };
    const Case cases[] = {
        {"nearest first", {{20, 0, 5}, {11, 0, 5}, {10, 0, 7}}, {1, 2, 0}},
        {"less than 0.2 apart: larger x first", {{9.95f, 0, 5}, {10.1f, 0, 5}, {10.5f, 0, 5}}, {1, 0, 2}},
        // 10.4 lies within 0.2 of 10 (5.3) but not of the group's nearest: it comes after 10.
        {"a group holds what lies within 0.2 of its nearest",
         {{10, 0, 5.3f}, {10.15f, 0, 5}, {10.4f, 0, 5}},
         {1, 0, 2}},
        {"equal x keeps the list order", {{10, 0, 5.1f}, {10, 0, 4.9f}}, {0, 1}},
    };
    for (const Case& c : cases) {
        GridIndexer::CellList list;
        std::vector<GridSlot*> cells;
        for (const Vector3& p : c.cells) {
            auto* cell = GameObject::Create("cell")->AddComponent<GridSlot>();
            cell->pos = p;
            cells.push_back(cell);
            list.emplace_back(cell);
        }
        GridIndexer::SortByNearness(list, {Vector3(10, 0, 5)});
        ASSERT_EQ(c.order.size(), list.size()) << c.what;
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(cells[static_cast<size_t>(c.order[i])], list[i].get()) << c.what << " at " << i;
        }
        // With no point every cell ties: the list is left as it was.
        GridIndexer::CellList same = list;
        GridIndexer::SortByNearness(same, {});
        EXPECT_EQ(list, same) << c.what;
    }
}

TEST_F(BoardTest, FreeCellsFollowTheTypeTargetThenThePlacedSquads) {
    Board(18, 5);
    auto* save = GameObject::Create("save")->AddComponent<SaveManager>();
    // A new save: every record starts with cell 0, which means no cell of its own.
    save->heroSaveDataDB = {HeroSaveStruct{}, HeroSaveStruct{}};
    grid->AddGridSlot();

    GridSlot* sword = grid->FindEmptyGridSlot(UNIYTYPE::SWORD);
    ASSERT_NE(nullptr, sword);
    EXPECT_EQ(Vector3(10, 0, 5), sword->pos);
    EXPECT_EQ(Vector3(0, 0, 5), grid->FindEmptyGridSlot(UNIYTYPE::ARCHER)->pos);
    EXPECT_EQ(Vector3(26, 0, 5), grid->FindEmptyGridSlot(UNIYTYPE::SHIELD)->pos);  // 24 and 26 tie: larger x
    EXPECT_EQ(nullptr, grid->FindEmptyGridSlot(UNIYTYPE::FARMER));

    // Only cells 0 (x 0, z 1) and 2 (x 0, z 5) free: the archers take 2, nearer their point.
    for (const auto& c : grid->archerGridListSlot) {
        if (c->idx != 0 && c->idx != 2) c->rocateUnit = c->gameObject();
    }
    EXPECT_EQ(2, grid->FindEmptyGridSlot(UNIYTYPE::ARCHER)->idx);
    // A record that names cell 2 keeps it for itself; records of 0 or less name no cell, so
    // cell 0 is still handed out on a new save.
    save->heroSaveDataDB[0].rocateIdx = -1;
    save->heroSaveDataDB[1].rocateIdx = 2;
    EXPECT_EQ(0, grid->FindEmptyGridSlot(UNIYTYPE::ARCHER)->idx);
    grid->gridListPlayer[0]->rocateUnit = grid->gameObject();
    EXPECT_EQ(nullptr, grid->FindEmptyGridSlot(UNIYTYPE::ARCHER)) << "all taken or remembered";
    grid->ClearRocateList();
    EXPECT_EQ(nullptr, grid->gridListPlayer[0]->rocateUnit.get());
    save->heroSaveDataDB[1].rocateIdx = 0;

    // A sword squad placed at the back; at battle start the next sword takes the free cell
    // nearest it, not the one nearest the sword's target point.
    auto* legion = GameObject::Create("legion")->AddComponent<LegionManager>();
    GameObject* templ = GameObject::Create("sword");
    templ->AddComponent<HeroAbillity>()->unitType = UNIYTYPE::SWORD;
    templ->AddComponent<HeroStateControl>()->isPlayer = true;
    GridSlot* back = grid->gridListPlayer[1].get();  // x 0, z 3
    auto* squad = GameObject::Create("squad")->AddComponent<UnitSet>();
    squad->prefeb = templ;
    squad->centerGrid = back;
    back->rocateUnit = squad->gameObject();
    legion->GenerateUnitSet(squad);
    grid->SortGridArray();
    GridSlot* next = grid->FindEmptyGridSlot(UNIYTYPE::SWORD);
    ASSERT_NE(nullptr, next);
    EXPECT_FLOAT_EQ(2.0f, engine::Vector3::Distance(back->pos, next->pos));
    EXPECT_EQ(Vector3(2, 0, 3), next->pos) << "the neighbours 2 away tie; the larger x comes first";
    // A type without a placed squad keeps its order.
    EXPECT_EQ(Vector3(26, 0, 5), grid->FindEmptyGridSlot(UNIYTYPE::SHIELD)->pos);
}

TEST_F(BoardTest, StepsGoToTheFreeNeighbourBestAhead) {
    Board(3, 3);
    grid->AddGridSlot();
    GridSlot* middle = grid->gridListPlayer[4].get();  // x 2, z 3
    GameObject* someone = GameObject::Create("someone");

    GridSlot* ahead = middle->FindNextGrid(Vector3(1, 0, 0));
    ASSERT_NE(nullptr, ahead);
    EXPECT_EQ(Vector3(4, 0, 3), ahead->pos);
    EXPECT_EQ(ahead, middle->prev.get());
    ahead->curUnit = someone;
    GridSlot* aside = middle->FindNextGrid(Vector3(1, 0, 0));
    ASSERT_NE(nullptr, aside);
    EXPECT_EQ(4.0f, aside->pos.x) << "a diagonal step ahead";

    // Every neighbour occupied: none, and prev stays.
    for (const auto& near : middle->nearGridArray) near->curUnit = someone;
    GridSlot* before = middle->prev.get();
    EXPECT_EQ(nullptr, middle->FindNextGrid(Vector3(1, 0, 0)));
    EXPECT_EQ(before, middle->prev.get());

    // A flyer never moves sideways or back: with only those free, none.
    for (const auto& near : middle->nearGridArray) near->curUnitAir = near->pos.x > 2.5f ? someone : nullptr;
    EXPECT_EQ(nullptr, middle->FindNextGridAir(Vector3(1, 0, 0)));
    grid->gridListPlayer[7]->curUnitAir = nullptr;  // x 4, z 3: straight ahead
    EXPECT_EQ(grid->gridListPlayer[7].get(), middle->FindNextGridAir(Vector3(1, 0, 0)));
    EXPECT_EQ(before, middle->prev.get());
    // The knock-back search asks layer 11, where no cell lies: the cell itself.
    EXPECT_EQ(middle, middle->FindNuckBackGrid(Vector3(1, 0, 0), 5));
}

// A template of a squad of `type` whose places are 1.6 apart in x and z.
struct SquadTemplate {
    GameObject* body = nullptr;
    HeroInfo* info = nullptr;
};

SquadTemplate MakeSquadTemplate(const std::string& key, HeroInfo::GroupType type, int forceCount) {
    SquadTemplate t;
    t.body = GameObject::Create(key);
    t.body->SetActive(false);
    t.info = t.body->AddComponent<HeroInfo>();
    t.info->unitStringKey = key;
    t.info->type = type;
    t.info->forceCount = forceCount;
    auto* ability = t.body->AddComponent<HeroAbillity>();
    ability->unitKeyString = key;
    ability->unitName = key;
    t.body->AddComponent<HeroStateControl>()->isPlayer = true;
    t.body->AddComponent<HeroMoveControl>();
    t.body->AddComponent<engine::SphereCollider>();
    GameObject* parts = GameObject::Create("parts");
    parts->SetActive(false);
    GameObject* group = GameObject::Create("group", &parts->transform());
    group->AddComponent<engine::BoxCollider>();
    group->AddComponent<UnitSet>();
    t.info->unitGroup = group;
    GameObject* places = GameObject::Create("places", &parts->transform());
    const Vector3 offsets[] = {{0, 0, 0}, {-1.6f, 0, 1.6f}, {-1.6f, 0, -1.6f}};
    for (const Vector3& o : offsets) GameObject::Create("p", &places->transform())->transform().SetLocalPosition(o);
    t.info->unitPosTemplate = places;
    return t;
}

TEST_F(BoardTest, AMovedSquadIsRebuiltOnItsNewCellWithTheSameBodyCount) {
    Board(6, 5);
    grid->AddGridSlot();
    auto* save = GameObject::Create("save")->AddComponent<SaveManager>();
    HeroSaveStruct record;
    record.unitStringKey = "Third";
    save->heroSaveDataDB = {record, HeroSaveStruct{}};
    save->heroSaveDataDB[1].unitStringKey = "Forced";
    auto* legion = GameObject::Create("legion")->AddComponent<LegionManager>();
    SquadTemplate third = MakeSquadTemplate("Third", HeroInfo::GroupType::GroupTypeThird, -1);
    SquadTemplate forced = MakeSquadTemplate("Forced", HeroInfo::GroupType::GroupTypeNormal, 2);
    legion->unitDB["Third"] = third.body;
    legion->unitDB["Forced"] = forced.body;

    GridSlot* from = grid->gridListPlayer[7].get();  // x 2, z 5
    GridSlot* to = grid->gridListPlayer[22].get();   // x 8, z 5
    Unit cur;
    cur.unitKey = "Third";
    cur.grade = 2;
    GameObject* root = third.info->GenerateUnits(cur, third.body, true, from->pos, from);
    auto* set = root->GetComponent<UnitSet>();
    ASSERT_EQ(2, root->transform().childCount());
    EXPECT_EQ(root, from->rocateUnit.get());
    EXPECT_EQ(7, save->heroSaveDataDB[0].rocateIdx);

    set->Repostion(to, from->pos);
    world.Step();
    ASSERT_EQ(2, root->transform().childCount());
    EXPECT_EQ(to->pos, root->transform().position());
    auto* box = root->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(Vector3(0, 1.5f, 0), box->center());
    EXPECT_EQ(Vector3(1.6f + 3, 3, 1.6f + 3), box->size());
    EXPECT_EQ(nullptr, from->rocateUnit.get());
    EXPECT_EQ(to, set->centerGrid.get());
    EXPECT_EQ(22, save->heroSaveDataDB[0].rocateIdx);
    for (engine::Transform* body : root->transform().children()) {
        EXPECT_EQ("PlayerHero", body->gameObject()->tag);
        EXPECT_EQ(12, static_cast<int>(body->gameObject()->layer));
        EXPECT_TRUE(body->gameObject()->activeSelf());
        EXPECT_NE(nullptr, body->GetComponent<HeroMoveControl>()->curGridSlot.get()) << "each body takes a cell";
    }

    // A squad of a forced count keeps it when moved (the group type alone would give 3).
    Unit forcedCur;
    forcedCur.unitKey = "Forced";
    forcedCur.grade = 5;
    GameObject* forcedRoot = forced.info->GenerateUnits(forcedCur, forced.body, true, from->pos, from);
    EXPECT_EQ(2, forcedRoot->transform().childCount());
    forcedRoot->GetComponent<UnitSet>()->Repostion(grid->gridListPlayer[12].get(), from->pos);
    world.Step();
    EXPECT_EQ(2, forcedRoot->transform().childCount());
}

TEST(Squads, BodyCountsFacingAndRegistration) {
    engine::testing::World world;
    GameLayers::Register();
    auto* registry = GameObject::Create("registry")->AddComponent<CharactorManager>();
    struct Case {
        HeroInfo::GroupType type;
        int forceCount;
        int grade;
        int bodies;
    };
    using G = HeroInfo::GroupType;
    const Case cases[] = {{G::GroupTypeThird, -1, 0, 1}, {G::GroupTypeThird, -1, 1, 1}, {G::GroupTypeThird, -1, 2, 2},
                          {G::GroupTypeThird, -1, 5, 3}, {G::GroupTypeThird, 2, 5, 2},  {G::GroupTypeNormal, -1, 0, 3},
                          {G::GroupTypeAlone, -1, 3, 1}, {G::GroupTypeEnemy, -1, 1, 0}, {G::GroupTypeEnemy, 4, 1, 4},
                          {G::GroupTypeAlone, 2, 0, 2}};
    for (const Case& c : cases) {
        SquadTemplate t = MakeSquadTemplate("Unit", c.type, c.forceCount);
        Unit cur;
        cur.unitKey = "Unit";
        cur.grade = c.grade;
        cur.lv = 4;
        GameObject* root = t.info->GenerateUnits(cur, t.body, false, Vector3(30, 0, 5), nullptr);
        const std::string what = std::string(engine::EnumToString(c.type)) + " force " + std::to_string(c.forceCount) +
                                 " grade " + std::to_string(c.grade);
        ASSERT_EQ(c.bodies, root->transform().childCount()) << what;
        EXPECT_EQ(Vector3(30, 0, 5), root->transform().position()) << what;
        if (c.bodies == 0) {
            EXPECT_EQ(Vector3(3, 3, 3), root->GetComponent<engine::BoxCollider>()->size()) << what;
        }
        for (engine::Transform* body : root->transform().children()) {
            EXPECT_EQ("EnemyHero", body->gameObject()->tag);
            EXPECT_EQ(13, static_cast<int>(body->gameObject()->layer));
            EXPECT_NEAR(-1.0f, body->forward().x, 1e-5f) << what << ": an enemy faces -x";
            EXPECT_EQ(4, body->GetComponent<HeroAbillity>()->lv);
            EXPECT_EQ(c.grade, body->GetComponent<HeroInfo>()->heroEnhGrade);
        }
    }
    // Four bodies of more than three places: the fourth stands at the squad's centre.
    SquadTemplate four = MakeSquadTemplate("Four", G::GroupTypeEnemy, 4);
    GameObject* root = four.info->GenerateUnits(Unit{}, four.body, false, Vector3(30, 0, 5), nullptr);
    EXPECT_EQ(Vector3(30, 0, 5), root->transform().GetChild(3)->position());
    EXPECT_TRUE(world.log().Contains("no place for body 3"));

    // The player's bodies face +x; player farmers and miners stay out of the registry.
    registry->InitList();
    SquadTemplate sword = MakeSquadTemplate("Sword", G::GroupTypeAlone, -1);
    SquadTemplate farmer = MakeSquadTemplate("Farmer", G::GroupTypeAlone, -1);
    SquadTemplate miner = MakeSquadTemplate("Miner", G::GroupTypeAlone, -1);
    GameObject* swordRoot = sword.info->GenerateUnits(Unit{}, sword.body, true, Vector3(2, 0, 5), nullptr);
    farmer.info->GenerateUnits(Unit{}, farmer.body, true, Vector3(2, 0, 5), nullptr);
    miner.info->GenerateUnits(Unit{}, miner.body, true, Vector3(2, 0, 5), nullptr);
    farmer.info->GenerateUnits(Unit{}, farmer.body, false, Vector3(40, 0, 5), nullptr);
    EXPECT_NEAR(1.0f, swordRoot->transform().GetChild(0)->forward().x, 1e-5f);
    ASSERT_EQ(1u, registry->playerHeroList.size());
    EXPECT_EQ("Sword", registry->playerHeroList[0]->unitKeyString);
    EXPECT_EQ(1u, registry->playerHeroDic.size());
    EXPECT_EQ(1u, registry->enemyHeroDic["Farmer"].size()) << "an enemy farmer is registered";
}

}  // namespace
