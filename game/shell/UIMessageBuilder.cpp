#include "game/shell/UIMessageBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/shell/UiPalette.h"

namespace {

using engine::Vector2;

engine::GameObject* Node(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

// A node that fills its parent.
engine::GameObject* FillNode(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    UiPalette::Stretch(go->AddComponent<engine::RectTransform>());
    return go;
}

engine::Image* Backdrop(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Get("UI/Window");
    image->color = color;
    return image;
}

engine::Image* Picture(engine::GameObject* go) { return go->AddComponent<engine::Image>(); }

engine::Text* Words(engine::GameObject* go, int fontSize, engine::Color color = UiPalette::kText) {
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    return text;
}

}  // namespace

UIMessage* UIMessageBuilder::Build(engine::Transform* parent, int maxMessageCount) {
    const engine::Color toastBack(0.0f, 0.0f, 0.0f, 0.72f);
    // The toasts stack in a column below the middle of the screen, clear of the level-up
    // panel's title and rewards and of the tutorial prompt below them; during a battle, whose
    // gold gains toast all through it, the column starts lower, below the board's near edge.
    // The oldest on top, each new one at the foot (a toast moves its slot last among its
    // siblings when it shows).
    engine::GameObject* root = Node("UIMessage", parent, {0, 0}, {1100, 800});
    auto* ui = root->AddComponent<UIMessage>();
    ui->maxMessageCount = maxMessageCount;
    auto* stack = root->AddComponent<engine::VerticalLayoutGroup>();
    stack->childAlignment = engine::TextAnchor::UpperCenter;
    stack->padding.top = ui->toastTopLobby;  // the first toast's top edge 20 below the centre
    stack->spacing = 14.0f;       // room for a toast's pop to 1.15 times its height

    // Each toast on a dark strip.
    for (int i = 0; i < maxMessageCount; ++i) {
        engine::GameObject* slot = Node(i == 0 ? "messageObj" : "messageObj (" + std::to_string(i) + ")",
                                        &root->transform(), {0, 0}, {1100, 64});
        slot->AddComponent<engine::CanvasGroup>();
        Backdrop(slot, toastBack)->raycastTarget = false;  // toasts never take the pointer
        Words(FillNode("Text", &slot->transform()), 34);
        Picture(Node("Icon", &slot->transform(), {-500, 0}, {56, 56}));
        if (i == 0) ui->messageObj = slot;
    }

    // The main banner: a strip across the screen, its text on a window and a reward below.
    engine::GameObject* mainText = Node("MainText", parent, {0, 150}, {1920, 240});
    Backdrop(FillNode("Back", &mainText->transform()), toastBack);
    engine::GameObject* textBack = Node("TextBack", &mainText->transform(), {0, 35}, {1100, 110});
    Backdrop(textBack, UiPalette::kWindow);
    Words(FillNode("Text", &textBack->transform()), 56, UiPalette::kHeading);
    engine::GameObject* rewardSlot = Node("MainTextRewardSlot", &mainText->transform(), {0, -70}, {320, 70});
    Backdrop(FillNode("Back", &rewardSlot->transform()), UiPalette::kSlot);
    Picture(Node("Icon", &rewardSlot->transform(), {-115, 0}, {56, 56}));
    Words(Node("Count", &rewardSlot->transform(), {30, 0}, {220, 60}), 36);
    mainText->SetActive(false);
    ui->MainText = mainText;
    ui->MainTextRewardSlot = rewardSlot;

    engine::GameObject* small = Node("MainTextSmall", parent, {0, 150}, {1000, 90});
    engine::GameObject* content = FillNode("Content", &small->transform());
    Backdrop(FillNode("Back", &content->transform()), UiPalette::kWindow);
    Words(FillNode("Text", &content->transform()), 36);
    Picture(Node("Icon", &content->transform(), {-450, 0}, {56, 56}));
    small->SetActive(false);
    ui->MainTextSmall = small;

    // The info panel: a window with a picture on the left, a name and a description.
    engine::GameObject* panel = Node("panel", parent, {0, 0}, {820, 300});
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    Backdrop(panel, UiPalette::kWindow);
    ui->panelImg = Picture(Node("panelImg", &panel->transform(), {-290, 0}, {160, 160}));
    ui->panelName = Words(Node("panelName", &panel->transform(), {90, 80}, {580, 60}), 40, UiPalette::kHeading);
    ui->panelDesc = Words(Node("panelDesc", &panel->transform(), {90, -30}, {580, 150}), 30);
    panel->SetActive(false);
    ui->panel = panel;
    return ui;
}
