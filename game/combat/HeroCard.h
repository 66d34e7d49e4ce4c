#pragma once

#include <string>

#include "engine/core/Copyable.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/cards/OwnedCard.h"
#include "game/combat/UnitStatsCalulated.h"

class CardManager;
class HeroAbillity;

// Turns the owned cards into one unit's base stats: the player cards and the level,
// collection and have cards that apply to the unit, the worn items' stats and the
// unit's hero-build counters.
class HeroCard : public engine::Copyable<HeroCard> {
public:
    using CardDic = OwnedCardDic;

    engine::Ref<HeroAbillity> heroAbillity;

    // Reads the card manager's owned-card dictionary from now on (null: an empty one of
    // its own) and takes the sibling stats component.
    void SetDic(CardManager* manager);
    // The owned cards read by the card step.
    const CardDic& curCardDic() const;

    // Adds the card, item and hero-build values to calulated's base layer. itemDic may be
    // null. Does nothing without a sibling stats component.
    void UpdateStats(UnitStatsCalulated& calulated, const UnitStatsCalulated::StatLayer* itemDic);

protected:
    void Awake() override;

private:
    engine::Ref<CardManager> cardManager_;
    CardDic ownDic_;  // empty: what a unit reads before SetDic
};
