/*
 * Builds the battle in two steps that must run in order. Build makes the world side first: the
 * combat managers, the board of cells, the castle, the squads, the camera and the canvas layers
 * drawn over units, and it returns the grid with the cells where waves enter. BuildBattle then
 * takes that result, finds the game and stage managers, and fills their fields with table values,
 * sprites, sounds and the widgets it lays out on the home and play panels. The helpers between
 * them each make one repeated piece, such as a cell, a bar or a stage slot. Objects whose waking
 * depends on their fields or on each other are made inside a BuildScope.
 */
#include "game/scenes/BattlefieldBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Text.h"
#include "game/combat/AnimManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectPool.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/BossHPSlider.h"
#include "game/run/BossModeManager.h"
#include "game/run/CasleBlock.h"
#include "game/run/GridArray.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/Inventory.h"
#include "game/run/MeterManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageInfoUI.h"
#include "game/run/StageManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/OverlayBuilder.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/SquadBuilder.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The box sits around the object's position plus `center`, so a box of height 3 with a center of y
// 1.5 stands on the ground instead of sinking halfway into it. The sorting orders in use form a
// stack: -12 for the land, -10 for the ground, -8 for the keep, -5 for cells, -4 for markers and 0
// for castle blocks.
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
    // A negative layer number stands for a layer that was not found; the cell then keeps the layer
    // it was created with.
    if (gridLayer >= 0) go->layer = gridLayer;
    // The plate is 1.8 wide on a grid step of 2, which leaves a gap of 0.2 between neighbours on
    // the board.
    Shape(go, engine::ShapeType::Box, Vector3(1.8f, 0.02f, 1.8f), engine::Color(0.3f, 0.3f, 0.3f, 1), -5);
    GameObject* marker = GameObject::Create("Marker", &go->transform());
    Shape(marker, engine::ShapeType::Box, Vector3(0.8f, 0.01f, 0.8f),
          side == GRIDTYPE::PLAYER || castle ? engine::Color(0.35f, 0.8f, 0.45f, 1) : engine::Color(0.55f, 0.4f, 0.35f, 1),
          -4);
    // The collider is deliberately wider than the cell. Centres on the board are 2 apart and each
    // collider reaches 1.5 from its centre, so adjacent ones overlap by 1, diagonals and the
    // border between the player's and the enemy's columns included. Shrinking it to 2 or less
    // would end that overlap, and with it the way cells find their neighbours.
    go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(3, 0.1f, 3));
    auto* cell = go->AddComponent<GridSlot>();
    cell->gridType = side;
    // Castle cells are passed in with this off and `isCastle` on, although their side is the
    // player's, so `isPlayer` alone does not tell whether a cell takes ordinary placement.
    cell->canRocate = placeable;
    cell->isCastle = castle;
    cell->isPlayer = side == GRIDTYPE::PLAYER;
    return cell;
}

}  // namespace

