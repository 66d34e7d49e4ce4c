#include "game/scenes/BattlefieldBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/CharactorManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/CasleBlock.h"
#include "game/run/GridArray.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/Inventory.h"
#include "game/run/TargetFinder.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/SquadBuilder.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector3;

namespace {

engine::ShapeRenderer* Shape(GameObject* go, engine::ShapeType type, const Vector3& size, const engine::Color& color,
                             int order, const Vector3& center = Vector3::zero()) {
    auto* shape = go->AddComponent<engine::ShapeRenderer>();
    shape->shape = type;
    shape->size = size;
    shape->color = color;
    shape->sortingOrder = order;
    shape->center = center;
    return shape;
}

// One cell with its hidden mesh, its placement marker and its collider at the final size,
// so that every cell finds the same neighbours whatever the order they wake in.
GridSlot* Cell(const std::string& name, engine::Transform* parent, const Vector3& at, GRIDTYPE side, bool placeable,
               bool castle, int gridLayer) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    if (gridLayer >= 0) go->layer = gridLayer;
    Shape(go, engine::ShapeType::Box, Vector3(1.8f, 0.02f, 1.8f), engine::Color(0.3f, 0.3f, 0.3f, 1), -5);
    GameObject* marker = GameObject::Create("Marker", &go->transform());
    Shape(marker, engine::ShapeType::Box, Vector3(0.8f, 0.01f, 0.8f),
          side == GRIDTYPE::PLAYER || castle ? engine::Color(0.35f, 0.8f, 0.45f, 1) : engine::Color(0.55f, 0.4f, 0.35f, 1),
          -4);
    go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 0.1f, 3));
    auto* cell = go->AddComponent<GridSlot>();
    cell->gridType = side;
    cell->canRocate = placeable;
    cell->isCastle = castle;
    cell->isPlayer = side == GRIDTYPE::PLAYER;
    return cell;
}

}  // namespace

BattlefieldBuilder::Result BattlefieldBuilder::Build(LegionManager* legion, engine::Transform* managers,
                                                     engine::Transform* canvas) {
    Result result;
    const int gridLayer = engine::LayerMask::NameToLayer("Grid");
    const int castleLayer = engine::LayerMask::NameToLayer("PlayerCastle");

    GameObject::Create("CharactorManager", managers)->AddComponent<CharactorManager>();
    GameObject::Create("TargetFinder", managers)->AddComponent<TargetFinder>();
    GameObject* board = GameObject::Create("Battlefield");
    board->AddComponent<Inventory>();
    auto* grid = board->AddComponent<GridIndexer>();
    result.grid = grid;

    // The ground under the board and the castle.
    GameObject* ground = GameObject::Create("Ground", &board->transform());
    ground->transform().SetPosition(Vector3(30, -0.1f, 5));
    Shape(ground, engine::ShapeType::Box, Vector3(84, 0.1f, 14), engine::Color(0.36f, 0.5f, 0.3f, 1), -10);

    {
        // Every cell is made before any wakes (the heads' descendants wake together).
        engine::BuildScope scope;
        GameObject* playerHead = GameObject::Create("GridPlayerHead", &board->transform());
        playerHead->AddComponent<GridArray>();
        GameObject* enemyHead = GameObject::Create("GridEnemyHead", &board->transform());
        enemyHead->AddComponent<GridArray>();
        grid->GridPlayerHead = playerHead;
        grid->GridEnemyHead = enemyHead;
        for (int c = 0; c < kPlayerColumns + kEnemyColumns; ++c) {
            const bool player = c < kPlayerColumns;
            for (int r = 0; r < kRows; ++r) {
                const Vector3 at(kCellStep * static_cast<float>(c), 0, 1.0f + kCellStep * static_cast<float>(r));
                GridSlot* cell = Cell("Cell" + std::to_string(c) + "_" + std::to_string(r),
                                      &(player ? playerHead : enemyHead)->transform(), at,
                                      player ? GRIDTYPE::PLAYER : GRIDTYPE::ENEMY, player, false, gridLayer);
                if (c == kPlayerColumns + kEnemyColumns - 1) result.spawnCells.emplace_back(cell);
            }
        }
        // TODO(SpawnManager): randomPos = result.spawnCells.

        // The castle behind the board: its wall of blocks, and its cells for the castle-type
        // units (8, numbered from 10000) and the castle heroes (3, from 10008).
        GameObject* castle = GameObject::Create("PlayerCastle", &board->transform());
        GameObject* keep = GameObject::Create("Keep", &castle->transform());
        keep->transform().SetPosition(Vector3(-7.5f, 0, 5));
        Shape(keep, engine::ShapeType::Box, Vector3(7, 1.0f, 11), engine::Color(0.55f, 0.52f, 0.48f, 1), -8,
              Vector3(0, 0.5f, 0));
        for (int i = 0; i < 5; ++i) {
            GameObject* block = GameObject::Create("CastleBlock" + std::to_string(i), &castle->transform());
            block->transform().SetPosition(Vector3(-3, 0, 1.0f + 2.0f * static_cast<float>(i)));
            if (castleLayer >= 0) block->layer = castleLayer;
            block->AddComponent<engine::BoxCollider>()->SetCenter(Vector3(0, 1.5f, 0));
            block->GetComponent<engine::BoxCollider>()->SetSize(Vector3(1.5f, 3, 2));
            block->AddComponent<CasleBlock>()->isPlayer = true;
            Shape(block, engine::ShapeType::Box, Vector3(1.5f, 3, 2), engine::Color(0.62f, 0.6f, 0.56f, 1), 0,
                  Vector3(0, 1.5f, 0));
        }
        GameObject* castleCells = GameObject::Create("CastleCells", &castle->transform());
        int number = grid->castleStartIdx;
        for (int i = 0; i < 8; ++i) {
            const Vector3 at(i < 4 ? -5.5f : -8.0f, 1.0f, 2.0f + 2.0f * static_cast<float>(i % 4));
            GridSlot* cell = Cell("CastleCell" + std::to_string(i), &castleCells->transform(), at, GRIDTYPE::PLAYER,
                                  false, true, gridLayer);
            cell->idx = number++;
            grid->castleRocateGridList.emplace_back(cell);
        }
        for (int i = 0; i < 3; ++i) {
            const Vector3 at(-10.5f, 1.0f, 3.0f + 2.0f * static_cast<float>(i));
            GridSlot* cell = Cell("CastleHeroCell" + std::to_string(i), &castleCells->transform(), at,
                                  GRIDTYPE::PLAYER, false, true, gridLayer);
            cell->idx = number++;
            grid->castleRocateGridListHero.emplace_back(cell);
        }
    }

    // The squads' templates and their parent roots come from the roster builder.
    SquadBuilder::Build(legion, SquadBuilder::Load(), GameData::Get().charactorHero);

    // The camera looks down on the board from behind the player's side.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition(Vector3(14, 30, -24));
    cameraObject->transform().SetRotation(engine::Quaternion::Euler(48, 0, 0));
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = 36.0f;
    cameraObject->AddComponent<engine::CameraShake>();

    // The placed-unit counter, above the tab row's right-hand end.
    if (canvas) {
        engine::Text* counter =
            scene_parts::Label("CurRocateText", canvas, {0, 0}, {520, 56}, "", 34, UiPalette::kHeading);
        UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&counter->transform()), {1, 0}, {-280, 150});
        legion->playerRocateText = counter;
    }
    return result;
}
