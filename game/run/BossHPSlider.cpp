#include "game/run/BossHPSlider.h"

void BossHPSlider::InitSlider() {}
void BossHPSlider::UpdateSlider(const engine::BigInteger& curHP, const engine::BigInteger& maxHP) {
    (void)curHP;
    (void)maxHP;
}
