/*
 * Builds the hidden mastery screen, with one column per group, and the home button that opens it.
 * Two constant tables drive the layout: one lists the groups, the other the sections with their
 * tier counts, and BuildGroup runs through the sections to place the rows and then links the tiers
 * to their parents. The card slots themselves are not made here; each group receives the slot
 * template and the card table instead. Build finishes by tying the control and the priced reset
 * button to the card manager.
 */
#include "game/scenes/MasteryPanelBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/MasteryCheck.h"
#include "game/cards/MasteryControl.h"
#include "game/cards/MasteryGroup.h"
#include "game/cards/MasterySlot.h"
#include "game/economy/ButtonCost.h"
#include "game/scenes/PricedButton.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector2;

using namespace scene_parts;

namespace {

// The reset of every mastery level, priced in Ruby.
constexpr PricedControl kReset{"BtnReset", "ResetMasteryBtn", "Ruby", 100};

constexpr float kRow = 50.0f;            // one tier row
constexpr Vector2 kSlotSize{210, 46};    // one card of a tier
// A group is 20 narrower than this, so at x -620, 0 and 620 the three 600-wide groups span -920 to
// 920 with a gap of 20 between neighbours.
constexpr float kColumn = 620.0f;        // between two groups

// `field` is a pointer to member, which lets one loop fill a different MasteryGroup field for each
// section. `tiers` must be at least 1, because the parent links take the first or last tier of a
// section.
struct SectionLayout {
    engine::Ref<engine::Transform> MasteryGroup::*field;
    const char* name;
    const char* caption;
    int tiers;
};

// The sections in the order the group fills them, with the tiers the card table's
// `weight`s use.
constexpr std::array<SectionLayout, 7> kSections{{
    {&MasteryGroup::jopCardSlots, "jopCardSlots", "Job", 1},
    {&MasteryGroup::weaponCardSlots, "weaponCardSlots", "Training", 3},
    {&MasteryGroup::weaponStartSlots, "weaponStartSlots", "Weapon", 1},
    {&MasteryGroup::waponMasterySlots, "waponMasterySlots", "Weapon mastery", 2},
    {&MasteryGroup::weaponBasicSelectSlots, "weaponBasicSelectSlots", "Style", 1},
    {&MasteryGroup::weaponBasicSlots, "weaponBasicSlots", "Style mastery", 2},
    {&MasteryGroup::classCardSlots, "classCardSlots", "Class", 1},
}};

// `name` is used both for the object and for `masteryType`, so renaming a group changes its type
// key too.
struct GroupLayout {
    const char* name;  // also its masteryType
    const char* caption;
    float x;
};
// Build picks these by index for the control's war, rogue and mage fields, so the order matters.
constexpr std::array<GroupLayout, 3> kGroups{{
    {"Warrior", "Warrior", -kColumn},
    {"Rogue", "Rogue", 0},
    {"Mage", "Mage", kColumn},
}};

// One card of a tier: child 0 its icon, child 1 its name, child 2 "level/max", its button.
const engine::Template& SlotTemplate() {
    // A function-local static is built once and lives until the program ends, so the groups can
    // all keep its address.
    static const engine::Template slot{"Mastery/Slot", [](engine::Transform* parent) {
        engine::Image* back = Picture("MasterySlot", parent, {0, 0}, kSlotSize, "UI/SlotBack", true, UiPalette::kSlot);
        engine::Transform* root = &back->transform();
        // The icon spans -99 to -61 and the texts -51 to 99, which keeps both inside the 210-wide
        // slot.
        Picture("Icon", root, {-80, 0}, {38, 38}, nullptr, false);
        engine::Text* name = OneLineFit(Label("Name", root, {24, 9}, {150, 24}, "", 18));
        name->alignment = engine::TextAnchor::MiddleLeft;
        engine::Text* level = Label("Level", root, {24, -12}, {150, 20}, "", 16, UiPalette::kDimText);
        level->alignment = engine::TextAnchor::MiddleLeft;
        back->gameObject()->AddComponent<ButtonBase>();
        back->gameObject()->AddComponent<MasterySlot>();
        return back->gameObject();
    }};
    return slot;
}

// One group: its caption and sections (below the HUD's player card and chapter line, above
// the unit count), the tiers one row each from the top, each tier's
// parent set by the tree's rule.
MasteryGroup* BuildGroup(const GroupLayout& layout, engine::Transform* panel, MasteryControl* control,
                         const CardManager* cards) {
    engine::RectTransform* rt = Rect(layout.name, panel, {layout.x, -30}, {kColumn - 20, 640});
    auto* group = rt->gameObject()->AddComponent<MasteryGroup>();
    group->masteryControl = control;
    group->masteryType = layout.name;
    // A null card manager is accepted: the group is still laid out, with no card table.
    group->cardDB = cards ? cards->cardDB : nullptr;
    group->masterySlot = &SlotTemplate();
    group->typeText = Label("Caption", rt, {0, 285}, {kColumn - 40, 44}, layout.caption, 32, UiPalette::kHeading);

    float y = 245;  // the centre of the first tier row
    std::array<std::vector<MasteryCheck*>, kSections.size()> tiers;
    for (size_t s = 0; s < kSections.size(); ++s) {
        const SectionLayout& section = kSections[s];
        const float height = kRow * static_cast<float>(section.tiers);
        // `y` is the centre of the section's first row, so the box centre lies half the extra
        // height lower. Training starts at y 195 with height 150, giving 195 - 75 + 25 = 145.
        engine::RectTransform* box = Rect(section.name, rt, {0, y - height / 2 + kRow / 2}, {kColumn - 20, height});
        for (int t = 0; t < section.tiers; ++t) {
            // Row positions are relative to the box: with three tiers they are 50, 0 and -50,
            // which for Training lands on 195, 145 and 95 in the group. The row starts at x -160,
            // exactly where the caption's 130 width ends.
            engine::RectTransform* row =
                Rect("Tier" + std::to_string(t), box, {70, height / 2 - kRow / 2 - kRow * static_cast<float>(t)},
                     {kColumn - 160, kRow});
            auto* layoutGroup = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            // Two 210-wide slots and one gap take 432 of the row's 460; a third would not fit at
            // that size.
            layoutGroup->spacing = 12.0f;
            layoutGroup->childAlignment = engine::TextAnchor::MiddleLeft;
            tiers[s].push_back(row->gameObject()->AddComponent<MasteryCheck>());
        }
        // Made after the tiers, so that tier t is also child t of the box.
        engine::Text* caption =
            Label("Caption", box, {-225, height / 2 - kRow / 2}, {130, kRow}, section.caption, 18, UiPalette::kDimText);
        caption->alignment = engine::TextAnchor::MiddleLeft;
        group->*section.field = box;
        // The seven sections use 11 rows, or 550 in all, so the last row is centred at -255 and
        // ends at -280, above the group's lower edge at -320. Adding a tier moves every later
        // section down by 50.
        y -= height;
    }
    // The parents: 0 job, 1 weapon cards, 2 weapon start, 3 weapon mastery, 4 basic
    // select, 5 basics, 6 class.
    auto chain = [&](size_t s, MasteryCheck* root) {
        // `root` is a by-value parameter that moves along the chain: for section 1, Tier0 gets the
        // job tier, Tier1 gets Tier0 and Tier2 gets Tier1. The indices follow the order of
        // kSections, so reordering that table means changing the calls below.
        for (MasteryCheck* tier : tiers[s]) {
            tier->parentMateryCheck = root;
            root = tier;
        }
    };
    // The job tier is the only one given no parent here, which makes it the root of the tree.
    MasteryCheck* job = tiers[0].front();
    chain(1, job);
    chain(2, job);
    chain(3, tiers[2].front());
    chain(4, tiers[2].front());
    chain(5, tiers[4].front());
    // The class tier hangs on the last style mastery tier, not the first, so it comes after the
    // whole chain.
    chain(6, tiers[5].back());
    return group;
}

}  // namespace