namespace {

// One bar slider of a unit's bar: a dark back and a coloured fill.
engine::Slider* BarSlider(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                          const engine::Color& color) {
    // The slider component lives on the back picture, and its fill is a child rect with an image
    // of its own. That is why UnitBarTemplate can clear the back's colour without touching the
    // fill. Both images ignore raycasts, so a bar floating over a unit does not swallow clicks
    // meant for what is behind it.
    engine::Image* back = scene_parts::Picture(name, parent, pos, size, nullptr, false, UiPalette::kBarBack);
    auto* slider = back->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = scene_parts::Fill("Fill", &back->transform());
    auto* fill = slider->fillRect->gameObject()->AddComponent<engine::Image>();
    fill->color = color;
    fill->raycastTarget = false;
    back->raycastTarget = false;
    return slider;
}

// The bar over a unit in battle: "Hp", "Mana", "SH" (the shield, behind the HP and reaching
// past it), "Info/Lv" and the "Debuff" row where the unit's buff icons go. The bar stands a
// little above the point it is placed at (the top of its unit's head).
engine::Template UnitBarTemplate() {
    // The lambda captures nothing, so it can still be run for any parent after this function has
    // returned.
    return engine::Template("OverlayHP", [](engine::Transform* parent) {
        engine::RectTransform* root = scene_parts::Rect("OverlayHP", parent, {0, 0}, {90, 30});
        // A pivot at the middle of the lower edge puts the bottom of the 30-high rect on the
        // placed point, so the bar grows upwards from there.
        root->pivot = {0.5f, 0.0f};
        root->gameObject()->AddComponent<engine::CanvasGroup>();
        scene_parts::Picture("Back", root, {0, 6}, {90, 10}, nullptr, false, UiPalette::kBarBack);
        // A braced list is evaluated left to right, so "SH" is created first and, as the earlier
        // sibling, is drawn beneath "Hp". Swapping the two would put the shield over the HP.
        for (engine::Slider* bar : {BarSlider("SH", root, {0, 6}, {90, 10}, UiPalette::kText),
                                    BarSlider("Hp", root, {0, 6}, {90, 10}, UiPalette::kHp)}) {
            // "Hp" covers the same rect as "SH", so an opaque back on it would hide the shield's
            // fill. The shared "Back" picture made first supplies the dark background for both.
            bar->GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);  // the back shows through
        }
        BarSlider("Mana", root, {0, -2}, {90, 4}, UiPalette::kMana);
        engine::RectTransform* info = scene_parts::Rect("Info", root, {0, 20}, {90, 18});
        scene_parts::Label("Lv", info, {0, 0}, {90, 18}, "", 14);
        engine::RectTransform* debuff = scene_parts::Rect("Debuff", root, {0, 36}, {90, 24});
        debuff->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 2.0f;
        root->gameObject()->AddComponent<OverlayHP>();
        return root->gameObject();
    });
}

}  // namespace

