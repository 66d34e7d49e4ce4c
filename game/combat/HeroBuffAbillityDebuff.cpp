#include "game/combat/HeroBuffAbillity.h"

void HeroBuffAbillity::SetDebuff(const std::string&, float, HeroAbillity*, float) {}
AttackInfoHandle HeroBuffAbillity::GenSkillEffect(const std::string&) { return {}; }
