/*
 * Ties the HP bar to a stage boss and draws its fill. InitSlider picks the boss and shows or hides
 * the bar, while UpdateSlider draws whatever numbers its caller passes and does not read the boss
 * itself.
 */
#include "game/run/BossHPSlider.h"

#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"

void BossHPSlider::InitSlider() {
    // Done before the search, so the bar does not open with the previous boss's fill.
    if (slider) slider->fillAmount = 1;
    HeroAbillity* found = nullptr;
    HeroStateControl* state = nullptr;
    if (CharactorManager::instance) {
        for (const auto& unit : CharactorManager::instance->enemyHeroList) {
            HeroStateControl* s = unit ? unit->GetComponent<HeroStateControl>() : nullptr;
            if (s && s->enemyType == EnemyType::STAGEBOSS) {
                found = unit.get();
                state = s;
                break;
            }
        }
    }
    if (!found) {
        gameObject()->SetActive(false);
        return;
    }
    boss = state;
    bossAbility = found;
    gameObject()->SetActive(true);
}

// With 250 of 1000 HP the bar is a quarter full.
void BossHPSlider::UpdateSlider(const engine::BigInteger& curHP, const engine::BigInteger& maxHP) {
    if (!slider) return;
    // A boss without a positive maximum shows an empty bar rather than dividing by it.
    slider->fillAmount = maxHP.Sign() > 0 ? Utility::DivideToFloat(curHP, maxHP) : 0.0f;
}