// `canvas` may be null: the bars, floating texts, badges and the counter are then left out, and
// the legion's `playerRocateText` is not touched. The rest of the board is built either way.
BattlefieldBuilder::Result BattlefieldBuilder::Build(LegionManager* legion, engine::Transform* managers,
                                                     engine::Transform* canvas) {
    Result result;
    const int gridLayer = engine::LayerMask::NameToLayer("Grid");
    const int castleLayer = engine::LayerMask::NameToLayer("PlayerCastle");

    GameObject::Create("CharactorManager", managers)->AddComponent<CharactorManager>();
    GameObject::Create("TargetFinder", managers)->AddComponent<TargetFinder>();
    // The effects the attacks and buffs spawn, their registry (built from the tables when
    // it wakes) and the pool their copies come from.
    EffectTemplates::Register();
    {
        // The manager reads both tables when it wakes, so the scope holds that back until the two
        // pointers are set. The pointers refer to GameData's own tables, not to copies, so those
        // tables have to stay in place.
        engine::BuildScope scope;
        auto* anims = GameObject::Create("AnimManager", managers)->AddComponent<AnimManager>();
        anims->animStructData = &GameData::Get().animStruct;
        anims->effectData = &GameData::Get().effect;
    }
    GameObject::Create("EffectPool", managers)->AddComponent<EffectPool>();
    GameObject* board = GameObject::Create("Battlefield");
    board->AddComponent<Inventory>();
    auto* grid = board->AddComponent<GridIndexer>();
    result.grid = grid;

    // The ground under the board and the castle.
    GameObject* ground = GameObject::Create("Ground", &board->transform());
    // The slab covers x -12 to 72 and z -2 to 12, enough for the hero cells at x -10.5 and the
    // last column at x 70. Its top is at y -0.05, just below the cells at y 0.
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
        // Columns run along x and rows along z. Column 17 is the player's last, at x 34, and
        // column 18 is the enemy's first, at x 36, so the step stays the same across the border.
        // With the row loop inside, the cells are added to each head column by column, five at a
        // time.
        for (int c = 0; c < kPlayerColumns + kEnemyColumns; ++c) {
            const bool player = c < kPlayerColumns;
            for (int r = 0; r < kRows; ++r) {
                const Vector3 at(kCellStep * static_cast<float>(c), 0, 1.0f + kCellStep * static_cast<float>(r));
                GridSlot* cell = Cell("Cell" + std::to_string(c) + "_" + std::to_string(r),
                                      &(player ? playerHead : enemyHead)->transform(), at,
                                      player ? GRIDTYPE::PLAYER : GRIDTYPE::ENEMY, player, false, gridLayer);
                // Only the last column, number 35 at x 70, is collected, which gives one spawn
                // cell for each row. BuildBattle hands this list to the spawner.
                if (c == kPlayerColumns + kEnemyColumns - 1) result.spawnCells.emplace_back(cell);
            }
        }

        // The castle behind the board: its wall of blocks, and its cells for the castle-type
        // units (8, numbered from 10000) and the castle heroes (3, from 10008).
        GameObject* castle = GameObject::Create("PlayerCastle", &board->transform());
        GameObject* keep = GameObject::Create("Keep", &castle->transform());
        keep->transform().SetPosition(Vector3(-7.5f, 0, 5));
        // The keep spans x -11 to -4 and z -0.5 to 10.5. Raised by half its height, its top is at
        // y 1, the height at which the castle cells are placed, so units there stand on the roof.
        Shape(keep, engine::ShapeType::Box, Vector3(7, 1.0f, 11), engine::Color(0.55f, 0.52f, 0.48f, 1), -8,
              Vector3(0, 0.5f, 0));
        // One block stands in front of each board row, at z 1, 3, 5, 7 and 9. Each is 2 deep, so
        // together they close the wall from z 0 to 10 without a gap.
        for (int i = 0; i < 5; ++i) {
            GameObject* block = GameObject::Create("CastleBlock" + std::to_string(i), &castle->transform());
            block->transform().SetPosition(Vector3(-3, 0, 1.0f + 2.0f * static_cast<float>(i)));
            if (castleLayer >= 0) block->layer = castleLayer;
            // The collider uses the same centre and size as the drawn box below, from y 0 to 3;
            // change the two together or hits will not match what is seen.
            block->AddComponent<engine::BoxCollider>()->SetCenter(Vector3(0, 1.5f, 0));
            block->GetComponent<engine::BoxCollider>()->SetSize(Vector3(1.5f, 3, 2));
            block->AddComponent<CasleBlock>()->isPlayer = true;
            Shape(block, engine::ShapeType::Box, Vector3(1.5f, 3, 2), engine::Color(0.62f, 0.6f, 0.56f, 1), 0,
                  Vector3(0, 1.5f, 0));
        }
        GameObject* castleCells = GameObject::Create("CastleCells", &castle->transform());
        // One counter runs through both loops, so the hero cells' numbers follow directly on the
        // ordinary ones. Adding a ninth ordinary cell would move the first hero cell from 10008 to
        // 10009.
        int number = grid->castleStartIdx;
        for (int i = 0; i < 8; ++i) {
            // The first four cells form the front column at x -5.5 and the next four the rear one
            // at x -8, with z 2, 4, 6 and 8 in each. Cell 5, for example, lands at x -8, z 4.
            const Vector3 at(i < 4 ? -5.5f : -8.0f, 1.0f, 2.0f + 2.0f * static_cast<float>(i % 4));
            GridSlot* cell = Cell("CastleCell" + std::to_string(i), &castleCells->transform(), at, GRIDTYPE::PLAYER,
                                  false, true, gridLayer);
            cell->idx = number++;
            grid->castleRocateGridList.emplace_back(cell);
        }
        for (int i = 0; i < 3; ++i) {
            // The three hero cells stand behind both columns, at z 3, 5 and 7, centred on the
            // board's middle row at z 5.
            const Vector3 at(-10.5f, 1.0f, 3.0f + 2.0f * static_cast<float>(i));
            GridSlot* cell = Cell("CastleHeroCell" + std::to_string(i), &castleCells->transform(), at,
                                  GRIDTYPE::PLAYER, false, true, gridLayer);
            cell->idx = number++;
            grid->castleRocateGridListHero.emplace_back(cell);
        }
    }

    // The squads' templates and their parent roots come from the roster builder.
    SquadBuilder::Build(legion, SquadBuilder::Load(), GameData::Get().charactorHero);

    // The camera looks down on the whole board, from the castle to the enemy's far column
    // where the waves come in.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition(Vector3(32, 50, -34));
    // Tilted down 52 degrees from a height of 50, the view's centre line meets the ground about 39
    // units ahead (50 / tan 52). From z -34 that is z 5, the middle row, so moving the camera
    // means working out the angle again.
    cameraObject->transform().SetRotation(engine::Quaternion::Euler(52, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 42.0f;
    cameraObject->AddComponent<engine::CameraShake>();

    // The units' bars, placed over them through the main camera from the canvas's lower left.
    if (canvas) {
        engine::RectTransform* barRoot = scene_parts::Rect("OverlayHPManager", canvas, {0, 0}, {0, 0});
        UiPalette::PinTo(barRoot, {0, 0}, {0, 0});
        // The first sibling is drawn first, so the bars stay beneath whatever else is on the
        // canvas, panels included.
        barRoot->SetAsFirstSibling();
        auto* bars = barRoot->gameObject()->AddComponent<OverlayHPManager>();
        // The bars are positioned through this camera, which is why the camera is made before the
        // canvas part.
        bars->curCamara = camera;
        bars->overlayhp = UnitBarTemplate();
        bars->player = UiPalette::kExp;
        bars->enemy = UiPalette::kHp;
        bars->empty = UiPalette::kBarBack;
    }

    // The floating combat texts above the bars, the squads' badges between them.
    if (canvas) {
        OverlayBuilder::Texts(canvas);
        OverlayBuilder::Badges(canvas, camera);
    }
    GameObject::Create("MeterManager")->AddComponent<MeterManager>();

    // The placed-unit counter, above the tab row's right-hand end, clear of the tutorial prompt.
    if (canvas) {
        engine::Text* counter =
            scene_parts::Label("CurRocateText", canvas, {0, 0}, {480, 56}, "", 34, UiPalette::kHeading);
        UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&counter->transform()), {1, 0}, {-10, 150});
        legion->playerRocateText = counter;
    }
    return result;
}

