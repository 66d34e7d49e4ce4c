#include "game/scenes/CardFaceBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardSlot.h"
#include "game/scenes/SceneParts.h"

using namespace scene_parts;

namespace {

constexpr engine::Color kInside{0.93f, 0.91f, 0.86f, 1.0f};
constexpr engine::Color kInk = UiPalette::kDarkText;
constexpr engine::Color kCaption{0.36f, 0.38f, 0.44f, 1.0f};

// A label that shrinks its font, down to `minSize`, until its text fits: card texts come
// in every length.
engine::Text* FitLabel(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       int fontSize, int minSize, engine::Color color = UiPalette::kText) {
    engine::Text* label = Label(name, parent, pos, size, "", fontSize, color);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    return label;
}

}  // namespace

engine::Template CardFaceBuilder::Template() {
    return engine::Template("CardSlot", [](engine::Transform* parent) {
        // The frame takes the colour of the level shown; the card's parts stand on a light
        // inside, so they read whatever that colour is (the description's green values too).
        engine::Image* bg = Picture("CardSlot", parent, {0, 0}, {kWidth, kHeight}, "UI/Window", true);
        engine::Transform* face = &bg->transform();
        auto* slot = bg->gameObject()->AddComponent<CardSlot>();
        slot->bg = bg;
        auto* button = bg->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = bg;
        slot->button = button;
        Picture("Inside", face, {0, 0}, {kWidth - 16, kHeight - 16}, "UI/Window", false, kInside);

        // Top line: the level on the left, the price on the right.
        engine::RectTransform* lvArea = Rect("LvArea", face, {-85, 195}, {100, 40});
        slot->cardLv = Label("Lv", lvArea, {0, 0}, {100, 40}, "Lv. 1", 26, UiPalette::kDarkText);
        // The price is white, or red when short: on a dark chip of its own.
        engine::Image* cost = Picture("Cost", face, {70, 195}, {130, 40}, "UI/Window", false, UiPalette::kWindow);
        slot->costTrans = &cost->transform();
        slot->costImage = Picture("CostImage", &cost->transform(), {-45, 0}, {36, 36}, "Sprite/Gold");
        slot->costText = Label("CostText", &cost->transform(), {20, 0}, {90, 40}, "", 26);
        cost->gameObject()->SetActive(false);

        slot->cardImage = Picture("Image", face, {0, 100}, {150, 150}, nullptr);
        engine::RawImage* raw = Rect("RawImage", face, {0, 100}, {150, 150})->gameObject()->AddComponent<engine::RawImage>();
        raw->gameObject()->SetActive(false);
        slot->rawImage = raw;
        engine::RectTransform* nameArea = Rect("NameArea", face, {0, 0}, {270, 40});
        slot->cardName = FitLabel("Name", nameArea, {0, 0}, {270, 40}, 28, 12, kInk);
        slot->cardDesc = FitLabel("Desc", face, {0, -62}, {270, 76}, 22, 12, kInk);

        slot->descName1 = FitLabel("DescName1", face, {0, -111}, {270, 22}, 18, 10, kCaption);
        slot->unitRoot = Rect("UnitRoot", face, {0, -140}, {270, 34});
        slot->descName2 = FitLabel("DescName2", face, {0, -169}, {270, 22}, 18, 10, kCaption);
        slot->unitRoot2 = Rect("UnitRoot2", face, {0, -199}, {270, 34});
        for (engine::Transform* row : {slot->unitRoot.get(), slot->unitRoot2.get()})
            row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4.0f;

        // The icon and arrow patterns, kept hidden on the face.
        engine::Image* icon = Picture("UnitIcon", face, {0, 0}, {34, 34}, "UI/SlotBack", false, UiPalette::kSlot);
        Picture("Image", &icon->transform(), {0, 0}, {30, 30}, nullptr);
        icon->gameObject()->SetActive(false);
        slot->unitIcon = icon->gameObject();
        engine::Image* arrow = Picture("Arrow", face, {0, 0}, {18, 18}, nullptr, false, UiPalette::kHeading);
        arrow->gameObject()->SetActive(false);
        slot->arrowImage = arrow->gameObject();
        return bg->gameObject();
    });
}

const engine::Template& CardFaceBuilder::Shared() {
    static const engine::Template face = Template();
    return face;
}
