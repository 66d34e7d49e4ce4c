#pragma once

#include "engine/core/Transform.h"

class GameData;
class ItemManager;

// Makes the lobby's item manager under `managers`, with its stand-in pictures: a picture
// per item-table row ("Item/ITEM<row>"), a frame, background and colour per rarity
// ("Item/Grade<n>", "Item/GradeBack<n>"), an icon per slot type ("Item/Slot<Type>"), the
// empty-key pictures, the star template and the level-up sound. It must be made before
// the save manager, whose load builds the catalogue.
class ItemManagerBuilder {
public:
    static ItemManager* Build(engine::Transform* managers, const GameData& data);
};