// Takes the values by copy and returns a repaired copy; each of the three checks stands alone, so
// one bad value does not reset the others. For example, 25 stages with a cycle of 25 pass
// unchanged, while a chapter count of 0 beside them becomes 1.
BattlefieldBuilder::StageValues BattlefieldBuilder::CheckStageValues(StageValues values) {
    // The defaults come from the struct's own member initialisers: 30 stages, a cycle of 30, one
    // chapter and 50 kills.
    const StageValues defaults;
    if (values.countPerRound <= 0 || values.totalModeCount <= 0 || values.countPerRound != values.totalModeCount) {
        engine::Debug::LogError("The stage table gives " + std::to_string(values.countPerRound) +
                                " stages a chapter and a reward cycle of " + std::to_string(values.totalModeCount) +
                                "; both must be the same and above 0: " + std::to_string(defaults.countPerRound) +
                                " is used.");
        // Both numbers are replaced even when just one is bad, because they have to stay equal: 25
        // and 30 become 30 and 30, not 25 and 25.
        values.countPerRound = defaults.countPerRound;
        values.totalModeCount = defaults.totalModeCount;
    }
    if (values.totalRound <= 0) {
        engine::Debug::LogError("The chapter table has no rows; one chapter is used.");
        values.totalRound = defaults.totalRound;
    }
    if (values.maxKillCount <= 0) {
        engine::Debug::LogError("The boss gauge needs at least one kill; " + std::to_string(defaults.maxKillCount) +
                                " is used.");
        values.maxKillCount = defaults.maxKillCount;
    }
    return values;
}

