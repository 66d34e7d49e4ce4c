#pragma once

#include "game/skills/Potion.h"

// A potion that does nothing: its start and its per-frame call are empty.
class PotionBoom : public Potion {
protected:
    void Start() override {}
    void Update() override {}
};
