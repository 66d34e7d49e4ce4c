#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Image.h"

class HeroAbillity;
class HeroStateControl;

// The HP bar of the stage boss on the field.
class BossHPSlider : public engine::Behaviour {
public:
    engine::Ref<engine::Image> slider;  // the filled bar, set in the scene
    engine::Ref<HeroStateControl> boss;
    engine::Ref<HeroAbillity> bossAbility;  // the HP overlay compares against it

    // Full bar; shows it on the first stage boss of the live enemies, hides it without one.
    void InitSlider();
    // Fill = curHP / maxHP; 0 when maxHP is 0 or below.
    void UpdateSlider(const engine::BigInteger& curHP, const engine::BigInteger& maxHP);
};
