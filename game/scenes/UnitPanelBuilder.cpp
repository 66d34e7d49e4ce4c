#include "game/scenes/UnitPanelBuilder.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelUnit.h"

using engine::GameObject;
using engine::Vector2;

using namespace scene_parts;

namespace {

struct SlotKind {
    UNIYTYPE type;
    const char* caption;
    const char* defaultName;  // hero-table row shown while no unit of the type stands on the grid
};

// The hero table has no farmer or miner row yet: those slots show the keeper's base stats.
constexpr std::array<SlotKind, UpgradeManager::kUnitTypeCount> kSlots{{
    {UNIYTYPE::SWORD, "Sword", "UnitSword0"},
    {UNIYTYPE::ARCHER, "Archer", "UnitArcher0"},
    {UNIYTYPE::SHIELD, "Shield", "UnitShield0"},
    {UNIYTYPE::MAGE, "Mage", "UnitMage0"},
    {UNIYTYPE::KEEPER, "Keeper", "UnitKeeper0"},
    {UNIYTYPE::WALL, "Wall", "UnitWall0"},
    {UNIYTYPE::FARMER, "Farmer", "UnitKeeper0"},
    {UNIYTYPE::MINER, "Miner", "UnitKeeper0"},
}};

UpgradeSlot* MakeSlot(const SlotKind& kind, engine::Transform* parent, Vector2 pos) {
    engine::Image* back = Picture(engine::EnumToString(kind.type), parent, pos, {420, 220}, "UI/SlotBack", true, UiPalette::kSlot);
    engine::Transform* root = &back->transform();
    back->gameObject()->AddComponent<ButtonBase>();  // buys one step
    auto* slot = back->gameObject()->AddComponent<UpgradeSlot>();
    slot->statsType = kind.type;
    slot->defaultName = kind.defaultName;
    slot->rewardType = "Gold";
    slot->upgradeBtn = back->gameObject();
    slot->upgradeSound = engine::AudioClip::Get("UpgradeComplete");
    slot->iconImg = Picture("Icon", root, {-140, 30}, {120, 120}, nullptr);
    slot->IconRawImage = Rect("IconRaw", root, {-140, 30}, {120, 120})->gameObject()->AddComponent<engine::RawImage>();
    slot->IconRawImage->raycastTarget = false;
    slot->IconRawImage->color = engine::Color::clear();  // shows nothing until it is given a portrait
    slot->names = Label("Name", root, {40, 80}, {240, 40}, kind.caption, 30, UiPalette::kHeading);
    slot->lv = Label("Level", root, {-140, -60}, {120, 36}, "", 24, UiPalette::kDimText);
    slot->desc1 = Label("Hp", root, {0, 30}, {110, 32}, "", 22);
    slot->desc2 = Label("Damage", root, {120, 30}, {110, 32}, "", 22);
    slot->desc3 = Label("AttackSpeed", root, {0, -10}, {110, 32}, "", 22);
    slot->desc4 = Label("Range", root, {120, -10}, {110, 32}, "", 22);
    slot->costImg = Picture("CostIcon", root, {-10, -70}, {44, 44}, "Sprite/Gold");
    slot->cost = Label("Cost", root, {100, -70}, {180, 40}, "", 28, UiPalette::kGold);
    slot->cost->alignment = engine::TextAnchor::MiddleLeft;
    return slot;
}

}  // namespace

PanelUnit* UnitPanelBuilder::Build(engine::Transform* managers, engine::Transform* panels, engine::Transform* home,
                                   CardManager* cards) {
    auto* upgrades = GameObject::Create("UpgradeManager", managers)->AddComponent<UpgradeManager>();
    auto* portraits = GameObject::Create("RenderUnitManager", managers)->AddComponent<RenderUnitManager>();
    if (cards) cards->renderUnitManager = portraits;

    engine::RectTransform* rt = Rect("PanelUnit", panels, {0, 0}, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* back = rt->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::Get("UI/PanelBack");
    back->color = UiPalette::kPanel;
    auto* panel = rt->gameObject()->AddComponent<PanelUnit>();
    engine::Transform* root = &panel->transform();
    Label("Title", root, {0, 380}, {600, 80}, "Units", 48, UiPalette::kHeading);

    engine::Transform* slots = &Rect("Slots", root, {0, 20}, {1760, 480})->transform();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const float x = -660.0f + 440.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 120.0f : -120.0f;
        UpgradeSlot* slot = MakeSlot(kSlots[i], slots, {x, y});
        panel->list.emplace_back(slot);
        upgrades->upgradePanelBtnSlotList.emplace_back(slot);
    }

    engine::Ref<PanelUnit> self(panel);
    // Top right, level with the title: the tutorial prompts show along the bottom.
    engine::Image* close = Picture("BtnClose", root, {760, 380}, {240, 90}, "UI/Button", true, UiPalette::kCloseButton);
    close->gameObject()->AddComponent<ButtonBase>()->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    Label("Text", &close->transform(), {0, 0}, {240, 90}, "Close", 28);
    panel->gameObject()->SetActive(false);

    engine::Image* open = Picture("BtnUnit", home, {300, -150}, {240, 100}, "UI/Button", true, UiPalette::kButton);
    open->gameObject()->AddComponent<ButtonBase>()->onClick.AddPersistentListener([self] {
        if (self) self->Open();
    });
    Label("Text", &open->transform(), {0, 0}, {240, 100}, "Units", 28);
    return panel;
}
