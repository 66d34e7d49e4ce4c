#pragma once

#include "engine/core/Template.h"

// The lobby's card face: one offered card (a CardSlot at the root, 300 × 460) laid out to
// stand three side by side in the offer panel.
class CardFaceBuilder {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 460.0f;

    static engine::Template Template();
    // One face pattern alive as long as the program, for the places that keep its address
    // (the card manager's offer face).
    static const engine::Template& Shared();
};
