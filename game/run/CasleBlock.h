#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Copyable.h"

// One block of a castle: what enemies hit, and the mark by which target finding knows a
// castle target. The player's blocks stand on the "PlayerCastle" layer.
class CasleBlock : public engine::Copyable<CasleBlock> {
public:
    const engine::AudioClip* sound = nullptr;  // played on a hit; optional
    bool isPlayer = false;                     // set in the scene; the block itself never reads it
    // A hit on the block (GetDamage) comes with the damage pipeline.
};
