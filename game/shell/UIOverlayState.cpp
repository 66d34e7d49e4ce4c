#include "game/shell/UIOverlayState.h"

#include "game/shell/UITextOverlayState.h"

void UIOverlayState::Awake() {
    instance = this;
    isInit = true;
}
void UIOverlayState::Show(std::string_view, const engine::Vector3&, const engine::Color&, bool) {}
void UIOverlayState::ShowImg(std::string_view, const engine::Sprite*, const engine::Vector3&, const engine::Color&,
                             bool) {}
int UIOverlayState::GetUnusedItemIndex() { return -1; }
engine::GameObject* UIOverlayState::Clone(engine::GameObject*, const std::string&, const engine::Vector3&) {
    return nullptr;
}
UITextOverlayState* UIOverlayState::AddItem(engine::GameObject*) { return nullptr; }
