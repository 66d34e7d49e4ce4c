/*
 * Creates the item manager and fills its picture, colour and sound fields before handing it back.
 * The lists carry no keys: an entry's position is the slot type, table row or grade it belongs to,
 * so entries must be added in ascending order with none left out.
 */
#include "game/scenes/ItemManagerBuilder.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemManager.h"
#include "game/roster/ItemSlotType.h"
#include "game/scenes/SceneParts.h"

namespace {

// Rarity colours, Normal to Myth: grey, green, blue, purple, orange; then the colours past
// the items' that the hero rewards reach (index twice the hero's grade): red, cyan, gold
// and pink.
constexpr std::array<engine::Color, 9> kGradeColors{{{0.72f, 0.74f, 0.78f, 1.0f},
                                                      {0.36f, 0.78f, 0.4f, 1.0f},
                                                      {0.3f, 0.55f, 0.95f, 1.0f},
                                                      {0.68f, 0.38f, 0.92f, 1.0f},
                                                      {0.98f, 0.6f, 0.18f, 1.0f},
                                                      {0.92f, 0.26f, 0.24f, 1.0f},
                                                      {0.3f, 0.85f, 0.9f, 1.0f},
                                                      {1.0f, 0.84f, 0.3f, 1.0f},
                                                      {0.95f, 0.45f, 0.75f, 1.0f}}};

}  // namespace

ItemManager* ItemManagerBuilder::Build(engine::Transform* managers, const GameData& data) {
    auto* items = engine::GameObject::Create("ItemManager", managers)->AddComponent<ItemManager>();
    // The counter is both the enum value and the list index, so the slot types must run from 0
    // without gaps.
    for (int t = 0; t < engine::EnumCount<ItemSlotType>(); ++t) {
        items->itemTypeList.push_back(
            engine::Sprite::Get("Item/Slot" + engine::EnumToString(static_cast<ItemSlotType>(t))));
    }
    // Indexed by row, not by an item's key: row 0 gets "Item/ITEM0" at itemImg[0]. An empty table
    // leaves the list empty.
    for (int row = 0; row < data.item.Count(); ++row) {
        items->itemImg.push_back(engine::Sprite::Get("Item/ITEM" + std::to_string(row)));
    }
    // Stops the build if Myth ever moves past the last colour.
    static_assert(kGradeColors.size() > static_cast<size_t>(ItemGrade::Myth));
    for (int g = 0; g < engine::EnumCount<ItemGrade>(); ++g) {
        items->gradeImgList.push_back(engine::Sprite::Get("Item/Grade" + std::to_string(g)));
        items->gradeBackImageList.push_back(engine::Sprite::Get("Item/GradeBack" + std::to_string(g)));
    }
    // Copied whole, past the item grades: a hero of grade 4 reads entry 2 * 4 = 8, the last one.
    // An index that fits this list may therefore be too large for the picture lists above.
    items->gradeColorList.assign(kGradeColors.begin(), kGradeColors.end());
    items->emptyImg = engine::Sprite::Get("Item/Empty");
    items->defaultBgImg = engine::Sprite::Get("Item/DefaultBack");
    // The function captures nothing, so the template can go on making stars after Build has
    // returned.
    items->gradeStar = engine::Template("ItemGradeStar", [](engine::Transform* parent) {
        return scene_parts::Picture("Star", parent, {0, 0}, {28, 28}, "Item/Star")->gameObject();
    });
    items->lvUpSound = engine::AudioClip::Get("LevelUp");
    return items;
}
