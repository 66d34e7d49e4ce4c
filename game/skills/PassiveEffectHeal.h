#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/skills/PassiveEffect.h"

// Every value4 s, while its unit has a target, the value1 most wounded units of the army
// are healed. It orders the army's live-unit list by HP ratio, lowest first, and leaves it so.
class PassiveEffectHeal : public PassiveEffect {
public:
    void OnGameStart() override;

    // Orders the list's living entries (present, with their runtime, not dying) among
    // themselves by curHP / maxHP, lowest first, equal ratios keeping their order; a maxHP of
    // 0 or less counts as 1. Other entries keep their places. `slots` and `living` are
    // buffers reused from call to call (nothing is allocated once they fit).
    using Living = std::vector<std::pair<float, engine::Ref<HeroAbillity>>>;
    static void SortByHPRatio(std::vector<engine::Ref<HeroAbillity>>& list, std::vector<std::size_t>& slots,
                              Living& living);

private:
    engine::Co OnGameStartCoroutine();

    std::vector<std::size_t> slots_;
    Living living_;
};
