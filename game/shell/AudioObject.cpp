/*
 * Plays the clip at the world origin, or nothing when no clip is set.
 */
#include "game/shell/AudioObject.h"

#include "engine/math/Vector3.h"
#include "game/shell/AudioManager.h"

void AudioObject::Start() {
    if (sound) AudioManager::PlaySound(sound, engine::Vector3::zero(), v);
}
