/*
 * Plays the block's sound if it has one, then passes the damage to castleUpdater; without that
 * updater no HP is taken.
 */
#include "game/run/CasleBlock.h"

#include "engine/math/Vector3.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PlayerInfoUpdater.h"

void CasleBlock::GetDamage(float dmg) {
    if (sound) AudioManager::PlaySound(sound, engine::Vector3::zero(), 1);
    ZrGameManager* game = ZrGameManager::instance.get();
    if (game && game->castleUpdater) game->castleUpdater->Attacked(dmg);
}
