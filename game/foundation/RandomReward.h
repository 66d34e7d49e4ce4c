#pragma once

#include <optional>
#include <vector>

#include "engine/io/Json.h"
#include "game/cards/CardInfo.h"

// A pending reward pack: picks or points waiting in a slot, with the offer drawn for
// it (none until one is drawn).
struct RandomReward {
    int rewardCount = 0;
    std::optional<std::vector<CardInfo>> rewardList;
};

#define RANDOM_REWARD_FIELDS(X) X(rewardCount) X(rewardList)
ENGINE_JSON_RECORD(RandomReward, RANDOM_REWARD_FIELDS)
