#include "game/skills/PassiveEffectRandom.h"

#include <array>

#include "engine/core/Random.h"
#include "game/combat/BuffManager.h"
#include "game/skills/PassiveSteps.h"

namespace {

// The stats a pass draws from, each as likely.
constexpr std::array<UnitStatsType, 6> kStats = {UnitStatsType::AttackSpeed,     UnitStatsType::FrozenPer,
                                                 UnitStatsType::ShadowPerNormal, UnitStatsType::TornaldoPer,
                                                 UnitStatsType::ThunderPer,      UnitStatsType::HolyPer};

}  // namespace

void PassiveEffectRandom::Pass() {
    HeroAbillity* src = srcUnit.get();
    PassiveSteps::Visual(targetEffect2, src, 5.0f, PassiveSteps::Attach::Attached);
    Acted();
    const UnitStatsType stat = kStats[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kStats.size())))];
    // A buff of this name still running on another stat would keep that stat raised for
    // good once renamed: it goes first, and the new stat gets a buff of its own.
    HeroStateControl* state = src->heroStateControl.get();
    if (BuffManager* buffs = state ? state->buffManager.get() : nullptr) {
        const auto running = buffs->buffs.find(cardData->cardname);
        if (running != buffs->buffs.end() && running->second.statsType != stat) buffs->RemoveBuff(cardData->cardname);
    }
    PassiveSteps::Buff(*this, src, cardData->value1, stat, cardData->perlevel1);
}
