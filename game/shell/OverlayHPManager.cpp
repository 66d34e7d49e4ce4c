#include "game/shell/OverlayHPManager.h"

#include "game/shell/OverlayHP.h"

OverlayHP* OverlayHPManager::MakeOverLayHP(engine::GameObject*) { return nullptr; }
void OverlayHPManager::InitOverLay() {}
