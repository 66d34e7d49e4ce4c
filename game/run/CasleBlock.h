#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Copyable.h"

class AttackInfo;

// One block of a castle: what enemies hit, and the mark by which target finding knows a
// castle target. The player's blocks stand on the "PlayerCastle" layer.
class CasleBlock : public engine::Copyable<CasleBlock> {
public:
    const engine::AudioClip* sound = nullptr;  // played on a hit; optional
    bool isPlayer = false;                     // set in the scene; the block itself never reads it
    // One hit on the castle: the block's sound, then dmg off the castle HP.
    void GetDamage(float dmg);
    // A hit record on a block does nothing: enemies take castle HP by fixed amounts.
    void GetDamage(const AttackInfo& /*info*/) {}
};
