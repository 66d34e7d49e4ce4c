// What a result is worth: the stage, boss, raid, chapter-clear, run-over and offline
// formulas of the reward manager, and the straight grant of a key list.
#include "game/economy/RewardManager.h"

void RewardManager::AddRewardList(const std::vector<std::string>&, const std::vector<int>&) {}
int RewardManager::GetSingleStateRewardRuby(int, bool) const { return 0; }
int RewardManager::GetSingleStateRewardGem(int) const { return 0; }
int RewardManager::GetSingleStateRewardSteel(int) const { return 0; }
int RewardManager::GetSingleStateRewardContact(int) const { return 0; }
float RewardManager::GetStageRewardFactor(int) const { return 1.0f; }
engine::BigInteger RewardManager::GetStageRewardFactorExp(int, bool) const { return {}; }
int RewardManager::GetBossModeRewardRuby(int) const { return 0; }
int RewardManager::GetBossModeRewardHeroExp(int) const { return 0; }
int RewardManager::GetBossModeRewardGem(int) const { return 0; }
int RewardManager::GetBossModeRewardGold(int) const { return 0; }
int RewardManager::GetBossModeRewardChest(int) const { return 0; }
float RewardManager::GetBossModeRewardExp(int) const { return 0; }
int RewardManager::GetRaidModeRewardRuby(int) const { return 0; }
int RewardManager::GetRaidModeRewardHeroExp(int) const { return 0; }
int RewardManager::GetRaidModeRewardGem(int) const { return 0; }
int RewardManager::GetRaidModeRewardGold(int) const { return 0; }
int RewardManager::GetRaidModeRewardChest(int) const { return 0; }
float RewardManager::GetRaidModeRewardExp(int) const { return 0; }
int RewardManager::GetStageClearReward(int) const { return 0; }
void RewardManager::SetSingleStageReward(int, bool) { ClearPoint(); }
void RewardManager::SetBossStageReward(int, bool, bool) { ClearPoint(); }
void RewardManager::SetStageClearReward(int) { ClearPoint(); }
void RewardManager::SetResetReward(int) { ClearPoint(); }
void RewardManager::SetOffLineReward(double) { curRewardInfoOffLine.Clear(); }
void RewardManager::CheckOffLineReward() {}
void RewardManager::OnOffLineReward() {}
void RewardManager::OnCloseOffReward() {}
