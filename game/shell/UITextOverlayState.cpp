#include "game/shell/UITextOverlayState.h"

void UITextOverlayState::Init() {}
void UITextOverlayState::Show(std::string_view, const engine::Vector3&, const engine::Color&, bool) {}
void UITextOverlayState::ShowImg(std::string_view, const engine::Sprite*, const engine::Vector3&, const engine::Color&,
                                 bool) {}
void UITextOverlayState::UpdateScreenPos() {}
bool UITextOverlayState::IsActive() const { return false; }
void UITextOverlayState::Update() {}
void UITextOverlayState::ShowText(std::string_view, const engine::Vector3&, const engine::Color&, int) {}