namespace {

using scene_parts::Button;
using scene_parts::Label;
using scene_parts::Picture;
using scene_parts::Rect;
using scene_parts::Bar;

// Gives null for a component whose object has a plain transform, so use it on UI objects only.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(&c->transform()); }

// A chapter's scenery: the land around the board in the chapter's colour.
GameObject* BackgroundTemplate(int chapter, engine::Transform* parent, const engine::Color& land) {
    GameObject* go = GameObject::Create("StageBack" + std::to_string(chapter), parent);
    // The land's top is at y -0.25, beneath the underside of the ground slab at y -0.15, so the
    // two boxes never share a surface.
    go->transform().SetPosition(Vector3(30, -0.3f, 5));
    Shape(go, engine::ShapeType::Box, Vector3(220, 0.1f, 120), land, -12);
    return go;
}

// The strip of upcoming stages: five slots, each with its marker (and label), number and
// the two event markers.
StageInfoUI* StageStrip(engine::Transform* parent, const SingleStageReward& rewards) {
    engine::RectTransform* root = Rect("StageStrip", parent, {0, -40}, {900, 120});
    auto* strip = root->gameObject()->AddComponent<StageInfoUI>();
    // The strip keeps a pointer to the table it is given, so the table must outlive it;
    // BuildBattle passes the one held by GameData.
    strip->singleStage = &rewards;
    strip->nomalImg = engine::Sprite::Get("UI/SlotBack");
    strip->bossImg = engine::Sprite::Get("UI/SlotGlow");
    strip->stageBossImg = engine::Sprite::Get("UI/SlotFrame");
    Picture("SliderBack", root, {0, -50}, {800, 12}, nullptr, false, UiPalette::kBarBack);
    strip->stageSlider = Bar("Slider", root, {0, -50}, {800, 12}, "UI/ExpBar", UiPalette::kExp);
    for (int i = 0; i < 5; ++i) {
        // Slot centres are at x -320, -160, 0, 160 and 320. The slider below is 800 wide, so each
        // slot stands over the middle of one fifth of it. Another number of slots would need a new
        // step and start.
        engine::RectTransform* slot = Rect("Slot" + std::to_string(i), root, {-320.0f + 160.0f * i, 10}, {140, 90});
        engine::RectTransform* content = Rect("Content", slot, {0, 0}, {140, 90});
        engine::Image* marker = Picture("Marker", content, {0, 10}, {130, 60}, "UI/SlotBack", false, UiPalette::kWindow);
        scene_parts::OneLineFit(Label("Text", &marker->transform(), {0, 0}, {130, 34}, "", 20, UiPalette::kDimText));
        Label("Number", content, {0, -34}, {130, 30}, "", 20, UiPalette::kHeading);
        // Both event markers take the same corner of the slot and start hidden, so a slot looks
        // plain until one of them is switched on.
        Picture("EventFixed", content, {55, 35}, {24, 24}, "Sprite/Gold", false)->gameObject()->SetActive(false);
        Picture("EventRandom", content, {55, 35}, {24, 24}, "Sprite/Chest1", false)->gameObject()->SetActive(false);
        strip->stageList.emplace_back(slot->gameObject());
    }
    return strip;
}

}  // namespace

