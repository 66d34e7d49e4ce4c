#include "game/shell/UIMessageBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Image* ImageNode(const std::string& name, engine::Transform* parent) {
    return Node(name, parent)->AddComponent<engine::Image>();
}

engine::Text* TextNode(const std::string& name, engine::Transform* parent) {
    return Node(name, parent)->AddComponent<engine::Text>();
}

}  // namespace

UIMessage* UIMessageBuilder::Build(engine::Transform* parent, int maxMessageCount) {
    engine::GameObject* root = Node("UIMessage", parent);
    auto* ui = root->AddComponent<UIMessage>();
    ui->maxMessageCount = maxMessageCount;

    for (int i = 0; i < maxMessageCount; ++i) {
        engine::GameObject* slot = Node(i == 0 ? "messageObj" : "messageObj (" + std::to_string(i) + ")", &root->transform());
        slot->AddComponent<engine::CanvasGroup>();
        TextNode("Text", &slot->transform())->fontSize = 40;
        ImageNode("Icon", &slot->transform());
        if (i == 0) ui->messageObj = slot;
    }

    engine::GameObject* mainText = Node("MainText", parent);
    ImageNode("Back", &mainText->transform());
    engine::GameObject* textBack = ImageNode("TextBack", &mainText->transform())->gameObject();
    TextNode("Text", &textBack->transform())->fontSize = 56;
    engine::GameObject* rewardSlot = Node("MainTextRewardSlot", &mainText->transform());
    ImageNode("Back", &rewardSlot->transform());
    ImageNode("Icon", &rewardSlot->transform());
    TextNode("Count", &rewardSlot->transform());
    mainText->SetActive(false);
    ui->MainText = mainText;
    ui->MainTextRewardSlot = rewardSlot;

    engine::GameObject* small = Node("MainTextSmall", parent);
    engine::GameObject* content = Node("Content", &small->transform());
    ImageNode("Back", &content->transform());
    TextNode("Text", &content->transform());
    ImageNode("Icon", &content->transform());
    small->SetActive(false);
    ui->MainTextSmall = small;

    engine::GameObject* panel = Node("panel", parent);
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    panel->AddComponent<engine::Image>();
    ui->panelImg = ImageNode("panelImg", &panel->transform());
    ui->panelName = TextNode("panelName", &panel->transform());
    ui->panelDesc = TextNode("panelDesc", &panel->transform());
    panel->SetActive(false);
    ui->panel = panel;
    return ui;
}
