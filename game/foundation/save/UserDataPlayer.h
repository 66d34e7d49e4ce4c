/*
 * Gathers the player's balances, stage progress, quest state, reward times and tutorials in one
 * plain record, and registers its fields for JSON. The member initialisers are the state of a new
 * player, so changing one changes what a fresh profile starts with. It has no logic of its own;
 * other code reads and writes the members directly.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/Json.h"
#include "engine/text/BigInteger.h"
#include "game/foundation/RandomReward.h"
#include "game/foundation/save/TutorialData.h"

namespace save {

// The player's profile, progress and balances.
struct UserDataPlayer {
    std::string curVersion = "0.0.0";
    bool isFirstOpen = true;
    // A BigInteger, like userExp, so the amount can grow past the range of int; the other balances
    // are plain int.
    engine::BigInteger gold = 2000;
    int diamond = 1;  // shown as "Gem"
    int gem = 250;    // shown as "Ruby"
    int stone = 100;  // shown as "Steel"
    int arenaScroll = 5;
    int contact = 0;  // weapon chests
    int heroExp = 0;
    int selectCardCount = 0;
    engine::DateTime dateTime;
    // Being optional keeps "no value" apart from an empty string.
    std::optional<std::string> dateTimeString;  // none in a new save; only the cloud copy carries it
    std::string curLoginID;
    int ladderStage = 0;
    int ladderStageArena = 0;
    int ladderStageDungeon = 0;
    int pvpRankPoint = 0;
    int pvpRankPoint2 = 0;
    int pvpTopRankPoint = 0;
    int winContiPoint = 0;
    // Starts at -1, unlike the ladder and rank numbers above, which start at 0.
    int chatLadder = -1;
    bool isNameSet = false;
    int curHeroNum = 0;
    int curItemNum = 0;
    std::string curCastle = "CastleHuman";
    int curStage = 0;
    int maxStage = 0;
    int curSelectStage = 0;
    // Item drops use this as an index into the stage-mode table; a value outside the table makes a
    // stage drop grant nothing.
    int curSelectMode = 0;
    int clearStageMode = 0;
    int skipStage = 0;
    int curEventStage = 0;
    int dungeonStage = 0;
    std::string userName;
    // Levels count from 1, while the stage numbers above count from 0.
    int userLv = 1;
    int castleLv = 1;
    int playerLv = 1;
    int playerHP = 3;  // lives left in the run
    engine::BigInteger userExp = 0;
    int unitCount = 3;
    int curScroll = 0;
    RandomReward curCardPoint;
    int addCardPoint = 0;
    int curMastery = 0;
    int curMastery2 = 0;
    int curWeaponStone = 0;
    int curEpicStone = 0;
    int remainScroll = 0;
    int remainCardPoint = 0;
    int addMastery = 0;
    int curRocateSlotIdx = 0;
    int questClearNumber = 0;
    int questClearCount = 0;
    int curQuestNumber = 0;
    bool isQuestLoop = false;
    engine::DateTime lastDailyRewardTime;
    int lastDailyRewardCount = 0;
    bool isReview = false;
    int useChest = 0;
    std::string curSelectSkinKey = "NormalHuman1";
    engine::DateTime lastRewardTime;
    engine::DateTime speedBuffTime;
    // Holds whole TutorialData records, while the list below keeps strings alone.
    std::vector<TutorialData> curTutorial;
    std::vector<std::string> cleardTutorial;
};

// Has to name every member that is to pass through JSON. A member added to the struct but not here
// is unknown to the record macro.
#define USER_DATA_PLAYER_FIELDS(X)                                                                                    \
    X(curVersion) X(isFirstOpen) X(gold) X(diamond) X(gem) X(stone) X(arenaScroll) X(contact) X(heroExp)             \
    X(selectCardCount) X(dateTime) X(dateTimeString) X(curLoginID) X(ladderStage) X(ladderStageArena)                \
    X(ladderStageDungeon) X(pvpRankPoint) X(pvpRankPoint2) X(pvpTopRankPoint) X(winContiPoint) X(chatLadder)         \
    X(isNameSet) X(curHeroNum) X(curItemNum) X(curCastle) X(curStage) X(maxStage) X(curSelectStage) X(curSelectMode) \
    X(clearStageMode) X(skipStage) X(curEventStage) X(dungeonStage) X(userName) X(userLv) X(castleLv) X(playerLv)    \
    X(playerHP) X(userExp) X(unitCount) X(curScroll) X(curCardPoint) X(addCardPoint) X(curMastery) X(curMastery2)    \
    X(curWeaponStone) X(curEpicStone) X(remainScroll) X(remainCardPoint) X(addMastery) X(curRocateSlotIdx)           \
    X(questClearNumber) X(questClearCount) X(curQuestNumber) X(isQuestLoop) X(lastDailyRewardTime)                   \
    X(lastDailyRewardCount) X(isReview) X(useChest) X(curSelectSkinKey) X(lastRewardTime) X(speedBuffTime)           \
    X(curTutorial) X(cleardTutorial)
ENGINE_JSON_RECORD(UserDataPlayer, USER_DATA_PLAYER_FIELDS)

}  // namespace save
