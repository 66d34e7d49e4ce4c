#include "game/shell/OverlayHP.h"

void OverlayHP::SetUnit(engine::GameObject*, HeroAbillity*) {}
void OverlayHP::Init(HeroAbillity*) {}
void OverlayHP::UpdateScreenPos() {}
void OverlayHP::UpdateHP(float) {}
void OverlayHP::UpdateSH(const engine::BigInteger&, const engine::BigInteger&, const engine::BigInteger&) {}
void OverlayHP::Hide(bool) {}
