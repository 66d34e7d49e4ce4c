#include "game/skills/PassiveEffect.h"

void PassiveEffect::Init() { isInit = true; }
void PassiveEffect::OnEndGame() { StopAllCoroutines(); }