void BattlefieldBuilder::BuildBattle(const Result& board, PanelController* panels, PlayerInfoUpdater* hud,
                                     engine::Transform* canvas) {
    // The scene is still being built: the managers have not woken yet.
    auto* game = engine::FindObjectOfType<ZrGameManager>(true);
    auto* stages = engine::FindObjectOfType<StageManager>(true);
    // This check comes before anything is created or assigned, so a refused call leaves no
    // half-wired battle behind.
    if (!game || !stages || !panels || !canvas) {
        engine::Debug::LogError("The battle is not built: the game manager, stage manager or panels are missing.");
        return;
    }
    const GameData& data = GameData::Get();
    StageValues values;
    // Both values come from the same row count, so here they can only be refused when the table is
    // empty: 0 and 0 then turn into 30 and 30. The kill count is not read from a table and keeps
    // its default of 50.
    values.countPerRound = data.singleStageReward.Count();
    values.totalModeCount = data.singleStageReward.Count();
    values.totalRound = data.singleMode.Count();
    values = CheckStageValues(values);
    stages->countPerRound = values.countPerRound;
    stages->totalModeCount = values.totalModeCount;
    stages->totalRound = values.totalRound;
    stages->maxKillCount = values.maxKillCount;
    // The enemy waves come in on the board's far column.
    GameObject* managers = GameObject::Find("Managers");
    // Without an object named "Managers" the parent is null, and the two managers below are still
    // created, just not under it.
    engine::Transform* parent = managers ? &managers->transform() : nullptr;
    auto* spawner = GameObject::Create("SpawnManager", parent)->AddComponent<SpawnManager>();
    spawner->singleStage = &data.singleStageReward;
    spawner->singleMode = &data.singleMode;
    spawner->bossMode = &data.bossMode;
    // Copies the list from Build, so Build must have run first; an empty result would leave the
    // spawner without entry cells.
    spawner->randomPos = board.spawnCells;
    spawner->bossImg = engine::Sprite::Get("UI/LevelUp");
    auto* bossMode = GameObject::Create("BossModeManager", parent)->AddComponent<BossModeManager>();
    bossMode->curBossIdx = kBossModeIdx;
    bossMode->curBossName = kBossModeBoss;

    game->castleUpdater = hud;
    // The pick-up effects over a unit that dies in a boss or raid battle.
    if (RewardManager* rewards = RewardManager::instance.get()) {
        // Looks up one effect and returns a copy of its template. A missing one is logged and
        // replaced by an empty template, so a wrong path costs that single effect and the rest of
        // the battle is still built. Without a RewardManager the whole block is skipped.
        auto pickUp = [](const char* path) {
            const engine::Template* found = engine::Resources::Load(path);
            if (!found) engine::Debug::LogError(std::string("No effect template ") + path + "; that drop shows nothing.");
            return found ? *found : engine::Template();
        };
        rewards->rubyEffect = pickUp("Effect/DropRuby");
        rewards->diaEffect = pickUp("Effect/DropGem");
        rewards->skillEffect = pickUp("Effect/DropSteel");
        rewards->potionEffect = pickUp("Effect/DropPotion");
        rewards->chestEffect = pickUp("Effect/DropChest");
        rewards->contanctEffect = pickUp("Effect/DropContact");
        rewards->randomRewardEffect = pickUp("Effect/DropRandomChest");
    }
    // A hit that takes the castle to 0 HP loses the battle.
    engine::Ref<ZrGameManager> loser(game);
    // The callback stays registered long after this function ends, so it holds a Ref and tests it
    // instead of keeping the raw pointer. If the game manager is gone by then, the castle's fall
    // does nothing here.
    hud->castleFallen.Add([loser] {
        if (loser) loser->PopUpPlayerLosePanel();
    });
    game->battleSound = engine::AudioClip::Get("NewWave");
    stages->startChangeScene = engine::AudioClip::Get("DoorOpen");
    stages->endChangeScene = engine::AudioClip::Get("DoorClose");
    stages->bossModeImage = engine::Sprite::Get("UI/LevelUp");
    stages->modeImage = {engine::Sprite::Get("UI/Field")};
    stages->modeBg = {engine::Sprite::Get("UI/PanelBack")};

    // The chapter backgrounds: four templates used in turn, the current one under the root.
    GameObject* templates = GameObject::Create("StageBackTemplates");
    static const engine::Color kLands[4] = {engine::Color(0.30f, 0.42f, 0.26f, 1), engine::Color(0.52f, 0.46f, 0.30f, 1),
                                            engine::Color(0.70f, 0.74f, 0.78f, 1), engine::Color(0.32f, 0.24f, 0.22f, 1)};
    // The loop count has to match the size of `kLands`, and the order of the colours becomes the
    // order of the backgrounds in the list.
    for (int i = 0; i < 4; ++i) stages->stageBackList.emplace_back(BackgroundTemplate(i, &templates->transform(), kLands[i]));
    // Switching off the parent hides all four templates at once while their own active flags stay
    // on, so a copy made under the separate, active "StageBackRoot" is visible straight away.
    templates->SetActive(false);
    stages->stageBackRoot = &GameObject::Create("StageBackRoot")->transform();

    // Home panel: the stage information with its strip, and the play button.
    engine::Transform* home = &panels->panelBase[PanelController::PanelBasic]->transform();
    // The stage information beside the pending level cards, the play button between the
    // shortcuts below.
    engine::RectTransform* info = Rect("StageInfo", home, {180, 175}, {960, 180});
    stages->stageInfo = info->gameObject();
    stages->stageImageUI = Picture("StageImage", info, {-380, 60}, {70, 70}, "UI/Field", false, UiPalette::kExp);
    stages->stageTextUIInfo = Label("StageText", info, {0, 60}, {600, 44}, "", 30, UiPalette::kHeading);
    StageInfoUI* strip = StageStrip(info, data.singleStageReward);
    stages->stageInfoUI = strip;
    // The callback fetches the singleton when the button is pressed and does nothing if there is
    // none, so it never holds a stale pointer. The play panel's and popup's callbacks do the same
    // with StageManager.
    ButtonBase* play = Button("BtnPlay", home, {0, -150}, {240, 100}, "", [] {
        if (ZrGameManager::instance) ZrGameManager::instance->SetCurrentStage();
    });
    // The button itself is given an empty caption; this label is the one the stage manager holds,
    // so the text can change with the stage.
    stages->stageTextUIBtn = Label("Text", &play->transform(), {0, 0}, {230, 90}, "", 26, UiPalette::kHeading);

    // Play panel: the battle layout.
    engine::Transform* field = &panels->panelBase[PanelController::PanelPlay]->transform();
    engine::Text* stageText = Label("StageText", field, {0, 0}, {480, 50}, "", 32, UiPalette::kHeading);
    // The first pair is the anchor as a fraction of the parent, with (0, 0) lower left and (1, 1)
    // upper right; the second is the offset from it, y pointing up. Here that is 20 to the right
    // and 260 down from the upper left corner.
    UiPalette::PinTo(RectOf(stageText), {0, 1}, {20, -260});
    stages->stageTextUI = stageText;
    engine::RectTransform* wave = Rect("WaveSlider", field, {0, 0}, {700, 50});
    UiPalette::PinTo(wave, {0.5f, 1}, {0, -300});
    Picture("Back", wave, {0, 0}, {700, 30}, nullptr, false, UiPalette::kBarBack);
    stages->bossSliderTrasn = wave->gameObject();
    stages->bossSlider = Bar("Fill", wave, {0, 0}, {700, 30}, "UI/ExpBar", UiPalette::kExp);
    stages->textPer = Label("Text", wave, {0, 0}, {700, 40}, "", 26);
    ButtonBase* next = Button("BtnNextWave", field, {0, 0}, {240, 80}, "Next wave", [] {
        if (StageManager::instance) StageManager::instance->GenNextWave();
    });
    UiPalette::PinTo(RectOf(next), {1, 1}, {-140, -300});
    // Despite its name, `bossBtn` refers to the "Next wave" button; the same object also goes into
    // the game manager's `disableUIList` below.
    stages->bossBtn = next->gameObject();
    engine::Image* autoBox = Picture("ToggleAuto", field, {0, 0}, {60, 60}, "UI/SlotBack", true, UiPalette::kButton);
    UiPalette::PinTo(RectOf(autoBox), {1, 1}, {-400, -300});
    auto* toggle = autoBox->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = Picture("Check", &autoBox->transform(), {0, 0}, {44, 44}, "UI/Check", false);
    Label("Label", &autoBox->transform(), {0, -46}, {120, 30}, "Auto", 22);
    // The starting state is set silently and before the listener is added, so building the toggle
    // does not call OnValueChanged on the stage manager.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddListener([](bool on) {
        if (StageManager::instance) StageManager::instance->OnValueChanged(on);
    });
    engine::RectTransform* bossTitle = Rect("BossModeText", field, {0, 0}, {700, 70});
    // This is the same place as the wave slider's, so the title starts hidden; showing both at
    // once would stack them.
    UiPalette::PinTo(bossTitle, {0.5f, 1}, {0, -300});
    Picture("Back", bossTitle, {0, 0}, {700, 70}, "UI/Window", false, UiPalette::kWindow);
    Picture("Icon", bossTitle, {-320, 0}, {56, 56}, "UI/LevelUp", false);
    Label("Text", bossTitle, {0, 0}, {600, 60}, "", 32, UiPalette::kHeading);
    bossTitle->gameObject()->SetActive(false);
    stages->bossModeText = bossTitle->gameObject();
    engine::Text* bossText = Label("BossText", field, {0, 0}, {480, 50}, "", 32, UiPalette::kHeading);
    UiPalette::PinTo(RectOf(bossText), {0, 1}, {20, -310});
    bossText->gameObject()->SetActive(false);
    stages->bossText = bossText;
    // The shade fills the play panel and covers the siblings made before it. The dungeon title,
    // boss bar and toasts are made later and are drawn over it, so moving this block changes what
    // it hides.
    engine::Image* cut = Picture("CutBackground", field, {0, 0}, {0, 0}, "UI/Shade", false, UiPalette::kShade);
    UiPalette::Stretch(RectOf(cut));
    cut->gameObject()->SetActive(false);
    stages->cutBackground = cut->gameObject();
    engine::Text* dungeonTitle = Label("DungeonText", field, {0, 0}, {480, 50}, "Dungeon", 32, UiPalette::kHeading);
    // Shares its position with `bossText`. Both start hidden and sit in separate mode lists, one
    // for boss battles and one for dungeons.
    UiPalette::PinTo(RectOf(dungeonTitle), {0, 1}, {20, -310});
    dungeonTitle->gameObject()->SetActive(false);

    // The stage boss's HP bar, under the castle's.
    engine::RectTransform* bossBar = Rect("BossHPBar", field, {0, 0}, {700, 40});
    UiPalette::PinTo(bossBar, {0.5f, 1}, {0, -360});
    Picture("Back", bossBar, {0, 0}, {700, 30}, nullptr, false, UiPalette::kBarBack);
    engine::Image* bossFill = Bar("Fill", bossBar, {0, 0}, {700, 30}, "UI/HPBar", UiPalette::kHp);
    Label("Text", bossBar, {0, 0}, {700, 36}, "", 24);
    auto* bossHp = bossBar->gameObject()->AddComponent<BossHPSlider>();
    // The field called `slider` takes the fill image that Bar returns, not a Slider component, as
    // do `bossSlider` and `stageSlider` on the stage manager.
    bossHp->slider = bossFill;
    bossBar->gameObject()->SetActive(false);
    game->bossHpSlider = bossHp;

    // The reward toast: its background, count label and picture.
    engine::Image* toast = Picture("ToastRewards", field, {0, 0}, {360, 80}, "UI/Window", false, UiPalette::kWindow);
    UiPalette::PinTo(RectOf(toast), {0.5f, 0.5f}, {0, 200});
    // An empty, zero-size child that comes ahead of the count label and the picture in the toast's
    // child order.
    Rect("Space", &toast->transform(), {0, 0}, {0, 0});
    Label("Count", &toast->transform(), {30, 0}, {240, 60}, "", 30, UiPalette::kHeading);
    Picture("Image", &toast->transform(), {-120, 0}, {60, 60}, nullptr, false);
    toast->gameObject()->SetActive(false);
    game->toastRewards = toast->gameObject();
    engine::Text* levelToast = Label("ToastLevelUp", field, {0, 200}, {500, 60}, "Level Up!", 36, UiPalette::kHeading);
    levelToast->gameObject()->SetActive(false);
    game->toastLevelUp = levelToast->gameObject();

    // These lists need the finished widgets, so they are filled after the layout. The boss title
    // and boss text are also held by the stage manager, so a change to their active state through
    // either manager affects the same objects.
    game->disableUIList = {next->gameObject(), autoBox->gameObject()};
    game->bossModeEnableUIList = {bossTitle->gameObject(), bossText->gameObject()};
    game->dungeonModeEnableUIList = {dungeonTitle->gameObject()};

    // The chapter-clear popup over everything.
    engine::Image* popup = Picture("PopupStageClear", canvas, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(RectOf(popup));
    auto* popupCanvas = popup->gameObject()->AddComponent<engine::Canvas>();
    // With this flag the popup's own sorting order decides where it is drawn; without it a nested
    // canvas follows its parent and the order set next would have no effect.
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = UiPalette::kPopupSortingOrder;
    Picture("Window", &popup->transform(), {0, 0}, {900, 520}, "UI/Window", true, UiPalette::kWindow);
    Label("Title", &popup->transform(), {0, 180}, {800, 80}, "Chapter cleared!", 48, UiPalette::kHeading);
    engine::RectTransform* rewards = Rect("Rewards", &popup->transform(), {0, 20}, {820, 140});
    // The row starts empty; whatever is added under it is laid out side by side with a spacing of
    // 16.
    rewards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 16.0f;
    stages->popupRewards = rewards->gameObject();
    stages->closeBtn = Button("BtnClose", &popup->transform(), {-160, -180}, {260, 80}, "OK", [] {
                           if (StageManager::instance) StageManager::instance->CloseStageClear();
                       })->gameObject();
    stages->adButton = Button("BtnAd", &popup->transform(), {160, -180}, {260, 80}, "x2", [] {
                           if (StageManager::instance) StageManager::instance->CloseAdAndStageClear();
                       })->gameObject();
    // The stage manager keeps this root object, so switching it on or off shows or hides the
    // shade, window, rewards and both buttons together.
    popup->gameObject()->SetActive(false);
    stages->popupStageClear = popup->gameObject();
}
