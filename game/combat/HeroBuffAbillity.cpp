#include "game/combat/HeroBuffAbillity.h"

HeroBuffAbillity::HeroBuffAbillity(const HeroBuffAbillity& other)
    : Copyable(other),
      stunEffectPosCustom(other.stunEffectPosCustom),
      stunEffectPos(other.stunEffectPos),
      moveSpeed(other.moveSpeed),
      thunderCount(other.thunderCount) {}

void HeroBuffAbillity::Awake() {}
bool HeroBuffAbillity::ThunderCount() { return false; }
void HeroBuffAbillity::ActiveStunEffect(bool) {}
void HeroBuffAbillity::ActiveFrozenEffect(bool, float) {}
