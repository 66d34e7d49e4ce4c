#include "game/skills/CastleHP.h"

#include "game/foundation/Utility.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/skills/ActiveActs.h"

void CastleHP::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::CastleHP);
    PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get();
    if (!hud) return;
    // A share of the current HP: a castle at 0 gains nothing. The percent as value / 100 (30 ×
    // 0.01 in floats is 0.2999…, which the three-decimal cut makes 29.9 %).
    const engine::BigInteger gain = Utility::MultiWithFloat(hud->curPlayerCastleHP, cardData->value1 / 100.0f);
    hud->curPlayerCastleHP += gain;
    if (hud->curPlayerCastleHP > hud->maxPlayerCastleHP) hud->curPlayerCastleHP = hud->maxPlayerCastleHP;
    hud->UpdateState();
}
