/*
 * Builds one button and one card list per entry of a fixed group table and gives each list to the
 * card manager. Build walks the table once: BuildList makes a hidden list with its header and icon
 * grid, then a button is made whose click shows that list and hides the others. The buttons share
 * one vector of list references, and only the first list is switched on at the end.
 */
#include "game/scenes/CardListsBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardList.h"
#include "game/cards/CardManager.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

// The key goes into object names and the list's stringKey, so it has to match what is looked up by
// name; the caption is only the button's text and can change freely.
struct Group {
    const char* key;
    const char* caption;
};
// The order matters: an entry's index sets its button's place in the row and picks the list that
// button shows, and entry 0 is the list open at first.
constexpr std::array<Group, 5> kGroups{
    {{"Stats", "Stats"}, {"PlayerCard", "Skills"}, {"ClassCard", "Class"}, {"Item", "Items"}, {"Character", "Hero"}}};
constexpr engine::Vector2 kIcon{64, 64};

// One card icon: its picture (child 0/0), its level (child 1/0), a button.
engine::GameObject* BuildIcon(engine::Transform* parent) {
    ButtonBase* back = Button("CardIcon", parent, {0, 0}, kIcon, "", nullptr, UiPalette::kSlot);
    engine::RectTransform* frame = Rect("Frame", &back->transform(), {0, 6}, {52, 52});
    Picture("Image", frame, {0, 0}, {52, 52}, nullptr);
    engine::RectTransform* level = Rect("Level", &back->transform(), {0, -22}, {64, 20});
    Label("Text", level, {0, 0}, {64, 20}, "", 16);
    return back->gameObject();
}

// Every list keeps the address of this template, so it is a function-local static: built on the
// first call and alive until the program ends.
const engine::Template& IconTemplate() {
    static const engine::Template icon("Lobby/CardIcon", BuildIcon);
    return icon;
}

// Returns the list still inactive; Build decides which one is shown.
CardList* BuildList(const std::string& key, engine::Transform* panel) {
    engine::Image* bg = Picture("CardList" + key, panel, {0, -110}, {800, 300}, "UI/Window", false, UiPalette::kWindow);
    engine::Transform* root = &bg->transform();
    auto* list = bg->gameObject()->AddComponent<CardList>();
    list->stringKey = key;
    list->bg = bg;

    // The header along the top edge, which stays put as the list grows downwards.
    engine::Image* group = Picture("GroupImage", root, {0, 0}, {56, 56}, nullptr);
    UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&group->transform()), {0, 1}, {16, -12});
    list->cardGroupImage = group;
    engine::Text* title = Label("Title", root, {0, 0}, {440, 56}, "", 32, UiPalette::kHeading);
    UiPalette::PinTo(dynamic_cast<engine::RectTransform*>(&title->transform()), {0, 1}, {90, -12});
    title->alignment = engine::TextAnchor::MiddleLeft;
    list->cardName = title;
    engine::RectTransform* remain = Rect("Remain", root, {0, 0}, {220, 56});
    UiPalette::PinTo(remain, {1, 1}, {-16, -12});
    Picture("Icon", remain, {-80, 0}, {44, 44}, "Sprite/CardPoint");
    engine::Text* count = Label("Text", remain, {30, 0}, {150, 56}, "0", 28);
    count->alignment = engine::TextAnchor::MiddleLeft;
    list->remainCount = count;

    // Ten icons of 64 and the nine gaps of 6 between them make 694, which fits the window's 800.
    // The icon size, the spacing and the column count below have to change together with this
    // width.
    engine::RectTransform* cards = Rect("Cards", root, {0, 0}, {10 * kIcon.x + 9 * 6, 200});
    UiPalette::PinTo(cards, {0.5f, 1}, {0, -84});
    // With the pivot on the top edge, a change of height moves only the bottom edge, so the first
    // row stays under the header.
    cards->pivot = {0.5f, 1};
    auto* grid = cards->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kIcon;
    grid->spacing = {6, 6};
    grid->constraintCount = 10;
    list->cardRoot = cards;
    list->cardIcon = &IconTemplate();
    list->isResize = true;
    // No paid reset: nothing grants card points, so a reset would open no new offer.
    list->isReset = false;
    bg->gameObject()->SetActive(false);
    return list;
}

}  // namespace

void CardListsBuilder::Build(CardManager* cards, engine::Transform* panel) {
    // Shared by the click handlers, which outlive this call. Each handler holds the vector itself
    // and not a copy, so the first button also reaches lists added after it was made.
    auto shownLists = std::make_shared<std::vector<engine::Ref<CardList>>>();
    engine::RectTransform* groups = Rect("Groups", panel, {0, 200}, {1100, 80});
    for (size_t i = 0; i < kGroups.size(); ++i) {
        CardList* list = BuildList(kGroups[i].key, panel);
        cards->cardLists.emplace_back(list);
        shownLists->emplace_back(list);
        // Centres run from -440 to 440 in steps of 220; at 200 wide, neighbours stand 20 apart and
        // the row spans 1080 of the 1100 available.
        Button(kGroups[i].key, groups, {-440.0f + 220.0f * static_cast<float>(i), 0}, {200, 70}, kGroups[i].caption,
               [shownLists, i] {
                   for (size_t j = 0; j < shownLists->size(); ++j) {
                       // The reference is tested at each click, so a list that has since been
                       // destroyed is passed over.
                       if (CardList* each = (*shownLists)[j].get()) each->gameObject()->SetActive(j == i);
                   }
               });
    }
    if (CardList* first = shownLists->front().get()) first->gameObject()->SetActive(true);
}