void MasteryPanelBuilder::Build(CardManager* cards, SaveManager* save, engine::Transform* panels,
                                engine::Transform* home) {
    engine::RectTransform* rt = Fill("PanelMastery", panels);
    auto* back = rt->gameObject()->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::Get("UI/PanelBack");
    back->color = UiPalette::kPanel;
    auto* panel = rt->gameObject()->AddComponent<PanelBase>();
    auto* control = rt->gameObject()->AddComponent<MasteryControl>();
    engine::Transform* root = &panel->transform();
    Label("Title", root, {0, 380}, {600, 80}, "Mastery", 48, UiPalette::kHeading);

    control->war = BuildGroup(kGroups[0], root, control, cards);
    control->rogue = BuildGroup(kGroups[1], root, control, cards);
    control->mage = BuildGroup(kGroups[2], root, control, cards);

    engine::Ref<CardManager> manager(cards);
    ButtonCost* reset = PricedButton(kReset, root, {470, 380}, save, [manager] {
        if (manager) manager->ResetMastery();
    });
    // Without a card manager the screen is still built, but a click on reset does nothing.
    if (cards) {
        cards->masteryControl = control;
        cards->masteryResetBtn = reset;
    }

    engine::Ref<PanelBase> self(panel);
    Button("BtnClose", root, {760, 380}, {240, 90}, "Close", [self] {
        if (self) self->Close();
    }, UiPalette::kCloseButton);
    // Hidden only once everything is in place; the button below then opens it through PanelBase.
    panel->gameObject()->SetActive(false);

    // Opening draws the reset's price against the balance of now.
    engine::Ref<ButtonCost> price(reset);
    // This button sits under `home`, not in the panel, so it stays reachable while the panel is
    // inactive.
    Button("BtnMastery", home, {-300, -270}, {240, 100}, "Mastery", [self, price] {
        if (self) self->Open();
        if (price) price->UpdateBtnInfo(true);
    });
}
