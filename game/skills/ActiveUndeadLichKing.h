#pragma once

#include <vector>

#include "game/skills/ActiveEffect.h"

// The lich king's life drain: up to `value2` + upgrade 1 other living units of the army (no
// farmers or miners), drawn at random, lose `value1` HP straight; the king heals by what he
// drained (× upgrade 3's multiplier) and keeps `value3` + upgrade 2 more damage until his
// stats are next rebuilt.
class ActiveUndeadLichKing : public ActiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the visual at the king; from the template

    void ReadTemplate(const EffectFields& fields) override;
    void ActiveEffectAtStart() override;

private:
    std::vector<HeroAbillity*> units_;  // reused per cast
};
