#pragma once

#include <string>
#include <vector>

#include "game/foundation/data/GameData.h"

// Checks of a set of data tables. Each answers one line per offending key or row (empty
// when all is well), so a failing test lists every fault at once.
namespace data_checks {

using Problems = std::vector<std::string>;

// The problems one per line, for a failure message.
std::string Lines(const Problems& problems);

// Every General key the game reads is there, with the list entries its readers take,
// and no key is written twice.
Problems GeneralKeys(const GameData& data);
// General values that make a game that can be played: caps, costs and thresholds.
Problems GeneralValues(const GameData& data);

// Names that code looks up by their literal text, per table.
Problems HeroKeys(const GameData& data);
Problems CardNames(const GameData& data);
Problems ShopNames(const GameData& data);
Problems TutorialKeys(const GameData& data);
Problems CastleKeys(const GameData& data);
Problems ItemKeys(const GameData& data);

// The rules of single tables.
// A key that two rows of a keyed table share: lookups only ever reach the first.
Problems UniqueKeys(const GameData& data);
Problems BossModeRows(const GameData& data);
Problems PlayerCardTypeRows(const GameData& data);
Problems MissionRows(const GameData& data);
Problems StatsRows(const GameData& data);

// Names in one table that point at rows of another.
Problems StageReferences(const GameData& data);
// Hero rows name cards and stats that exist, and only heroes have grades above Normal.
Problems HeroReferences(const GameData& data);
Problems CardReferences(const GameData& data);
Problems ItemReferences(const GameData& data);
// Every item drop and item-card draw finds something: a droppable item of each worn slot
// type and rarity up to Legendary, an option row per item kind, a card type per card
// position, and four rarity counts per stage mode.
Problems ItemDrops(const GameData& data);
Problems ShopQuestTutorialReferences(const GameData& data);

}  // namespace data_checks

#define EXPECT_NO_PROBLEMS(problems)                                                                    \
    do {                                                                                                \
        const ::data_checks::Problems& found_ = (problems);                                             \
        EXPECT_TRUE(found_.empty()) << found_.size() << " problem(s):" << ::data_checks::Lines(found_); \
    } while (0)
