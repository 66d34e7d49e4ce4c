#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/cards/CardInfo.h"
#include "game/foundation/ArtifactInfo.h"
#include "game/foundation/RandomReward.h"
#include "game/foundation/save/HeroBuildStruct.h"
#include "game/foundation/save/QuestInfo.h"

namespace save {

// The player's collections: equipped names, card lists, offers, quests, artifacts, counters.
struct EquippedInfo {
    std::vector<std::string> equipedItemList;
    std::vector<std::string> equipedPassiveList;
    std::vector<std::string> equipedActiveList;
    std::vector<std::string> equipedUltimateList;
    std::vector<std::string> equipedHeroCardList;
    std::vector<CardInfo> playerCardListPlayer;
    std::vector<CardInfo> skillCardList;
    std::vector<CardInfo> masteryCardList;
    std::vector<CardInfo> masteryCardList2;
    std::vector<QuestInfo> questList;        // mission slots by mission number
    std::vector<RandomReward> chestReward;   // chest offer slots 1 to 5
    std::vector<RandomReward> lvReward;      // level-card offer slots 1 to 10
    std::vector<ArtifactInfo> artifactList;  // by artifact index
    std::vector<std::string> heroList;       // heroes that receive hero experience
    std::vector<int> potionCountList;        // by potion type
    std::vector<HeroBuildStruct> heroBuildCountList;

    static constexpr int kChestPacks = 5;
    static constexpr int kLevelPacks = 10;

    // A fresh collection: empty lists, five chest packs and ten level packs, the third
    // level pack holding one pick.
    void Init() {
        *this = EquippedInfo();
        chestReward = NewChestReward();
        lvReward = NewLvReward();
    }

    static std::vector<RandomReward> NewChestReward() { return std::vector<RandomReward>(kChestPacks); }
    static std::vector<RandomReward> NewLvReward() {
        std::vector<RandomReward> packs(kLevelPacks);
        packs[0].rewardCount = 0;
        packs[2].rewardCount = 1;
        return packs;
    }
};

#define EQUIPPED_INFO_FIELDS(X)                                                                                 \
    X(equipedItemList) X(equipedPassiveList) X(equipedActiveList) X(equipedUltimateList) X(equipedHeroCardList) \
    X(playerCardListPlayer) X(skillCardList) X(masteryCardList) X(masteryCardList2) X(questList) X(chestReward) \
    X(lvReward) X(artifactList) X(heroList) X(potionCountList) X(heroBuildCountList)
ENGINE_JSON_RECORD(EquippedInfo, EQUIPPED_INFO_FIELDS)

}  // namespace save
