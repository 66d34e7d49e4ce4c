#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/ActiveEffect.h"

// The dark ranger's haste: for d = `perlevel1` + upgrade 3 seconds every living unit of the
// army attacks faster and moves 1 faster, paid with `value2` percent of its HP; upgrade 2
// adds critical chance, and the shadow passive gives the ranger shadow strikes.
//
// The move-speed bonus is owed back after d. When the effect's object goes (back to its pool
// or destroyed) before that, it is taken back then from every unit that still exists, so no
// cast leaves its haste behind.
class ActiveUndeadSilvanas : public ActiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the visual at the effect; from the template

    void ReadTemplate(const EffectFields& fields) override;
    void ActiveEffectAtStart() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Co TakeBackAfter(float seconds);
    // Takes the owed move-speed bonus off every hasted unit that still exists.
    void TakeBack();

    std::vector<HeroAbillity*> units_;                // reused per cast
    std::vector<engine::Ref<HeroAbillity>> hasted_;  // owe their +1 move speed back
};
