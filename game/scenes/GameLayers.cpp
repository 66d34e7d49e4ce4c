/*
 * Binds layer names to fixed numbers; 1 to 9 get no name here, and finding a layer by these names
 * needs this run first.
 */
#include "game/scenes/GameLayers.h"

#include "engine/physics/LayerMask.h"

void GameLayers::Register() {
    engine::LayerMask::SetLayerName(0, "Default");
    engine::LayerMask::SetLayerName(10, "PlayerCastle");
    engine::LayerMask::SetLayerName(11, "EnemyCastle");
    engine::LayerMask::SetLayerName(12, "PlayerCharacter");
    engine::LayerMask::SetLayerName(13, "EnemyCharacter");
    engine::LayerMask::SetLayerName(14, "Grid");
    engine::LayerMask::SetLayerName(15, "UnitSet");
}
