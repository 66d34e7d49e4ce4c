/*
 * Adds the stats of owned cards, worn items and hero-build counters to a unit's stat layer.
 * UpdateStats walks the manager's card dictionary once SetDic has supplied one, and the
 * component's own otherwise. Cards are picked by type, then grouped by value way, then filtered
 * against the unit's slot, tribe, key, name or type. Everything is added with +=, so the caller
 * must pass in a layer that was reset beforehand.
 */
#include "game/combat/HeroCard.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"

namespace {

// Whether a card applies to the unit by its way: "GlobalStats" never, "GeneralStats"
// always, the five unit filters by the unit, any other way as `otherWays` says.
bool Applies(const CardRow& row, const HeroAbillity& unit, bool otherWays) {
    // The row's data is taken as non-null here and in the functions below; only the card's row
    // pointer is checked before use.
    const CardData& data = *row.data;
    switch (row.way) {
        case CardValueWay::GlobalStats: return false;
        case CardValueWay::GeneralStats: return true;
        // The slot and name filters compare cardgroup2, while the tribe and key filters compare
        // valuestring2.
        case CardValueWay::UnitSlotType: return data.cardgroup2 == unit.unitSlotType;
        case CardValueWay::UnitTribeStats:
            return std::find(unit.trube.begin(), unit.trube.end(), data.valuestring2) != unit.trube.end();
        case CardValueWay::UnitKeyStats: return data.valuestring2 == unit.unitKeyString;
        case CardValueWay::UnitNameStats: return data.cardgroup2 == unit.unitName;
        // A row with no unit type set matches no unit.
        case CardValueWay::UnitTypeStats: return row.unitType && *row.unitType == unit.unitType;
        case CardValueWay::Other: return otherWays;
    }
    return false;
}

void AddCard(UnitStatsCalulated& calulated, const OwnedCard& card, const GoogleDataManager* hub) {
    const CardRow& row = *card.row;
    // A card that names no stat adds nothing, and neither does one whose stat has no table row or
    // that is read without a hub.
    if (!row.stat) return;
    const StatsData* stats = hub ? hub->GetStatsData(*row.stat) : nullptr;
    if (!stats) return;
    float v = row.data->value1 + row.data->perlevel1 * static_cast<float>(card.cardLv);
    // With value1 10, perlevel1 2 and level 3 the card gives 16, cut to 15 by a maximum of 15. The
    // cap holds per card, so several cards together can exceed it.
    if (stats->ismax) v = std::min(v, stats->maxvalue);
    calulated.statsDic[UnitStatsCalulated::Index(*row.stat)] += v;
}

// Applies the cards of the given types, grouped by value way in order of first appearance.
void AddGroupedCards(UnitStatsCalulated& calulated, const HeroCard::CardDic& dic, const HeroAbillity& unit,
                     bool (*isType)(std::string_view), bool otherWays,
                     const GoogleDataManager* hub) {
    // These pointers, and the views below, refer into the dictionary and its rows, so neither may
    // change until the loops end.
    std::vector<const OwnedCard*> cards;
    std::vector<std::string_view> ways;
    for (const auto& [name, card] : dic) {
        if (!isType(card.cardType) || !card.row || card.row->data->cardname.empty()) continue;
        cards.push_back(&card);
        const std::string_view way = card.row->data->valueway;
        if (std::find(ways.begin(), ways.end(), way) == ways.end()) ways.push_back(way);
    }
    // Each card has one way and so is added at most once. As the stats are plain sums, the
    // grouping sets only the order of addition.
    for (std::string_view way : ways) {
        for (const OwnedCard* card : cards) {
            if (card->row->data->valueway != way) continue;
            if (Applies(*card->row, unit, otherWays)) AddCard(calulated, *card, hub);
        }
    }
}

bool IsPlayerCard(std::string_view type) { return type == "PlayerCard"; }
// These types are applied with otherWays true, so a way outside the known ones still counts for
// them, while a PlayerCard with such a way is skipped.
bool IsLevelCollectionOrHave(std::string_view type) {
    return type == "SelectCardPerLv" || type == "CollectionCard" || type == "HaveStats";
}

// The stat pairs of one hero-build counter, each name read as a stat.
void AddHeroBuild(UnitStatsCalulated& calulated, const std::string& counterName) {
    const SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    const auto& counters = save->equippedInfo.heroBuildCountList;
    auto it = std::find_if(counters.begin(), counters.end(),
                           [&](const SaveManager::HeroBuildStruct& c) { return c.cardName == counterName; });
    if (it == counters.end() || it->valueString.empty()) return;
    // Three names with two values give two pairs, and the third name is dropped with a warning.
    // Surplus values are ignored silently.
    const size_t pairs = std::min(it->value.size(), it->valueString.size());
    if (it->value.size() < it->valueString.size()) {
        engine::Debug::LogWarning("Hero-build counter '" + counterName + "' has " + std::to_string(it->value.size()) +
                                  " values for " + std::to_string(it->valueString.size()) +
                                  " stats; only the first " + std::to_string(pairs) + " count.");
    }
    for (size_t i = 0; i < pairs; ++i) {
        // A name that is no stat is skipped together with its value, so later pairs stay aligned.
        if (auto stat = engine::EnumFromName<UnitStatsType>(it->valueString[i])) {
            calulated.statsDic[UnitStatsCalulated::Index(*stat)] += it->value[i];
        }
    }
}

}  // namespace

void HeroCard::Awake() { heroAbillity = GetComponent<HeroAbillity>(); }

// Passing null sends curCardDic back to the component's own dictionary. The unit is looked up
// again too, as UpdateStats does nothing without it.
void HeroCard::SetDic(CardManager* manager) {
    cardManager_ = manager;
    heroAbillity = GetComponent<HeroAbillity>();
}

const HeroCard::CardDic& HeroCard::curCardDic() const {
    const CardManager* manager = cardManager_.get();
    return manager ? manager->curCardDic : ownDic_;
}

void HeroCard::UpdateStats(UnitStatsCalulated& calulated, const UnitStatsCalulated::StatLayer* itemDic) {
    const HeroAbillity* unit = heroAbillity.get();
    // Leaves before the item stats as well, so without a HeroAbillity the layer stays untouched.
    if (!unit) return;
    // The owned entries point at the card rows; take up a table changed since the last merge first.
    if (CardManager* manager = cardManager_.get()) manager->UpdateCardRows();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const CardDic& dic = curCardDic();
    AddGroupedCards(calulated, dic, *unit, IsPlayerCard, false, hub);
    AddGroupedCards(calulated, dic, *unit, IsLevelCollectionOrHave, true, hub);
    // Null for a big boss, which has cards but no worn items counted.
    if (itemDic) {
        for (size_t i = 0; i < itemDic->size(); ++i) calulated.statsDic[i] += (*itemDic)[i];
    }
    // Only these two unit keys read a counter. Its values are added without the per-card maximum
    // that AddCard applies.
    if (unit->unitKeyString == "ElfArcherHero") AddHeroBuild(calulated, "ElfArcherHero_Stats_6");
    if (unit->unitKeyString == "OrcThrow") AddHeroBuild(calulated, "OrcThrow_Stats_6");
}
