/*
 * Makes a single summon attempt per start: the coroutine waits, checks that battle and hero still
 * stand, compares the live count with the cap, and ends.
 */
#include "game/skills/PassiveHunter4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveHunter4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveHunter4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(3.0f);
    if (!PassiveSteps::InPlay() || !PassiveSteps::HeroAlive(*this)) co_return;
    const std::string& key = cardData->valuetype;
    // At value1 1 with no upgrade, one live unit already fills the cap.
    if (cardData->value1 + cardValue1 <= static_cast<float>(PassiveSteps::LiveUnitsOf(key))) co_return;
    const bool known = PassiveSteps::HasUnitTemplate(key);
    if (PassiveSteps::SummonSquad(key, 1, 1, warned_)) Acted();
    if (known) PassiveSteps::Play(skillSound, 1);
}
