#include "game/scenes/UnitPanelBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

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
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/roster/UpgradeSlot.h"
#include "game/scenes/PricedButton.h"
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

// The quick slots of the simple panel: the four basic types.
constexpr size_t kQuickSlots = 4;

// The priced controls of the unit panel: the stat reset and the three level-card purchases.
// A new save (2000 gold, 250 Ruby) can pay each.
constexpr PricedControl kResetStats{"BtnResetStats", "ResetStatsBtn", "Ruby", 100};
constexpr std::array<PricedControl, 3> kCardPurchases{{
    {"BtnHeroStatsCard", "BuyHeroStatsCard", "Ruby", 200},
    {"BtnWeaponCard", "BuyWeaponCard", "Ruby", 150},
    {"BtnUnitUpgradeCard", "BuyUnitUpgradeCard", "Gold", 1000},
}};

constexpr Vector2 kSlotSize{340, 190};

// One slot: its own button buys one step; the labels are laid out for kSlotSize.
UpgradeSlot* MakeSlot(const SlotKind& kind, engine::Transform* parent, Vector2 pos) {
    engine::Image* back = Picture(engine::EnumToString(kind.type), parent, pos, kSlotSize, "UI/SlotBack", true, UiPalette::kSlot);
    engine::Transform* root = &back->transform();
    auto* button = back->gameObject()->AddComponent<ButtonBase>();
    auto* slot = back->gameObject()->AddComponent<UpgradeSlot>();
    engine::Ref<UpgradeSlot> self(slot);
    button->onClick.AddPersistentListener([self] {
        if (self) self->OnClickBtn();
    });
    slot->statsType = kind.type;
    slot->defaultName = kind.defaultName;
    slot->rewardType = "Gold";
    slot->upgradeBtn = back->gameObject();
    slot->upgradeSound = engine::AudioClip::Get("UpgradeComplete");
    // A frame until the type's portrait is drawn into it.
    slot->iconImg = Picture("Icon", root, {-105, 15}, {100, 100}, nullptr, false, UiPalette::kPortraitFrame);
    slot->IconRawImage = Rect("IconRaw", root, {-105, 15}, {100, 100})->gameObject()->AddComponent<engine::RawImage>();
    slot->IconRawImage->raycastTarget = false;
    slot->IconRawImage->color = engine::Color::clear();  // shows nothing until it is given a portrait
    slot->lv = Label("Level", root, {-105, -62}, {120, 30}, "", 22, UiPalette::kDimText);
    slot->names = Label("Name", root, {65, 70}, {190, 34}, kind.caption, 26, UiPalette::kHeading);
    // Four stat rows, a caption on the left and the value on the right.
    struct Row {
        const char* name;
        const char* caption;
        engine::Ref<engine::Text> UpgradeSlot::*field;
    };
    const std::array<Row, 4> rows{{{"Hp", "HP", &UpgradeSlot::desc1},
                                   {"Damage", "Attack", &UpgradeSlot::desc2},
                                   {"AttackSpeed", "Speed", &UpgradeSlot::desc3},
                                   {"Range", "Range", &UpgradeSlot::desc4}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = 38.0f - 26.0f * static_cast<float>(i);
        engine::Text* caption = Label(std::string(rows[i].name) + "Caption", root, {0, y}, {80, 26}, rows[i].caption, 18,
                                      UiPalette::kDimText);
        caption->alignment = engine::TextAnchor::MiddleLeft;
        engine::Text* value = Label(rows[i].name, root, {120, y}, {90, 26}, "", 20);
        value->alignment = engine::TextAnchor::MiddleRight;
        slot->*(rows[i].field) = value;
    }
    slot->costImg = Picture("CostIcon", root, {5, -68}, {30, 30}, "Sprite/Gold");
    slot->cost = Label("Cost", root, {95, -68}, {140, 32}, "", 22, UiPalette::kGold);
    slot->cost->alignment = engine::TextAnchor::MiddleLeft;
    return slot;
}

// The quick upgrades on the home panel: a window of four quick slots, opened and closed by
// the upgrade manager.
void BuildSimplePanel(UpgradeManager* upgrades, engine::Transform* home) {
    engine::Ref<UpgradeManager> manager(upgrades);
    // Beside the unit panel's button, clear of the toasts that stack in the middle.
    Button("BtnQuickUpgrade", home, {640, -150}, {240, 100}, "Upgrades", [manager] {
        if (manager) manager->OpenSimplePanel();
    });
    // Over the home's buttons and pending cards while it is open.
    engine::Image* window = Picture("SimplePanel", home, {0, 25}, {1800, 460}, "UI/Window", true, UiPalette::kWindow);
    engine::Transform* root = &window->transform();
    engine::Text* title = Label("Title", root, {-600, 170}, {560, 60}, "Quick upgrades", 36, UiPalette::kHeading);
    title->alignment = engine::TextAnchor::MiddleLeft;
    Button("BtnClose", root, {760, 170}, {200, 70}, "Close", [manager] {
        if (manager) manager->CloseSimplePanel();
    }, UiPalette::kCloseButton);
    for (size_t i = 0; i < kQuickSlots; ++i) {
        UpgradeSlot* slot = MakeSlot(kSlots[i], root, {-630.0f + 420.0f * static_cast<float>(i), -30});
        upgrades->upgradeBtnSlotList.emplace_back(slot);
    }
    upgrades->simplePanel = window->gameObject();
    window->gameObject()->SetActive(false);
}

}  // namespace

