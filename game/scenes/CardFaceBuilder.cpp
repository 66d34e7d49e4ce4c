#include "game/scenes/CardFaceBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSlot.h"
#include "game/scenes/SceneParts.h"

using namespace scene_parts;

engine::Template CardFaceBuilder::Template() {
    return engine::Template("CardSlot", [](engine::Transform* parent) {
        engine::Image* bg = Picture("CardSlot", parent, {0, 0}, {kWidth, kHeight}, "UI/Window", true);
        engine::Transform* face = &bg->transform();
        auto* slot = bg->gameObject()->AddComponent<CardSlot>();
        slot->bg = bg;
        auto* button = bg->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = bg;
        slot->button = button;

        slot->cardImage = Picture("Image", face, {0, 120}, {160, 160}, nullptr);
        engine::RawImage* raw = Rect("RawImage", face, {0, 120}, {160, 160})->gameObject()->AddComponent<engine::RawImage>();
        raw->gameObject()->SetActive(false);
        slot->rawImage = raw;
        engine::RectTransform* nameArea = Rect("NameArea", face, {0, 20}, {280, 40});
        slot->cardName = Label("Name", nameArea, {0, 0}, {280, 40}, "", 28, UiPalette::kHeading);
        engine::RectTransform* lvArea = Rect("LvArea", face, {-100, 200}, {90, 34});
        slot->cardLv = Label("Lv", lvArea, {0, 0}, {90, 34}, "Lv. 1", 24);
        slot->cardDesc = Label("Desc", face, {0, -60}, {270, 110}, "", 22);

        slot->descName1 = Label("DescName1", face, {0, -130}, {270, 24}, "", 18);
        engine::RectTransform* row1 = Rect("UnitRoot", face, {0, -160}, {270, 36});
        slot->unitRoot = row1;
        slot->descName2 = Label("DescName2", face, {0, -190}, {270, 24}, "", 18);
        slot->unitRoot2 = Rect("UnitRoot2", face, {0, -215}, {270, 36});

        engine::RectTransform* cost = Rect("Cost", face, {0, -250}, {200, 40});
        slot->costTrans = cost;
        slot->costImage = Picture("CostImage", cost, {-60, 0}, {36, 36}, "Sprite/Gold");
        slot->costText = Label("CostText", cost, {20, 0}, {120, 40}, "", 26);
        cost->gameObject()->SetActive(false);

        // The icon and arrow patterns, kept hidden on the face.
        engine::RectTransform* icon = Rect("UnitIcon", face, {0, 0}, {36, 36});
        Picture("Image", icon, {0, 0}, {34, 34}, nullptr);
        icon->gameObject()->SetActive(false);
        slot->unitIcon = icon->gameObject();
        engine::Image* arrow = Picture("Arrow", face, {0, 0}, {18, 18}, nullptr, false, UiPalette::kHeading);
        arrow->gameObject()->SetActive(false);
        slot->arrowImage = arrow->gameObject();
        return bg->gameObject();
    });
}
