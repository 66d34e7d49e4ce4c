#include "game/combat/BuffManager.h"

void BuffManager::TickDamage(const Buff&) {}