PanelUnit* UnitPanelBuilder::Build(engine::Transform* managers, engine::Transform* panels, engine::Transform* home,
                                   CardManager* cards) {
    auto* upgrades = GameObject::Create("UpgradeManager", managers)->AddComponent<UpgradeManager>();
    auto* portraits = GameObject::Create("RenderUnitManager", managers)->AddComponent<RenderUnitManager>();
    if (cards) cards->renderUnitManager = portraits;
    engine::Transform* saveObject = managers->Find("SaveManager");
    SaveManager* save = saveObject ? saveObject->gameObject()->GetComponent<SaveManager>() : nullptr;
    engine::Ref<UpgradeManager> manager(upgrades);

    engine::RectTransform* rt = Rect("PanelUnit", panels, {0, 0}, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* back = rt->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::Get("UI/PanelBack");
    back->color = UiPalette::kPanel;
    auto* panel = rt->gameObject()->AddComponent<PanelUnit>();
    engine::Transform* root = &panel->transform();
    Label("Title", root, {0, 380}, {600, 80}, "Units", 48, UiPalette::kHeading);

    // Two rows of four slots, each with its buy-all button at its right.
    // Below the chapter line of the top-left corner.
    engine::Transform* slots = &Rect("Slots", root, {0, 80}, {1760, 410})->transform();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const float x = -660.0f + 440.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 100.0f : -105.0f;
        UpgradeSlot* slot = MakeSlot(kSlots[i], slots, {x - 50.0f, y});
        const UNIYTYPE type = kSlots[i].type;
        ButtonBase* max = Button("BtnMax", &slot->transform(), {220, 0}, {90, kSlotSize.y}, "Max", [manager, type] {
            if (manager) manager->UpgradeAll(type);
        });
        slot->maxBtn = max;
        panel->list.emplace_back(slot);
        upgrades->upgradePanelBtnSlotList.emplace_back(slot);
    }

    // The stat points with their reset, then the level-card purchases, in one row above the
    // tutorial prompts.
    engine::Text* points = Label("ScrollCaption", root, {-800, -180}, {200, 40}, "Stat points", 26, UiPalette::kDimText);
    points->alignment = engine::TextAnchor::MiddleLeft;
    upgrades->scrollCount = Label("ScrollCount", root, {-650, -180}, {100, 40}, "", 30);
    upgrades->statsResetBtn = PricedButton(kResetStats, root, {-400, -180}, save, [manager] {
        if (manager) manager->ResetStats();
    });
    const std::array<std::function<void()>, 3> purchases{[manager] {
                                                             if (manager) manager->BuyHeroStateCard();
                                                         },
                                                         [manager] {
                                                             if (manager) manager->BuyWeaponCard();
                                                         },
                                                         [manager] {
                                                             if (manager) manager->BuyUnitUpgradeCard();
                                                         }};
    std::array<ButtonBase*, 3> bought{};
    for (size_t i = 0; i < kCardPurchases.size(); ++i) {
        ButtonCost* price =
            PricedButton(kCardPurchases[i], root, {40.0f + 360.0f * static_cast<float>(i), -180}, save, purchases[i]);
        bought[i] = price->gameObject()->GetComponent<ButtonBase>();
    }
    upgrades->heroStatsCardBtn = bought[0];
    upgrades->weaponCardBtn = bought[1];
    upgrades->unitUpgradeCardBtn = bought[2];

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

    BuildSimplePanel(upgrades, home);
    return panel;
}
