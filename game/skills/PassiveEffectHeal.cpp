/*
 * A coroutine sorts the army's shared list by HP ratio each period, then heals from its front.
 * Since the list itself is reordered, other code that walks it sees the new order.
 */
#include "game/skills/PassiveEffectHeal.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/CharactorManager.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveEffectHeal::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

void PassiveEffectHeal::SortByHPRatio(std::vector<engine::Ref<HeroAbillity>>& list, std::vector<std::size_t>& slots,
                                      Living& living) {
    slots.clear();
    living.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        HeroAbillity* unit = list[i].get();
        if (!SkillSteps::IsLiving(unit)) continue;
        const float ratio = unit->maxHP > 0 ? Utility::DivideToFloat(unit->curHP, unit->maxHP) : 1.0f;
        // slots and living grow together: slots holds the places that living units occupy, in
        // ascending order, and living holds the units to sort.
        slots.push_back(i);
        living.emplace_back(ratio, list[i]);
    }
    // Insertion sort: stable, and it needs no room beyond the buffers (the lists are short).
    for (std::size_t i = 1; i < living.size(); ++i) {
        for (std::size_t j = i; j > 0 && living[j].first < living[j - 1].first; --j) std::swap(living[j], living[j - 1]);
    }
    // Sorted units go back into those places only. With A at 0.8, a dying D, B at 0.3 and C at
    // 0.5, slots is 0, 2, 3 and the list becomes B, D, C, A.
    for (std::size_t k = 0; k < slots.size(); ++k) list[slots[k]] = living[k].second;
}

engine::Co PassiveEffectHeal::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    while (true) {
        PassiveSteps::Sound(*this);
        HeroAbillity* src = srcUnit.get();
        if (!src) co_return;
        HeroStateControl* state = src->heroStateControl.get();
        // With no target the unit is not fighting yet, so it looks again in a second instead of
        // spending a full period.
        if (!state || !state->target) {
            co_await engine::WaitForSeconds(1.0f);
            continue;
        }
        if (state->isDying) co_return;
        CharactorManager* board = CharactorManager::instance.get();
        if (!board || board->playerHeroList.empty()) {
            co_await engine::WaitForSeconds(1.0f);
            continue;
        }
        std::vector<engine::Ref<HeroAbillity>>& list = board->playerHeroList;
        SortByHPRatio(list, slots_, living_);
        Acted();
        // value1 counts places, not heals: with 2 and the list B, dying D, C, A, only B is healed.
        // A fraction rounds up, so 2.5 covers three places.
        for (std::size_t i = 0; static_cast<float>(i) < cardData->value1 && i < list.size(); ++i) {
            HeroAbillity* unit = list[i].get();
            if (!SkillSteps::IsLiving(unit)) continue;  // still uses up its turn
            PassiveSteps::Visual(targetEffect, unit, 5.0f, PassiveSteps::Attach::Attached);
            PassiveSteps::Heal(unit, cardData->perlevel1);
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
